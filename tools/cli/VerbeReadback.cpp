// zentora-cli readback --port PATH --slot N -o SHOW.tir [--force] [--timeout SECONDS] [--lang fr|en]
// Reads slot N of the console on PATH without writing anything and saves it
// as a new show; what no upload of this editor could have written is said
// on stderr. A slot that is not programmed is read only with --force.
// Exit 0, 2 the show cannot be written, 3 a device error (a slot not
// programmed without --force: cancelled), 64 usage, 130/143 signals.
#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "Options.h"
#include "PortDonne.h"
#include "Signaux.h"
#include "Verbes.h"
#include "VueTerminal.h"

#include "device/PortSysteme.h"
#include "files/EcrivainProgramme.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/BilanVerification.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>

namespace ZentCli {

using namespace Zent;

int VerbeReadback(const std::vector<std::string>& arguments)
{
    Options o = LitOptions(arguments, {"--port", "--slot", "--timeout", "--lang", "-o"}, {"--force"}, 0);
    const Langue langue = o.Langue();
    const auto chemin = o.Valeur("--port");
    const auto sortie = o.Valeur("-o");
    const std::string texte = o.Valeur("--slot").value_or("");
    int emplacement = -1;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), emplacement);
    const auto delai = Secondes(o.Valeur("--timeout").value_or("10"));
    if (!o.Valide || !chemin || chemin->empty() || !sortie || sortie->empty() || !delai || erreur != std::errc() ||
        fin != texte.data() + texte.size() || emplacement < 0 || emplacement >= NbEmplacements)
        return Usage();

    PortDonne source(*chemin);
    HorlogeSysteme horloge;
    // The only question is the one of a slot that is not programmed.
    VueTerminal vue(o.A("--force"));
    TVerificationConsole machine(vue, AccesPorts{source, horloge, NouveauPortSysteme});
    machine.MiseEnRoute();
    machine.SetLangue(langue);
    machine.SetMode(ModeVerification::Relecture);
    machine.SetEmplacementImpose(emplacement);
    vue.Commence();
    const GardeSignaux signaux(langue);
    machine.ButtonConnectionClick();
    if (const int code = SortieFin(ConduitAppareil(machine, vue, *delai), langue); code != SortieSucces)
        return code;
    if (!machine.Relu())
        return SortieAppareil;
    const ProgrammeRelu& relu = *machine.Relu();
    for (const Remarque& r : relu.Remarques(langue))
        std::cerr << Cp1252VersUtf8(r.Texte) << '\n';
    if (!Fichier::EcritFichierProgramme(*sortie, relu.Show, ',')) {
        std::cerr << "zentora-cli: " << *sortie << ": " << std::strerror(errno) << '\n';
        return SortieFichier;
    }
    return SortieSucces;
}

} // namespace ZentCli
