#include "ui/core/appareils/BilanVerification.h"

namespace Zent {

Verification BilanVerification(const TVerificationConsole& machine, const Spectacle& show, bool documentModifie,
                               const std::string& fichier, std::time_t moment)
{
    Verification v;
    v.Moment = moment;
    v.NumSerieConsole = machine.NumeroSerieLu();
    v.Fichier = fichier;
    const auto& lus = machine.EmplacementsLus();
    switch (machine.GetMode()) {
    case ModeVerification::TousEmplacements: {
        std::vector<std::pair<int, ContenuEmplacement>> paires;
        for (const EmplacementLu& e : lus)
            paires.emplace_back(e.Numero, e.Contenu);
        v.Console = CompareEmplacements(paires, show, documentModifie);
        break;
    }
    case ModeVerification::Emplacement:
    case ModeVerification::Relecture:
        if (!lus.empty())
            v.UnEmplacement = CompareEmplacement(lus.front().Contenu, lus.front().Numero, show, documentModifie);
        break;
    case ModeVerification::ListeSeule:
        break;
    }
    if (const auto& liste = machine.ListeLue())
        v.Liste = CompareListe(*liste, show);
    return v;
}

bool VerificationIdentique(const Verification& v)
{
    return (!v.UnEmplacement || v.UnEmplacement->Identique()) && (!v.Console || v.Console->Identique()) &&
           (!v.Liste || v.Liste->Complet());
}

ProgrammeRelu RelectureDe(const TVerificationConsole& machine)
{
    const auto& lus = machine.EmplacementsLus();
    return RelitProgramme(lus.empty() ? ContenuEmplacement{} : lus.front().Contenu, machine.NumeroSerieLu());
}

} // namespace Zent
