// Any bytes given to the program file loader end in a loaded show or in
// a refusal; never a crash, a hang or a sanitizer report.
#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "files/LecteurProgramme.h"
#include "files/Verification.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace Zent;
    Spectacle spectacle;
    std::istringstream flux(std::string(reinterpret_cast<const char*>(donnees), taille));
    Fichier::ProgrammeLu lu;
    const bool lisible = Fichier::LitProgramme(flux, lu) == Fichier::ErreurLecture::Aucune;
    flux.clear();
    flux.seekg(0);
    const Fichier::CompteRenduChargement charge = Fichier::ChargeSpectacle(flux, spectacle, Francais, ',');
    // A file the reader refuses has its refusal and nothing else to show.
    if (!lisible && (charge.Charge || charge.Refus.empty() || !charge.Remarques.empty()))
        std::abort();
    // Loaded or refused, never both nor neither.
    if (charge.Charge != charge.Refus.empty())
        std::abort();
    if (!charge.Charge)
        return 0;
    std::vector<std::string> erreurs, avertissements;
    Fichier::VerificationProgramme(spectacle, Francais, erreurs, avertissements,
                                   Fichier::AffichageApresChargement(spectacle, charge.VoiesLues, ','));

    // What the editor writes of a loaded show must load again, the same.
    const std::string ecrit = Fichier::ContenuProgramme(spectacle, ',');
    std::istringstream relu(ecrit);
    Spectacle encore;
    if (!Fichier::ChargeSpectacle(relu, encore, Francais, ',').Charge)
        std::abort();
    if (Fichier::ContenuProgramme(encore, ',') != ecrit)
        std::abort();
    return 0;
}
