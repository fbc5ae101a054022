// Any bytes given to the program file loader end in a loaded show or in
// exactly one message; never a crash, a hang or a sanitizer report.
#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "files/LecteurProgramme.h"
#include "files/Verification.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Counts the boxes of a refused file; the time messages of an accepted one
// are not counted.
class Compteur : public Zent::Messages {
public:
    int erreurs = 0;
    Zent::Reponse Affiche(Zent::GenreMessage, const std::string&, Zent::Boutons) override
    {
        ++erreurs;
        return Zent::Reponse::Ok;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace Zent;
    Compteur messages;
    Spectacle spectacle;
    std::istringstream flux(std::string(reinterpret_cast<const char*>(donnees), taille));
    Fichier::ProgrammeLu lu;
    const bool lisible = Fichier::LitProgramme(flux, lu) == Fichier::ErreurLecture::Aucune;
    flux.clear();
    flux.seekg(0);
    const Fichier::CompteRenduChargement charge = Fichier::ChargeSpectacle(flux, spectacle, messages, Francais, ',');
    // A file the reader refuses shows one message and nothing else.
    if (!lisible && (charge.Charge || messages.erreurs != 1))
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
    Compteur autres;
    if (!Fichier::ChargeSpectacle(relu, encore, autres, Francais, ',').Charge)
        std::abort();
    if (Fichier::ContenuProgramme(encore, ',') != ecrit)
        std::abort();
    return 0;
}
