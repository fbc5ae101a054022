#pragma once

#include "model/Textes.h"

#include <array>
#include <string>

namespace Zent {

// The choice of a satellite tab's report: outputs with descriptions (0),
// with channels too (1), or the output board (2).
class TDialogChoixTypeImpression {
public:
    TDialogChoixTypeImpression() { AppliqueTextes(); }
    void SetLangue(Langue langue);
    int GetTypeImpression() const { return Choix; }
    void SetTypeImpression(int type) { Choix = type >= 0 && type < 3 ? type : 0; }

    const std::string& Titre() const { return LeTitre; }
    const std::string& TitreGroupe() const { return LeGroupe; }
    const std::array<std::string, 3>& Items() const { return LesItems; }

private:
    void AppliqueTextes();
    Langue LangueCourante = Francais;
    int Choix = 0;
    std::string LeTitre, LeGroupe;
    std::array<std::string, 3> LesItems;
};

} // namespace Zent
