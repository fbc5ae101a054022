/*
 * Reads and writes the show plan, a JSON file beside the program (its path plus ".plan") holding
 * the manual shots' press times, the gap, the music and the timeline view. Reading checks the
 * format name and version, then reads every field into a scratch plan that replaces the caller's
 * only when all of it is valid. The file also records the program's manual shots; when those no
 * longer match, the press times are dropped. An unreadable plan sets FichierAGarder, which makes
 * EcritPlan leave the existing file alone. Writing stores the music path relative to the program's
 * folder and goes through EcritFichierSur with the backup's plan name.
 */
#include "files/FichierPlan.h"

#include "files/CheminMusique.h"

#include "model/CQ52.h"
#include "model/texte/Cp1252.h"
#include "model/Temps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace Zent::Fichier {

namespace {

using Json = nlohmann::json;

constexpr const char* Format = "zentora-plan";
// Plan files are small; anything larger is not one.
constexpr std::size_t TailleMax = 4 * 1024 * 1024;

// Soixantaines is written "groups"; any other mode is written "satellites".
const char* NomCouloirs(ModeCouloirs mode)
{
    return mode == ModeCouloirs::Soixantaines ? "groups" : "satellites";
}

// A present key must hold a finite number. On NaN or infinity the value is already overwritten,
// but the false return makes every caller treat the plan as unreadable.
bool Nombre(const Json& j, const char* cle, double& valeur)
{
    const auto it = j.find(cle);
    if (it == j.end())
        return true; // absent: the default stays
    if (!it->is_number())
        return false;
    valeur = it->get<double>();
    return std::isfinite(valeur);
}

bool LitMusique(const Json& j, MusiquePlan& musique)
{
    if (!j.is_object())
        return false;
    if (const auto it = j.find("file"); it != j.end()) {
        if (!it->is_string())
            return false;
        musique.Chemin = it->get<std::string>();
    }
    // Looked up after "file" whatever the keys' order in the text, so the flag decodes the path
    // just read; a path that does not decode makes the plan unreadable.
    if (const auto it = j.find("fileEscaped"); it != j.end()) {
        if (!it->is_boolean())
            return false;
        if (it->get<bool>()) {
            auto octets = DesechappeChemin(musique.Chemin);
            if (!octets)
                return false;
            musique.Chemin = std::move(*octets);
        }
    }
    if (!Nombre(j, "offset", musique.Decalage))
        return false;
    if (const auto it = j.find("beats"); it != j.end()) {
        if (!it->is_array())
            return false;
        for (const Json& b : *it) {
            if (!b.is_number() || !std::isfinite(b.get<double>()))
                return false;
            musique.Battements.push_back(b.get<double>());
        }
        // The timeline finds marks by binary search: a file edited by hand may not list them in order.
        std::sort(musique.Battements.begin(), musique.Battements.end());
    }
    return true;
}

bool LitVue(const Json& j, VuePlan& vue)
{
    if (!j.is_object() || !Nombre(j, "zoom", vue.Zoom) || !Nombre(j, "scroll", vue.Defilement))
        return false;
    // A negative zoom or scroll is refused, and "lanes" must be one of the two names NomCouloirs
    // writes.
    if (vue.Zoom < 0.0 || vue.Defilement < 0.0)
        return false;
    if (const auto it = j.find("lanes"); it != j.end()) {
        if (*it == NomCouloirs(ModeCouloirs::Satelites))
            vue.Couloirs = ModeCouloirs::Satelites;
        else if (*it == NomCouloirs(ModeCouloirs::Soixantaines))
            vue.Couloirs = ModeCouloirs::Soixantaines;
        else
            return false;
    }
    return true;
}

// The presses as the file lists them, checked against the manual shots the
// file was written for: strictly increasing shots among them, shot 0 never.
bool LitAppuis(const Json& j, const std::vector<std::int32_t>& manuels, std::vector<AppuiPlan>& appuis)
{
    if (!j.is_array())
        return false;
    for (const Json& a : j) {
        if (!a.is_object())
            return false;
        const auto tir = a.find("shot");
        const auto temps = a.find("time");
        if (tir == a.end() || temps == a.end() || !tir->is_number_integer() || !temps->is_number())
            return false;
        const auto t = tir->get<std::int64_t>();
        const double secondes = temps->get<double>();
        // Accepted values are shots 1 to NbTirMax - 1 and times 0 to TempsAppuiMax; the time is
        // then rounded to a tenth. Example: manual shots [0, 3, 7] accept presses on 3 then 7, but
        // not 7 then 3, nor 3 twice.
        if (t <= 0 || t >= NbTirMax || !std::isfinite(secondes) || secondes < 0.0 ||
            secondes > PlanSpectacle::TempsAppuiMax)
            return false;
        const auto n = static_cast<std::int32_t>(t);
        if (!appuis.empty() && appuis.back().Tir >= n)
            return false;
        if (std::find(manuels.begin(), manuels.end(), n) == manuels.end())
            return false;
        appuis.push_back({n, ArrondiDixieme(secondes)});
    }
    return true;
}

bool LitTirsManuels(const Json& j, std::vector<std::int32_t>& manuels)
{
    if (!j.is_array())
        return false;
    for (const Json& m : j) {
        if (!m.is_number_integer())
            return false;
        const auto t = m.get<std::int64_t>();
        // Shot numbers must lie in 0 to NbTirMax - 1 and strictly increase, so a duplicate is
        // refused; an empty list is valid.
        if (t < 0 || t >= NbTirMax || (!manuels.empty() && manuels.back() >= t))
            return false;
        manuels.push_back(static_cast<std::int32_t>(t));
    }
    return true;
}

// Whether JSON can hold these bytes as a string (valid UTF-8).
bool TexteJson(const std::string& texte)
{
    // The library's default dump throws type_error on bytes that are not valid UTF-8, which is
    // what this tests.
    try {
        (void)Json(texte).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

bool Existe(const std::string& chemin)
{
    struct stat infos {};
    return ::stat(chemin.c_str(), &infos) == 0;
}

LecturePlan LitPlanJson(std::string_view texte, const CQ52& programme, PlanSpectacle& plan);

} // namespace

std::string NomFichierPlan(const std::string& cheminProgramme)
{
    // Example: "/d/show.prg" has its plan at "/d/show.prg.plan".
    return cheminProgramme + ".plan";
}

std::string TexteLecturePlan(LecturePlan lecture, const std::string& cheminProgramme, Langue langue)
{
    const std::string plan = NomFichierPlan(cheminProgramme);
    // Only the file name is shown; with no '/', npos + 1 is 0 and the whole path is kept. Absent
    // and Lu give an empty message.
    const std::string nom = Utf8VersCp1252(plan.substr(plan.find_last_of('/') + 1));
    switch (lecture) {
    case LecturePlan::Illisible:
        return Formate(TexteBilingue{"Le plan du spectacle \"%s\" n'a pas pu être lu : il est ignoré et ne sera "
                                     "pas remplacé tant que le plan n'est pas modifié.",
                                     "The show plan \"%s\" could not be read: it is ignored, and it is not "
                                     "replaced until the plan is changed."}
                           .Selon(langue),
                       {nom});
    case LecturePlan::AppuisAbandonnes:
        return Formate(TexteBilingue{"Les tirs manuels du programme ne sont plus ceux du plan du spectacle \"%s\" : "
                                     "ses heures d'appui sont abandonnées ; la musique et la vue sont conservées.",
                                     "The program's manual shots are no longer those of the show plan \"%s\": "
                                     "its press times are dropped; the music and the view are kept."}
                           .Selon(langue),
                       {nom});
    case LecturePlan::Absent:
    case LecturePlan::Lu:
        break;
    }
    return {};
}

LecturePlan LitPlanTexte(std::string_view texte, const CQ52& programme, PlanSpectacle& plan)
{
    const LecturePlan lecture = LitPlanJson(texte, programme, plan);
    // An unreadable plan is reset to the default and marked to keep, so the next save does not
    // overwrite a file the user may still repair.
    if (lecture == LecturePlan::Illisible) {
        plan = PlanSpectacle{};
        plan.FichierAGarder = true;
    }
    return lecture;
}

namespace {

LecturePlan LitPlanJson(std::string_view texte, const CQ52& programme, PlanSpectacle& plan)
{
    plan = PlanSpectacle{};
    // Parsed without exceptions: bad JSON comes back as a discarded value.
    const Json j = Json::parse(texte.begin(), texte.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return LecturePlan::Illisible;
    const auto format = j.find("format");
    const auto version = j.find("version");
    // Format and version must match exactly; any other version is unreadable rather than
    // converted.
    if (format == j.end() || *format != Format || version == j.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != PlanSpectacle::VersionFormat)
        return LecturePlan::Illisible;

    // Everything is read into a scratch plan: a file that fails anywhere
    // gives nothing of itself.
    PlanSpectacle lu;
    std::vector<std::int32_t> manuels;
    const auto tirs = j.find("manualShots");
    // manualShots is the one required key, because press times only mean something against it.
    if (tirs == j.end() || !LitTirsManuels(*tirs, manuels))
        return LecturePlan::Illisible;
    if (!Nombre(j, "gap", lu.Ecart) || lu.Ecart < 0.0 || lu.Ecart > PlanSpectacle::EcartMax)
        return LecturePlan::Illisible;
    // The gap must lie in 0 to EcartMax before it is rounded to a tenth.
    lu.Ecart = ArrondiDixieme(lu.Ecart);
    if (const auto it = j.find("presses"); it != j.end() && !LitAppuis(*it, manuels, lu.Appuis))
        return LecturePlan::Illisible;
    if (const auto it = j.find("music"); it != j.end() && !LitMusique(*it, lu.Musique))
        return LecturePlan::Illisible;
    if (const auto it = j.find("view"); it != j.end() && !LitVue(*it, lu.Vue))
        return LecturePlan::Illisible;

    plan = std::move(lu);
    // Example: a file written when shots 3 and 7 were manual, read while only 3 is manual, drops
    // all its presses, not just those of 7.
    if (manuels != TirsManuels(programme)) {
        // Never applied to other shots; the file keeps them until the user
        // changes the plan.
        const bool avaitAppuis = !plan.Appuis.empty();
        plan.AbandonneAppuis();
        // With no presses lost the file may be rewritten freely; with presses lost it is kept, and
        // the result tells the user.
        plan.FichierAGarder = avaitAppuis;
        return avaitAppuis ? LecturePlan::AppuisAbandonnes : LecturePlan::Lu;
    }
    return LecturePlan::Lu;
}

} // namespace

LecturePlan LitPlan(const std::string& cheminProgramme, const CQ52& programme, PlanSpectacle& plan)
{
    plan = PlanSpectacle{};
    std::ifstream flux(NomFichierPlan(cheminProgramme), std::ios::binary);
    // An open failure counts as Absent only when the file does not exist; a file that exists but
    // cannot be opened is kept untouched.
    if (!flux) {
        if (!Existe(NomFichierPlan(cheminProgramme)))
            return LecturePlan::Absent;
        plan.FichierAGarder = true;
        return LecturePlan::Illisible;
    }
    std::string texte;
    char tampon[65536];
    // The loop also takes the last partial chunk: read fails on it, but gcount gives its size.
    // Reading stops as soon as more than TailleMax bytes have come in.
    while (flux.read(tampon, sizeof tampon) || flux.gcount() > 0) {
        texte.append(tampon, static_cast<std::size_t>(flux.gcount()));
        if (texte.size() > TailleMax) {
            plan.FichierAGarder = true;
            return LecturePlan::Illisible;
        }
    }
    if (flux.bad()) {
        plan.FichierAGarder = true;
        return LecturePlan::Illisible;
    }
    const LecturePlan lecture = LitPlanTexte(texte, programme, plan);
    // The path is stored relative to the program's folder, and the plan in memory holds it
    // absolute.
    plan.Musique.Chemin = CheminMusiqueAbsolu(plan.Musique.Chemin, cheminProgramme);
    return lecture;
}

std::string TextePlan(const PlanSpectacle& plan, const CQ52& programme)
{
    Json j = Json::object();
    j["format"] = Format;
    j["version"] = PlanSpectacle::VersionFormat;
    // These are the program's current manual shots, not those read, so the next read checks the
    // presses against the shots they were saved for.
    j["manualShots"] = TirsManuels(programme);
    j["gap"] = plan.Ecart;
    Json appuis = Json::array();
    for (const AppuiPlan& a : plan.Appuis)
        appuis.push_back({{"shot", a.Tir}, {"time", a.Temps}});
    j["presses"] = std::move(appuis);
    j["music"] = {{"file", plan.Musique.Chemin}, {"offset", plan.Musique.Decalage}, {"beats", plan.Musique.Battements}};
    // A path that is not valid UTF-8 is escaped and flagged, and LitMusique decodes it back.
    if (!TexteJson(plan.Musique.Chemin)) {
        j["music"]["file"] = EchappeChemin(plan.Musique.Chemin);
        j["music"]["fileEscaped"] = true;
    }
    j["view"] = {{"zoom", plan.Vue.Zoom}, {"scroll", plan.Vue.Defilement}, {"lanes", NomCouloirs(plan.Vue.Couloirs)}};
    // A file name that is not UTF-8 must not stop the save.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool EcritPlan(const std::string& cheminProgramme, const PlanSpectacle& plan, const CQ52& programme,
               const AvantEtape& avant)
{
    const std::string chemin = NomFichierPlan(cheminProgramme);
    const std::string sauvegarde = NomFichierPlan(NomSauvegarde(cheminProgramme));
    // A plan marked to keep, with its file present, is reported as saved without writing anything.
    if (plan.FichierAGarder && Existe(chemin))
        return true;
    if (plan.ParDefaut()) {
        // The previous plan goes with the previous program, the backup.
        if (!Existe(chemin))
            return true;
        // Example: "/d/show.prg.plan" becomes "/d/show.Bak.plan", next to the program's backup
        // "/d/show.Bak"; a default plan writes no file.
        return ::rename(chemin.c_str(), sauvegarde.c_str()) == 0;
    }
    // On disk the music is named from the show's folder.
    PlanSpectacle ecrit = plan;
    ecrit.Musique.Chemin = CheminMusiqueRelatif(plan.Musique.Chemin, cheminProgramme);
    return EcritFichierSur(chemin, TextePlan(ecrit, programme), sauvegarde, avant);
}

} // namespace Zent::Fichier
