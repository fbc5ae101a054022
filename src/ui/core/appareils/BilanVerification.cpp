/*
 * Turns what a console check read into a Verification record, judges it and lays it out for a
 * dialog. BilanVerification picks the slot comparison by the machine's mode and adds the
 * search-list comparison when a list was read. VerificationIdentique and Affichage then work only
 * from that record, and RelectureDe rebuilds a show from the first slot read.
 */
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
    // Each mode sets at most one slot result. Every slot read goes to Console, the first slot read
    // goes to UnEmplacement, and ListeSeule compares no slot.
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
        // With no slot read, UnEmplacement stays empty instead of a blank slot being compared.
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
    // A part not filled in does not count against the match, so a record with no part at all
    // counts as identical.
    return (!v.UnEmplacement || v.UnEmplacement->Identique()) && (!v.Console || v.Console->Identique()) &&
           (!v.Liste || v.Liste->Complet());
}

AffichageVerdict Affichage(const Verification& v, Langue langue)
{
    AffichageVerdict a;
    const auto differences = [&](const VerdictEmplacement& e) {
        for (const Difference& d : e.Differences)
            a.Differences.push_back(d.Phrase(langue));
    };
    if (v.UnEmplacement) {
        a.Verdict = v.UnEmplacement->Texte(langue);
        differences(*v.UnEmplacement);
    }
    if (v.Console) {
        a.Verdict = v.Console->Texte(langue);
        // For every slot compared, its own verdict line comes before its differences.
        for (const VerdictEmplacement& e : v.Console->Emplacements) {
            a.Differences.push_back(e.Texte(langue));
            differences(e);
        }
    }
    if (v.Liste) {
        a.Liste = v.Liste->Texte(langue);
        for (const std::string& c : v.Liste->Constats(langue))
            a.Liste += "\n" + c;
    }
    return a;
}

ProgrammeRelu RelectureDe(const TVerificationConsole& machine)
{
    const auto& lus = machine.EmplacementsLus();
    return RelitProgramme(lus.empty() ? ContenuEmplacement{} : lus.front().Contenu, machine.NumeroSerieLu());
}

} // namespace Zent
