// zentora-cli probe --port PATH [--satellite] [--lang fr|en]: connects to
// the device, identifies it and prints what it holds as JSON; exit 0, or 3
// with the error on stderr. Steps: 1 connection, 2 identification, 3 serial
// number and versions, 4 slots or channel table, 5 search list. Ctrl-C or
// SIGTERM: the device disconnected after the running exchange, exit 130/143.
#include "ErreurAppareil.h"
#include "Options.h"
#include "Signaux.h"
#include "Verbes.h"

#include "device/ConsoleZent.h"
#include "device/PortSysteme.h"
#include "device/RegistrePorts.h"
#include "device/RefusPort.h"
#include "device/SateliteHalvex.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/TexteRefusPort.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using namespace Zent;
using ZentCli::LitOptions;
using ZentCli::Options;
using ZentCli::Usage;

// Connection attempts made before the last failure code is reported.
constexpr int Tentatives = 5;

// Numbered from 1 so that each value is the step given with an error: 1 connection, 2
// identification, 3 numbers, 4 memory, 5 list.
enum Etape { EtapeConnexion = 1, EtapeIdentification, EtapeNumeros, EtapeMemoire, EtapeListe };

// After a signal: the device let go, then the verb's end.
int Interruption(Liaison& lien, Etape etape, Langue langue)
{
    // The device is disconnected before its port is closed.
    lien.Deconnecte();
    lien.FermePort();
    FinAppareil fin;
    // Both codes get 128 plus the signal, so the verb ends with 130 for SIGINT or 143 for SIGTERM.
    fin.Code = fin.CodeScripts = static_cast<CodeRetour>(ZentCli::SortieSignal(ZentCli::SignalRecu()));
    fin.Etape = etape;
    fin.Issue = IssueAppareil::Interrompu;
    return ZentCli::ErreurAppareil(fin, langue);
}

// The dialogs try again on each timer tick; so does the probe, a few times.
// A port refused to this user or held by another program will not open by
// trying again: why, and what to do, instead.
template <typename Appareil>
CodeRetour Connexion(Appareil& appareil, Langue langue)
{
    CodeRetour code = 0;
    // A signal stops the retries between attempts; code keeps the last attempt's failure.
    for (int i = 0; i < Tentatives && ZentCli::SignalRecu() == 0; ++i) {
        if ((code = appareil.Lien().Connecte(1)) == 0)
            break;
        // A refused or busy port ends the retries at once, after its explanation is printed. code
        // stays nonzero, so the caller reports the connection failure too.
        if (const auto refus = ExpliqueRefus(static_cast<int>(code), appareil.Lien().CheminPort(), SystemeDroitsReel())) {
            std::cerr << "zentora-cli: " << Cp1252VersUtf8(TexteRefus(*refus, langue)) << '\n';
            break;
        }
    }
    return code;
}

int SondeConsole(const RegistrePorts& registre, int numero, Langue langue)
{
    // Turns a failure code and the step it happened at into the verb's exit status through
    // ErreurAppareil.
    const auto Echec = [langue](CodeRetour c, Etape e) { return ZentCli::ErreurAppareil(c, e, langue); };
    HorlogeSysteme horloge;
    CQ52 programme;
    programme.SetNumeroPort(numero);
    ConsoleZent console(programme, NouveauPortSysteme(), horloge);
    console.Lien().SetRegistre(registre);
    console.Lien().SetNumeroPort(numero);
    // Returns 0 while no signal has come; otherwise it lets the device go and returns the signal's
    // exit status.
    const auto interrompu = [&](Etape e) { return ZentCli::SignalRecu() != 0 ? Interruption(console.Lien(), e, langue) : 0; };
    if (CodeRetour c = Connexion(console, langue); c != 0) {
        // After a failed connection, a signal received meanwhile takes precedence over the
        // connection error.
        const int s = interrompu(EtapeConnexion);
        return s != 0 ? s : Echec(c, EtapeConnexion);
    }
    std::uint32_t numeroSerie = 0;
    if (const int s = interrompu(EtapeIdentification))
        return s;
    if (CodeRetour c = console.VerifieTypeAppareil(); c != 0)
        return Echec(c, EtapeIdentification);
    if (CodeRetour c = console.LitNumeroSerie(numeroSerie); c != 0)
        return Echec(c, EtapeNumeros);
    nlohmann::json j{{"device", "Q52"}, {"serialNumber", numeroSerie}, {"slots", nlohmann::json::array()}};
    // The signal is checked before each slot, so Ctrl-C stops between two exchanges and never in
    // the middle of one.
    for (int e = 0; e < NbEmplacements; ++e) {
        if (const int s = interrompu(EtapeMemoire))
            return s;
        std::array<char, LgNomEmplacement> nom{};
        // This call returns the slot's state; its failure shows only through GetDerniereErreur,
        // which is checked right after.
        const bool programme_ = console.EmplacementProgramme(e);
        if (console.GetDerniereErreur() != 0)
            return Echec(console.GetDerniereErreur(), EtapeMemoire);
        if (CodeRetour c = console.LitNomEmplacement(e, nom); c != 0)
            return Echec(c, EtapeMemoire);
        j["slots"].push_back({{"index", e}, {"programmed", programme_}, {"name", Cp1252VersUtf8(nom.data())}});
    }
    if (CodeRetour c = console.DebutLectureListe(); c != 0)
        return Echec(c, EtapeListe);
    // Reads the list piece by piece while the call returns true, checking for a signal between
    // pieces. A false return can mean the end or a failure, so the error is checked afterwards.
    while (console.SuiteLectureListe()) {
        if (const int s = interrompu(EtapeListe))
            return s;
    }
    if (console.GetDerniereErreur() != 0)
        return Echec(console.GetDerniereErreur(), EtapeListe);
    j["searchList"] = nlohmann::json::array();
    // The list is taken from programme, the CQ52 the console was built on.
    for (std::size_t i = 0; i < programme.ListeRecherche.Nombre(); ++i)
        j["searchList"].push_back(programme.ListeRecherche.GetNumSerie(i));
    // The device is disconnected before printing, and the JSON is printed only when every step
    // succeeded.
    console.Deconnecte();
    std::cout << j.dump(2) << '\n';
    return 0;
}

