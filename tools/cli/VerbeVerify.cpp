// zentora-cli verify SHOW.tir --port PATH [--slot N] [--search-list] [--json] [--yes]
//                    [--timeout SECONDS] [--lang fr|en]
// zentora-cli verify SHOW.tir --port PATH --satellite NAME ...
// Reads the console on PATH without writing anything and compares the slot
// (or every programmed slot, or with --search-list alone the search list)
// with the show. Exit 0 the console holds the show, 1 it differs (the
// differences one a line on stdout, or one JSON document with --json),
// 2 the show cannot be read, 3 a device error, 64 usage, 130/143 signals.
#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "FeuLu.h"
#include "Options.h"
#include "PortDonne.h"
#include "Signaux.h"
#include "Verbes.h"
#include "VueTerminal.h"

#include "device/PortSysteme.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/BilanVerification.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#if __has_include("VerifieSatelite.h")
#include "VerifieSatelite.h"
#endif

#include <algorithm>
#include <charconv>
#include <ctime>
#include <iostream>

namespace ZentCli {

namespace {

using namespace Zent;

std::optional<int> Emplacement(const std::string& texte)
{
    int v = -1;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || v < 0 || v >= NbEmplacements)
        return std::nullopt;
    return v;
}

// The differences one a line; the verdict alone when there is none.
void Imprime(const Verification& v, Langue langue)
{
    const auto ligne = [](const std::string& t) { std::cout << Cp1252VersUtf8(t) << '\n'; };
    const bool identique = VerificationIdentique(v);
    const auto emplacement = [&](const VerdictEmplacement& e) {
        for (const Difference& d : e.Differences)
            ligne(d.Phrase(langue));
    };
    if (identique) {
        if (v.UnEmplacement)
            ligne(v.UnEmplacement->Texte(langue));
        if (v.Console)
            ligne(v.Console->Texte(langue));
    } else {
        if (v.UnEmplacement)
            emplacement(*v.UnEmplacement);
        // Every programmed slot differs: the verdict says none holds the show, each slot's differences follow.
        if (v.Console && !v.Console->Identique()) {
            ligne(v.Console->Texte(langue));
            for (const VerdictEmplacement& e : v.Console->Emplacements)
                emplacement(e);
        }
    }
    if (v.Liste) {
        ligne(v.Liste->Texte(langue));
        for (const std::string& c : v.Liste->Constats(langue))
            ligne(c);
    }
}

} // namespace

int VerbeVerify(const std::vector<std::string>& arguments)
{
    if (std::find(arguments.begin(), arguments.end(), "--satellite") != arguments.end()) {
#if __has_include("VerifieSatelite.h")
        return VerifieSatelite(arguments);
#else
        return Usage();
#endif
    }
    Options o = LitOptions(arguments, {"--port", "--slot", "--timeout", "--lang"}, {"--yes", "--json", "--search-list"}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    const auto chemin = o.Valeur("--port");
    const auto texteEmplacement = o.Valeur("--slot");
    const auto emplacement = texteEmplacement ? Emplacement(*texteEmplacement) : std::nullopt;
    const auto delai = Secondes(o.Valeur("--timeout").value_or("10"));
    if (!o.Valide || !chemin || chemin->empty() || !delai || (texteEmplacement && !emplacement))
        return Usage();
    if (const auto fin = ChargeFeu(o.Positionnels[0], lu))
        return *fin;
    const bool liste = o.A("--search-list");

    PortDonne source(*chemin);
    HorlogeSysteme horloge;
    VueTerminal vue(o.A("--yes"));
    TVerificationConsole machine(vue, AccesPorts{source, horloge, NouveauPortSysteme});
    machine.MiseEnRoute();
    machine.SetLangue(lu.Langue);
    machine.SetMode(emplacement ? ModeVerification::Emplacement
                    : liste     ? ModeVerification::ListeSeule
                                : ModeVerification::TousEmplacements);
    machine.SetAvecListe(liste);
    machine.SetEmplacementImpose(emplacement);
    machine.SetNumSerieAttendu(TDlgTransferProg::NumSerieDeTexte(lu.Spectacle.NumeroSerie));
    vue.Commence();
    const GardeSignaux signaux(lu.Langue);
    machine.ButtonConnectionClick();
    if (const int sortie = SortieFin(ConduitAppareil(machine, vue, *delai), lu.Langue); sortie != SortieSucces)
        return sortie;
    const Verification v = BilanVerification(machine, lu.Spectacle, false, o.Positionnels[0], std::time(nullptr));
    if (o.A("--json"))
        std::cout << JsonVerification(v) << '\n';
    else
        Imprime(v, lu.Langue);
    return VerificationIdentique(v) ? SortieSucces : SortieErreurs;
}

} // namespace ZentCli
