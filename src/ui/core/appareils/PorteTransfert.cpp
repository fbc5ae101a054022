/*
 * Gates the transfer dialog on the active document's verification. With no document it plays the
 * error sound, shows an error and refuses. Otherwise it runs the document's verification display,
 * then counts errors and warnings: any error refuses with both counts shown, warnings alone ask a
 * yes/no question, and a document with neither passes.
 */
#include "ui/core/appareils/PorteTransfert.h"

#include "ui/core/document/TFenetreEnfant.h"

namespace Zent {

namespace {

constexpr TexteBilingue MsgAucunProgramme{
    "Il n'y a pas de programme de tir ouvert.\nLa programmation ne pourra pas être effectuée\n",
    "There is not firing program open.\n Program can be done"};
constexpr TexteBilingue MsgErreurs{
    "Il y a %i Erreur(s) et %i Avertissement(s) dans le programme de tir.\nLa programmation ne pourra pas être "
    "effectuée\nPour programmer l'appareil, vous devez corriger toutes les erreurs",
    "There is %i error(s) and %i warning(s) in this program. \nProgramming can't be done.\n To program, you must "
    "correct all errors"};
constexpr TexteBilingue MsgAvertissements{
    "Il y a %i Avertissement(s). Les avertissements n'empêchent pas la programmation.\n\n Voulez vous programmer "
    "tout de même ?",
    "There is %i warning(s) do not prevent the programming.\n\nDo you really want to program?"};

} // namespace

bool PorteTransfert(TFenetreEnfant* document, Messages& messages, Sons& sons, Langue l)
{
    if (!document) {
        sons.Joue(Son::Erreur);
        messages.Affiche(GenreMessage::Erreur, MsgAucunProgramme.Selon(l), Boutons::Ok);
        return false;
    }
    // This runs before the lists are read, so both sizes are taken after the verification is
    // shown.
    document->AfficheVerification();
    const auto erreurs = document->ListeErreurs().size();
    const auto avertissements = document->ListeAvertissements().size();
    // Errors refuse whatever the warnings are; for example, 2 errors and 3 warnings show the
    // message filled with 2 and 3, then return false.
    if (erreurs > 0) {
        sons.Joue(Son::Erreur);
        messages.Affiche(GenreMessage::Erreur, Formate(MsgErreurs.Selon(l), {erreurs, avertissements}), Boutons::Ok);
        return false;
    }
    // With only warnings, the answer decides: any reply other than Oui refuses the transfer.
    if (avertissements > 0)
        return messages.Affiche(GenreMessage::Confirmation, Formate(MsgAvertissements.Selon(l), {avertissements}),
                                Boutons::OuiNon) == Reponse::Oui;
    return true;
}

} // namespace Zent