int SondeSatelite(const RegistrePorts& registre, int numero, Langue langue)
{
    const auto Echec = [langue](CodeRetour c, Etape e) { return ZentCli::ErreurAppareil(c, e, langue); };
    HorlogeSysteme horloge;
    // Holds the satellite data the Halvex object works on; its name and numbers are not printed.
    Sate::CQ31 donnees("sonde", 0, Sate::SoixantaineAucune);
    SateliteHalvex satelite(donnees, NouveauPortSysteme(), horloge);
    satelite.Lien().SetRegistre(registre);
    satelite.Lien().SetNumeroPort(numero);
    const auto interrompu = [&](Etape e) { return ZentCli::SignalRecu() != 0 ? Interruption(satelite.Lien(), e, langue) : 0; };
    if (CodeRetour c = Connexion(satelite, langue); c != 0) {
        const int s = interrompu(EtapeConnexion);
        return s != 0 ? s : Echec(c, EtapeConnexion);
    }
    std::uint32_t numeroSerie = 0;
    int carte = 0, majeure = 0, mineure = 0;
    if (CodeRetour c = satelite.VerifieTypeAppareil(); c != 0)
        return Echec(c, EtapeIdentification);
    if (CodeRetour c = satelite.LitVersionCarte(carte); c != 0)
        return Echec(c, EtapeNumeros);
    if (CodeRetour c = satelite.LitVersionLogiciel(majeure, mineure); c != 0)
        return Echec(c, EtapeNumeros);
    if (CodeRetour c = satelite.LitNumeroSerie(numeroSerie); c != 0)
        return Echec(c, EtapeNumeros);
    nlohmann::json table = nlohmann::json::array();
    for (int n = 0; n < static_cast<int>(Sate::NbLigneSatelite); ++n) {
        if (const int s = interrompu(EtapeMemoire))
            return s;
        std::uint16_t mot = 0;
        if (CodeRetour c = satelite.LitMotMemoire(static_cast<std::uint8_t>(AdresseTableVoies + 2 * n), mot); c != 0)
            return Echec(c, EtapeMemoire);
        table.push_back(mot);
    }
    // Disconnects before printing, so the JSON appears only after every read succeeded.
    satelite.Lien().Deconnecte();
    std::cout << nlohmann::json{{"device", "Q31"},
                                {"serialNumber", numeroSerie},
                                {"boardVersion", carte},
                                {"softwareVersion", std::to_string(majeure) + "." + std::to_string(mineure)},
                                {"channelTable", table}}
                     .dump(2)
              << '\n';
    return 0;
}

} // namespace

int ZentCli::VerbeProbe(const std::vector<std::string>& arguments)
{
    // No positional argument is allowed; --satellite chooses the Q31 probe instead of the console
    // probe.
    Options o = LitOptions(arguments, {"--port", "--lang"}, {"--satellite"}, 0);
    const Langue langue = o.Langue();
    const auto chemin = o.Valeur("--port");
    if (!o.Valide || !chemin)
        return Usage();
    RegistrePorts registre;
    // The port path becomes a registry number, and both the number and the registry are passed to
    // the chosen probe.
    const int numero = registre.NumeroDe(*chemin);
    // Installed only after the options are accepted and held until the probe returns, so the
    // previous handlers come back on every return path.
    const ZentCli::GardeSignaux signaux(langue);
    return o.A("--satellite") ? SondeSatelite(registre, numero, langue) : SondeConsole(registre, numero, langue);
}
