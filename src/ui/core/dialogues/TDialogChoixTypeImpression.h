#pragma once

#include "model/texte/Textes.h"
#include "print/Rapport.h"

#include <array>
#include <optional>
#include <string>

namespace Zent {

// The choice of a satellite tab's report, item k being
// Impression::RapportsSatelite[k]: outputs with descriptions (0), with
// channels too (1), or the output board (2). Only OK prints: Escape or the
// title bar's close gives the print or export up.
class TDialogChoixTypeImpression {
public:
    static constexpr int NbChoix = static_cast<int>(Impression::RapportsSatelite.size());
    TDialogChoixTypeImpression() { AppliqueTextes(); }
    void SetLangue(Langue langue);
    int GetTypeImpression() const { return Choix; }
    void SetTypeImpression(int type) { Choix = type >= 0 && type < NbChoix ? type : 0; }
    // How the dialog was closed; the type to print, none when not by OK.
    void Ferme(bool parOk) { ParOk = parOk; }
    std::optional<int> TypeRetenu() const { return ParOk ? std::optional<int>(Choix) : std::nullopt; }
    // The report to print, none when not closed by OK.
    std::optional<Impression::Rapport> RapportRetenu() const
    {
        return ParOk ? std::optional(Impression::RapportsSatelite[static_cast<std::size_t>(Choix)]) : std::nullopt;
    }

    const std::string& Titre() const { return LeTitre; }
    const std::string& TitreGroupe() const { return LeGroupe; }
    const std::array<std::string, NbChoix>& Items() const { return LesItems; }

private:
    void AppliqueTextes();
    Langue LangueCourante = Francais;
    int Choix = 0;
    bool ParOk = false;
    std::string LeTitre, LeGroupe;
    std::array<std::string, NbChoix> LesItems;
};

} // namespace Zent
