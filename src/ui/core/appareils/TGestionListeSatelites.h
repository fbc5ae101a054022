#pragma once

#include "model/CQ52.h"
#include "model/ListeNumSerie.h"
#include "ui/core/Dialogue.h"
#include "model/texte/Textes.h"
#include "ui/core/appareils/MachineAppareil.h"
#include "ui/core/appareils/VueAppareil.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

// What the search list dialog shows and asks: its controls, the grid's
// rows, boxes, file choices, and the transfer dialog run modally over the
// dialog's console object.
class VueListeSatelites {
public:
    virtual ~VueListeSatelites() = default;
    // A control, by its name (NomControle), took a new state.
    virtual void Controle(std::string_view nom, const EtatControle& etat) = 0;
    // Every row of the grid, the title row first.
    virtual void Grille(const std::vector<std::string>& lignes) = 0;
    virtual Reponse Message(GenreMessage genre, const std::string& texte, Boutons boutons) = 0;
    virtual void Joue(Son son) = 0;
    // A file to open or to save (with its filter); empty when cancelled.
    virtual std::string FichierAOuvrir(const std::string& filtre) = 0;
    virtual std::string FichierAEnregistrer(const std::string& proposition, const std::string& filtre) = 0;
    // The transfer dialog in mode 1 (write) or 2 (read) over `console`,
    // modal; how its run ended, none when it never ended (closed first).
    virtual std::optional<FinAppareil> Transfert(int mode, CQ52& console, Langue langue) = 0;
    virtual void Ferme() = 0;
};

// The satellite search list dialog: a list of serial numbers typed, read
// from files or from the console, saved to files or written to the console.
class TGestionListeSatelites {
public:
    // The dialog's controls, by their names in the front end.
    enum class IdControle {
        Fenetre, LabeledEditSaisieNumSerie, ButtonAjoutNumSerie, ButtonSuprNumSerie,
        ButtonVideTableau, ButtonOuvrFichierNumSerie, ButtonSauvegardeFichier, ButtonLectNumSerieVexaZentora,
        ButtonSauvNumSerieVexaZentora, ButtonQuitterListeNumSerie,
        Nombre
    };
    static constexpr std::array<NomDeControle<IdControle>, 10> NomsDesControles{{
        {IdControle::Fenetre, "TGestionListeSatelites"},
        {IdControle::LabeledEditSaisieNumSerie, "LabeledEditSaisieNumSerie"},
        {IdControle::ButtonAjoutNumSerie, "ButtonAjoutNumSerie"},
        {IdControle::ButtonSuprNumSerie, "ButtonSuprNumSerie"},
        {IdControle::ButtonVideTableau, "ButtonVideTableau"},
        {IdControle::ButtonOuvrFichierNumSerie, "ButtonOuvrFichierNumSerie"},
        {IdControle::ButtonSauvegardeFichier, "ButtonSauvegardeFichier"},
        {IdControle::ButtonLectNumSerieVexaZentora, "ButtonLectNumSerieVexaZentora"},
        {IdControle::ButtonSauvNumSerieVexaZentora, "ButtonSauvNumSerieVexaZentora"},
        {IdControle::ButtonQuitterListeNumSerie, "ButtonQuitterListeNumSerie"},
    }};
    static_assert(TableControlesValide(NomsDesControles));
    friend constexpr std::string_view NomControle(IdControle id) { return NomDansTable(NomsDesControles, id); }
    static std::vector<std::string_view> NomsControles() { return NomsDeTable(NomsDesControles); }

    // What AjouteNumSerieGrille says.
    enum Ajout { Ajoute = 0, Invalide = 1, DejaLa = 2, DejaPleine = 3, AjouteEtPleine = 4 };

    explicit TGestionListeSatelites(VueListeSatelites& vue);

    void SetLangue(Langue langue);
    // Digits, backspace, tab and Enter; any other key refused with a warning beep.
    bool LabeledEditSaisieNumSerieKeyPress(char touche);
    // Row 0 is refused; another row's text goes into the edit.
    bool ListeNumeroSerieSelectCell(int ligne);
    int AjouteNumSerieGrille(const std::string& texte);
    void ButtonAjoutNumSerieClick(const std::string& saisie);
    void ButtonSuprNumSerieClick();
    void ButtonVideTableauClick() { VideListe(); }
    void ButtonOuvrFichierNumSerieClick();
    void ButtonSauvegardeFichierClick();
    void ButtonLectNumSerieVexaZentoraClick();
    void ButtonSauvNumSerieVexaZentoraClick();
    void ButtonQuitterListeNumSerieClick() { Vue.Ferme(); }

    // Steps 3 to 7 of opening a list file; false when it cannot be read.
    bool ChargeFichier(const std::string& chemin);
    // Steps 4 to 7 over a file's whole text.
    void ChargeTexte(std::string_view texte);
    // Steps 2 to 4 of saving; false when it cannot be written.
    bool EnregistreFichier(const std::string& chemin);
    void VideListe();
    bool ConfirmePerteListe();

    CQ52& Console() { return LaConsole; }
    const std::vector<std::string>& Lignes() const { return Rangees; }
    int LigneCourante() const { return Courante; }
    const std::string& NomFichierListe() const { return NomFichier; }
    const EtatControle& Etat(IdControle id) { return Controles[id]; }

private:
    std::string T(const TexteBilingue& t) const { return t.Selon(LangueCourante); }
    void AppliqueTextes();
    void Controle(IdControle id, bool actif);
    void MontreGrille();
    void SaisiePossible(bool possible);
    void Erreur(const TexteBilingue& texte);

    VueListeSatelites& Vue;
    Langue LangueCourante = Francais;
    CQ52 LaConsole;
    std::vector<std::string> Rangees;
    int Courante = 1;
    std::string NomFichier;
    std::map<IdControle, EtatControle> Controles;
};

} // namespace Zent
