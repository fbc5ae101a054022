/*
 * Builds the verification report of a show and the values a time table shows for it.
 * VerificationProgramme sorts each finding of ControleSpectacle into errors or warnings as text.
 * AffichageApresChargement supplies the displayed values the check can compare. FusionneListes
 * joins the two lists for display.
 */
#include "files/Verification.h"

#include "files/ControleFeu.h"
#include "files/TexteFichier.h"
#include "model/texte/Saisie.h"

namespace Zent::Fichier {

void VerificationProgramme(Spectacle& spectacle, Langue l, std::vector<std::string>& erreurs,
                           std::vector<std::string>& avertissements, const TexteAffiche& affiche)
{
    erreurs.clear();
    avertissements.clear();
    for (const Constat& c : ControleSpectacle(spectacle, l, {affiche, false}))
        (c.Niveau == Gravite::Erreur ? erreurs : avertissements).push_back(LigneVerification(c, l));
    // The program's last error is that of its last shot's check, as it always was.
    CQ52& m = spectacle.Programme;
    std::int32_t nombre = 0;
    // Counts the shots up to the first inactive record; with none, DerniereErreur is left as it
    // was.
    while (nombre < NbTirMax && !m.Tir(nombre).Inactif)
        ++nombre;
    std::int32_t concerne = 0;
    if (nombre > 0)
        m.VerifTir(nombre - 1, concerne);
}

TexteAffiche AffichageApresChargement(const Spectacle& spectacle, const std::vector<std::int32_t>& voiesLues,
                                      char separateurDecimal)
{
    // Captures the show and the channel list by reference: both must outlive the returned
    // function.
    return [&spectacle, &voiesLues, separateurDecimal](ColonneTemps colonne, std::int32_t i) {
        const UnTir& tir = spectacle.Programme.Tir(i);
        switch (colonne) {
        case ColonneTemps::Voie:
            // A shot beyond the channels read shows the program's own channel.
            return std::to_string(static_cast<std::size_t>(i) < voiesLues.size() ? voiesLues[static_cast<std::size_t>(i)]
                                                                                 : tir.Voie);
        case ColonneTemps::Retard:
            return TexteDecimal(ArrondiDixieme(tir.Retard), separateurDecimal);
        case ColonneTemps::RetardAbsolu:
            // Falls through to the return after the switch, which also covers any other column
            // value.
            break;
        case ColonneTemps::Tir:
        case ColonneTemps::Type:
        case ColonneTemps::Hms:
        case ColonneTemps::Description:
            return std::string(); // verification does not read them
        }
        return TexteDecimal(ArrondiDixieme(tir.RetardAbsolu), separateurDecimal);
    };
}

} // namespace Zent::Fichier

namespace Zent::Fichier {

std::vector<std::string> FusionneListes(const std::vector<std::string>& e, const std::vector<std::string>& a)
{
    std::vector<std::string> contenu;
    contenu.reserve(e.size() + a.size());
    std::size_t ie = 0, ia = 0;
    while (ie < e.size() || ia < a.size()) {
        // std::string compares bytes as unsigned: plain byte order.
        const bool prendErreur = ia == a.size() || (ie < e.size() && a[ia] > e[ie]);
        contenu.push_back(prendErreur ? e[ie++] : a[ia++]);
    }
    return contenu;
}

} // namespace Zent::Fichier
