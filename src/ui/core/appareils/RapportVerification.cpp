/*
 * Turns a finished console check into a report, as localized text lines, a printed job or a JSON
 * string. LignesVerification builds the lines, and ImprimeVerification prints them with the first
 * line split off as the title. JsonVerification builds its object separately from the same
 * Verification. Each optional part (single slot, all slots, search list) adds its own section only
 * when present, so one check may carry several of them together.
 */
#include "ui/core/appareils/RapportVerification.h"

#include "model/texte/Cp1252.h"
#include "print/RapportLignes.h"

#include <nlohmann/json.hpp>

namespace Zent {

namespace {

constexpr TexteBilingue TitreRapport{"Vérification de la console", "Console check"};
constexpr TexteBilingue LigneDate{"Date et heure : %s", "Date and time: %s"};
constexpr TexteBilingue LigneSerie{"Numéro de série de la console : %u", "Console serial number: %u"};
constexpr TexteBilingue LigneFichier{"Fichier du spectacle : %s", "Show file: %s"};
constexpr TexteBilingue LigneEmplacement{"Emplacement mémoire : n° %i", "Slot: n° %i"};
constexpr TexteBilingue LigneTous{"Emplacements mémoire : tous les emplacements programmés",
                                  "Slots: every programmed slot"};
constexpr TexteBilingue LigneVerdict{"Verdict : %s", "Verdict: %s"};
constexpr TexteBilingue LigneDifferences{"Différences :", "Differences:"};
constexpr TexteBilingue LigneAucuneDifference{"Aucune différence.", "No difference."};
constexpr TexteBilingue LigneListe{"Liste de recherche : %s", "Search list: %s"};
constexpr TexteBilingue SansFichier{"(spectacle jamais enregistré)", "(show never saved)"};

// Formats the local time of the check: French uses day/month/year and English year-month-day, both
// with seconds, at most 19 characters in the 32-byte buffer.
std::string Moment(std::time_t t, Langue langue)
{
    std::tm local{};
    localtime_r(&t, &local);
    char texte[32];
    std::strftime(texte, sizeof texte, langue == Francais ? "%d/%m/%Y %H:%M:%S" : "%Y-%m-%d %H:%M:%S", &local);
    return texte;
}

void AjouteDifferences(std::vector<std::string>& lignes, const VerdictEmplacement& v, Langue langue)
{
    // An identical slot gets one line instead of an empty Differences heading.
    if (v.Identique()) {
        lignes.push_back(LigneAucuneDifference.Selon(langue));
        return;
    }
    lignes.push_back(LigneDifferences.Selon(langue));
    for (const Difference& d : v.Differences)
        lignes.push_back("  " + d.Phrase(langue));
}

nlohmann::ordered_json EnJson(const VerdictEmplacement& v)
{
    nlohmann::ordered_json differences = nlohmann::ordered_json::array();
    for (const Difference& d : v.Differences) {
        // Console and show texts are CP1252, and they are converted because nlohmann::json
        // requires UTF-8 strings when dumping.
        nlohmann::ordered_json j{{"kind", std::string(NomGenre(d.Genre))},
                                 {"shot", d.Tir},
                                 {"console", Cp1252VersUtf8(d.Console)},
                                 {"show", Cp1252VersUtf8(d.Spectacle)}};
        // A negative Touche means the difference concerns no key; otherwise key 0 is named F5, so
        // Touche 2 becomes F7.
        if (d.Touche >= 0)
            j["key"] = "F" + std::to_string(d.Touche + 5);
        differences.push_back(std::move(j));
    }
    return {{"verdict", v.Identique() ? "same" : "differs"}, {"slot", v.Emplacement}, {"differences", differences}};
}

} // namespace

std::vector<std::string> LignesVerification(const Verification& v, Langue langue)
{
    // Picks the language's text and fills its placeholders in one step.
    const auto f = [langue](const TexteBilingue& t, std::initializer_list<ArgFormat> valeurs) {
        return Formate(t.Selon(langue), valeurs);
    };
    // The first four lines are always present, so ImprimeVerification always finds a title. A show
    // file never saved gets a placeholder instead of an empty name.
    std::vector<std::string> lignes{TitreRapport.Selon(langue), f(LigneDate, {Moment(v.Moment, langue)}),
                                    f(LigneSerie, {v.NumSerieConsole}),
                                    f(LigneFichier, {v.Fichier.empty() ? SansFichier.Selon(langue) : v.Fichier})};
    if (v.UnEmplacement) {
        lignes.push_back(f(LigneEmplacement, {v.UnEmplacement->Emplacement}));
        lignes.push_back(f(LigneVerdict, {v.UnEmplacement->Texte(langue)}));
        AjouteDifferences(lignes, *v.UnEmplacement, langue);
    }
    // The all-slots section lists each compared slot's verdict line, followed by its differences.
    if (v.Console) {
        lignes.push_back(LigneTous.Selon(langue));
        lignes.push_back(f(LigneVerdict, {v.Console->Texte(langue)}));
        for (const VerdictEmplacement& e : v.Console->Emplacements) {
            lignes.push_back(e.Texte(langue));
            AjouteDifferences(lignes, e, langue);
        }
    }
    if (v.Liste) {
        lignes.push_back(f(LigneListe, {v.Liste->Texte(langue)}));
        // The search list's findings go below it, indented like differences.
        for (const std::string& constat : v.Liste->Constats(langue))
            lignes.push_back("  " + constat);
    }
    return lignes;
}

bool ImprimeVerification(Impression::Canvas& c, const Verification& v, Langue langue)
{
    std::vector<std::string> lignes = LignesVerification(v, langue);
    // The first line is the title, printed as the page's heading.
    const std::string titre = lignes.front();
    // The title leaves the body so that it is not printed twice.
    lignes.erase(lignes.begin());
    // The job name adds the file when one is known, as the title, then " : ", then the file.
    const std::string travail = v.Fichier.empty() ? titre : titre + " : " + v.Fichier;
    return Impression::ImprimeLignes(c, travail, titre, lignes, langue);
}

std::string JsonVerification(const Verification& v)
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    // A single-slot result becomes the base object, so its verdict, slot and differences sit at
    // the top level.
    if (v.UnEmplacement)
        j = EnJson(*v.UnEmplacement);
    if (v.Console) {
        // When both parts are present, the all-slots verdict replaces the single slot's.
        j["verdict"] = v.Console->Identique() ? "same" : "differs";
        j["slots"] = v.Console->EmplacementsIdentiques();
        nlohmann::ordered_json compares = nlohmann::ordered_json::array();
        for (const VerdictEmplacement& e : v.Console->Emplacements)
            compares.push_back(EnJson(e));
        j["compared"] = std::move(compares);
    }
    // unsaved is true if either compared part was made against a modified document.
    const bool modifie = (v.UnEmplacement && v.UnEmplacement->DocumentModifie) || (v.Console && v.Console->DocumentModifie);
    j["unsaved"] = modifie;
    j["consoleSerial"] = v.NumSerieConsole;
    j["file"] = Cp1252VersUtf8(v.Fichier);
    if (v.Liste) {
        nlohmann::ordered_json absents = nlohmann::ordered_json::array();
        for (const auto& [nom, numero] : v.Liste->Absents)
            absents.push_back({{"name", Cp1252VersUtf8(nom)}, {"serial", numero}});
        nlohmann::ordered_json sansNumero = nlohmann::ordered_json::array();
        for (const std::string& nom : v.Liste->SansNumero)
            sansNumero.push_back(Cp1252VersUtf8(nom));
        // Complete decides the verdict; missing entries carry a name and a serial, and names
        // without a serial are listed apart.
        j["searchList"] = {{"verdict", v.Liste->Complet() ? "complete" : "incomplete"},
                           {"missing", std::move(absents)},
                           {"withoutSerial", std::move(sansNumero)}};
    }
    return j.dump();
}

} // namespace Zent
