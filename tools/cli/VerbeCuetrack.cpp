// zentora-cli cuetrack SHOW.tir -o FILE.wav [--music] [--strict] [--lang fr|en]:
// the operator's countdown before each press, from 3 s before show time 0;
// with --music, the music on the left channel and the countdown on the
// right. Presses too close to the previous one are listed on stderr; with
// --strict they make the verb end with 1 (the track is written all the same).
#include "FeuLu.h"
#include "Options.h"
#include "Verbes.h"

#include "audio/PisteSon.h"
#include "files/MemeFichier.h"
#include "model/Temps.h"
#include "model/TempsFeu.h"
#include "model/texte/Cp1252.h"

#include <iostream>

namespace ZentCli {

namespace {

constexpr Zent::TexteBilingue MsgTropProche{
    "Tir n°%03i : appui à %s s, moins de 3,5 s après le précédent : trop proche pour l'opérateur, compte à rebours "
    "écourté.",
    "Shot n°%03i: press at %s s, less than 3.5 s after the previous one: too close for the operator, countdown cut "
    "short."};
constexpr Zent::TexteBilingue MsgSansMusique{"Le spectacle n'a pas de musique : le canal de la musique est muet.",
                                             "The show has no music: the music channel is silent."};

} // namespace

int VerbeCuetrack(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    Options o = LitOptions(arguments, {"-o", "--lang"}, {"--music", "--strict"}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    const auto sortie = o.Valeur("-o");
    if (!o.Valide || !sortie || sortie->empty())
        return Usage();
    if (Fichier::MemeFichier(o.Positionnels[0], *sortie)) {
        std::cerr << "zentora-cli: "
                  << Cp1252VersUtf8(Formate(Fichier::MsgSortieSurSpectacle.Selon(lu.Langue), {*sortie})) << '\n';
        return SortieUsage;
    }
    if (const auto fin = ChargeFeu(o.Positionnels[0], lu))
        return *fin;
    const MusiquePlan& m = lu.Spectacle.Plan.Musique;
    const std::string musique = Audio::CheminMusique(o.Positionnels[0], m.Chemin);
    const TempsSpectacle temps(lu.Spectacle);
    const Audio::CompteARebours compte = Audio::CompteDesAppuis(temps);
    const char decimal = lu.Langue == Anglais ? '.' : ',';
    for (const std::int32_t tir : compte.TropProches) {
        const double appui = temps.Sequences()[static_cast<std::size_t>(temps.SequenceDuTir(tir))].Appui;
        const std::string texte = Formate(MsgTropProche.Selon(lu.Langue), {tir, TexteDecimal(appui, decimal)});
        std::cerr << "warning: " << Cp1252VersUtf8(texte) << '\n';
    }
    if (o.A("--music") && musique.empty())
        std::cerr << "warning: " << Cp1252VersUtf8(MsgSansMusique.Selon(lu.Langue)) << '\n';
    bool erreurMusique = false;
    const Audio::ErreurSon e = Audio::EcritPiste(Audio::PisteRepere(compte, musique, m.Decalage, o.A("--music")),
                                                 *sortie, erreurMusique);
    if (e != Audio::ErreurSon::Aucune) {
        std::cerr << "zentora-cli: "
                  << Cp1252VersUtf8(Audio::TexteErreurSon(e, erreurMusique ? musique : *sortie, lu.Langue)) << '\n';
        return SortieFichier;
    }
    return o.A("--strict") && !compte.TropProches.empty() ? SortieErreurs : SortieSucces;
}

} // namespace ZentCli
