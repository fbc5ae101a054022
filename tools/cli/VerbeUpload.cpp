// zentora-cli upload SHOW.tir --port PATH --slot N [--yes] [--timeout SECONDS] [--lang fr|en]:
// verifies the show, then drives the transfer dialog's steps against the
// console on PATH (taken as the maker's bridge) and writes the show into
// slot N. Exit 0, 1 verification (errors, or warnings without --yes), 2 the
// show cannot be read, 3 a device error, 64 usage, 130/143 Ctrl-C/SIGTERM.
#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "FeuLu.h"
#include "Options.h"
#include "PortDonne.h"
#include "Signaux.h"
#include "Verbes.h"
#include "VueTerminal.h"

#include "device/PortSysteme.h"
#include "files/Verification.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/PreparationTransfert.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <charconv>
#include <iostream>

namespace ZentCli {

namespace {

using namespace Zent;

struct Reglages {
    std::string Chemin;
    int Emplacement = -1;
    double Delai = 10;
    bool Oui = false;
};

std::optional<double> Nombre(const std::string& texte)
{
    double v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (erreur != std::errc() || fin != texte.data() + texte.size())
        return std::nullopt;
    return v;
}

// Errors stop the upload; warnings only with --yes, as the editor asks.
bool Verifie(FeuLu& lu, bool oui)
{
    std::vector<std::string> erreurs, avertissements;
    Fichier::VerificationProgramme(lu.Spectacle, lu.Langue, erreurs, avertissements,
                                   Fichier::AffichageApresChargement(lu.Spectacle, lu.Charge.VoiesLues, SeparateurCli));
    for (const std::string& ligne : Fichier::FusionneListes(erreurs, avertissements))
        std::cerr << Cp1252VersUtf8(ligne) << '\n';
    if (!erreurs.empty())
        return false;
    if (!avertissements.empty() && !oui) {
        std::cerr << Cp1252VersUtf8(TexteBilingue{"Avertissements : ajoutez --yes pour programmer malgré tout.",
                                                  "Warnings: add --yes to program all the same."}
                                         .Selon(lu.Langue))
                  << '\n';
        return false;
    }
    return true;
}

int Envoie(FeuLu& lu, const Reglages& r)
{
    PortDonne source(r.Chemin);
    HorlogeSysteme horloge;
    VueTerminal vue(r.Oui);
    TDlgTransferProg dialogue(vue, AccesPorts{source, horloge, NouveauPortSysteme});
    dialogue.MiseEnRoute();
    PreparationTransfert::Envoi(lu.Spectacle, lu.Langue).Prepare(dialogue);
    vue.Commence();
    const GardeSignaux signaux(lu.Langue);
    dialogue.ButtonConnectionClick();
    // The slot is chosen when the dialog asks for it.
    return SortieFin(ConduitAppareil(dialogue, vue, r.Delai,
                                     [&] {
                                         dialogue.ChoisitEmplacement(r.Emplacement);
                                         dialogue.ButtonConnectionClick();
                                         return true;
                                     }),
                     lu.Langue);
}

} // namespace

int VerbeUpload(const std::vector<std::string>& arguments)
{
    Options o = LitOptions(arguments, {"--port", "--slot", "--timeout", "--lang"}, {"--yes"}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    Reglages r;
    r.Oui = o.A("--yes");
    const auto chemin = o.Valeur("--port");
    const auto emplacement = Nombre(o.Valeur("--slot").value_or(""));
    const auto delai = Secondes(o.Valeur("--timeout").value_or("10"));
    if (!o.Valide || !chemin || chemin->empty() || !emplacement || !delai ||
        *emplacement != static_cast<int>(*emplacement) || *emplacement < 0 || *emplacement >= NbEmplacements)
        return Usage();
    r.Chemin = *chemin;
    r.Emplacement = static_cast<int>(*emplacement);
    r.Delai = *delai;
    if (const auto fin = ChargeFeu(o.Positionnels[0], lu))
        return *fin;
    if (!Verifie(lu, r.Oui))
        return SortieErreurs;
    return Envoie(lu, r);
}

} // namespace ZentCli
