/*
 * Declares abstract interfaces for modal message boxes and for playing sounds, plus a helper that
 * shows a remark.
 */
#pragma once

#include "model/Remarque.h"

#include <string>

namespace Zent {

// The button set a box offers; Reponse holds the button the user chose.
enum class Boutons { Ok, Oui, Abandon, OuiNon, OkAnnuler, OuiNonAnnuler, AbandonReessayer };
enum class Reponse { Ok, Oui, Non, Annuler, Abandon, Reessayer };

// Modal message boxes. Texts are Windows-1252; the toolkit converts them.
class Messages {
public:
    virtual ~Messages() = default;
    virtual Reponse Affiche(GenreMessage genre, const std::string& texte, Boutons boutons) = 0;
};

// Shows the remark with an Ok button only, and the answer is discarded.
inline void Affiche(Messages& messages, const Remarque& remarque)
{
    messages.Affiche(remarque.Genre, remarque.Texte, Boutons::Ok);
}

enum class Son { Defaut, Erreur, Avertissement };

class Sons {
public:
    virtual ~Sons() = default;
    virtual void Joue(Son son) = 0;
};

} // namespace Zent
