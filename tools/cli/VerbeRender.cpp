// zentora-cli render SHOW.tir -o FILE.wav [--lang fr|en]: the show's music
// with a short click at every shot's time on the show's clock, for checking
// by ear; clicks alone when the show has no music.
#include "FeuLu.h"
#include "Options.h"
#include "Verbes.h"

#include "audio/PisteSon.h"
#include "files/EcritureSure.h"
#include "files/MemeFichier.h"
#include "model/TempsFeu.h"
#include "model/texte/Cp1252.h"

#include <iostream>

namespace ZentCli {

int VerbeRender(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    Options o = LitOptions(arguments, {"-o", "--lang"}, {}, 1);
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
    bool erreurMusique = false;
    const Audio::ErreurSon e =
        Audio::EcritPiste(Audio::PisteRendu(temps, musique, m.Decalage), *sortie, erreurMusique);
    if (e != Audio::ErreurSon::Aucune) {
        std::cerr << "zentora-cli: "
                  << Cp1252VersUtf8(Audio::TexteErreurSon(e, erreurMusique ? musique : *sortie, lu.Langue)) << '\n';
        return SortieFichier;
    }
    return SortieSucces;
}

} // namespace ZentCli
