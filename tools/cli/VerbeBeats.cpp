// zentora-cli beats MUSIC -o marks.json [--lang fr|en]: the beats found in
// a sound file, {"tempo": BPM, "beats": [seconds, ...]}.
#include "Options.h"
#include "Verbes.h"

#include "audio/Battements.h"
#include "files/EcritureSure.h"
#include "files/MemeFichier.h"
#include "model/texte/Cp1252.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>

namespace ZentCli {

int VerbeBeats(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    // The sound file is the one positional argument; -o and --lang take values, and there are no
    // flags.
    Options o = LitOptions(arguments, {"-o", "--lang"}, {}, 1);
    // Read before Valide is tested, since an unknown --lang clears it.
    const Langue langue = o.Langue();
    const auto sortie = o.Valeur("-o");
    if (!o.Valide || !sortie || sortie->empty())
        return Usage();
    // Refused before anything is opened, so the marks can never overwrite the music they come
    // from; the verb exits with the usage code.
    if (Fichier::MemeFichier(o.Positionnels[0], *sortie)) {
        std::cerr << "zentora-cli: "
                  << Cp1252VersUtf8(Formate(Fichier::MsgSortieSurSpectacle.Selon(langue), {*sortie})) << '\n';
        return SortieUsage;
    }
    Audio::LecteurSon lecteur;
    Audio::Battements b;
    Audio::ErreurSon e = lecteur.Ouvre(o.Positionnels[0]);
    // Detection runs only when the file opened; either failure is reported against the input path
    // and exits with 2.
    if (e == Audio::ErreurSon::Aucune)
        e = Audio::DetecteBattements(lecteur, b);
    if (e != Audio::ErreurSon::Aucune) {
        std::cerr << "zentora-cli: " << Cp1252VersUtf8(Audio::TexteErreurSon(e, o.Positionnels[0], langue)) << '\n';
        return SortieFichier;
    }
    // Milliseconds are finer than any mark is placed.
    nlohmann::json j;
    // Tempo keeps two decimals (120.456 becomes 120.46) and each beat keeps milliseconds (1.23456
    // becomes 1.235).
    j["tempo"] = std::round(b.Tempo * 100.0) / 100.0;
    j["beats"] = nlohmann::json::array();
    for (const double t : b.Temps)
        j["beats"].push_back(std::round(t * 1000.0) / 1000.0);
    // errno is read right after the failed write, before any other call can change it.
    if (!Fichier::EcritFichierSur(*sortie, j.dump() + '\n')) {
        std::cerr << "zentora-cli: " << *sortie << ": " << std::strerror(errno) << '\n';
        return SortieFichier;
    }
    return SortieSucces;
}

} // namespace ZentCli
