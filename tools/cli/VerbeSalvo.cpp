// zentora-cli salvo SHOW.tir -o OUT.tir --first N --count N [--channel C]
//   [--manual OFFSET | --automatic] [--interval T] [--accel A] [--overwrite]
//   [--priority total|delay] [--lang fr|en]
// The salvo generator's fields set in the order a user of the dialog
// follows (first shot, count, type, channel, offset, interval, acceleration),
// then OK; the show goes to OUT.tir, its plan's presses kept on their shots. A value the dialog would refuse ends
// with its field and range (exit 1) instead of being kept silently, and so
// does an insertion the program cannot take, without writing anything.
#include "FeuLu.h"
#include "Options.h"
#include "Verbes.h"

#include "files/EcrivainProgramme.h"
#include "files/FichierPlan.h"
#include "model/texte/Cp1252.h"
#include "model/texte/Saisie.h"
#include "model/Temps.h"
#include "ui/core/dialogues/TGestionRafale.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace ZentCli {

namespace {

using namespace Zent;
using Champ = TGestionRafale::Champ;

// Prints the refusal in the chosen language with the option name and its accepted range, converted
// from Cp1252 to UTF-8. It returns SortieErreurs so callers can return its result directly.
int Refus(Langue langue, const char* champ, const std::string& plage)
{
    std::cerr << Cp1252VersUtf8(Formate(TexteBilingue{"zentora-cli : %s refusé, valeurs admises : %s",
                                                      "zentora-cli: %s refused, accepted: %s"}
                                            .Selon(langue),
                                        {champ, plage}))
              << '\n';
    return SortieErreurs;
}

// Both bounds are rounded to tenths and written with '.' as the decimal point, matching the
// separator the dialog is given below.
std::string Plage(double min, double max)
{
    return TexteDecimal(ArrondiDixieme(min), '.') + " .. " + TexteDecimal(ArrondiDixieme(max), '.');
}

// The same file under two spellings would be overwritten without meaning it.
bool MemeFichier(const std::string& a, const std::string& b)
{
    std::error_code e;
    // Identical strings return false, since the same path given twice is taken as meant. If
    // equivalent fails, for example because the output does not exist yet, it sets e and returns
    // false.
    return a != b && std::filesystem::equivalent(a, b, e);
}

} // namespace

int VerbeSalvo(const std::vector<std::string>& arguments)
{
    Options o = LitOptions(arguments,
                           {"-o", "--first", "--count", "--channel", "--manual", "--interval", "--accel", "--priority", "--lang"},
                           {"--automatic", "--overwrite"}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    const auto sortie = o.Valeur("-o");
    const auto premier = LitEntierSaisi(o.Valeur("--first").value_or(""));
    const auto nombre = LitEntierSaisi(o.Valeur("--count").value_or(""));
    const std::string priorite = o.Valeur("--priority").value_or("delay");
    // The result has three states: an empty outer value means the option was given but is not a
    // number (usage error), an empty inner value means the option is absent, and an inner value
    // holds the parsed number.
    const auto decimal = [&](const char* option) -> std::optional<std::optional<double>> {
        const auto v = o.Valeur(option);
        if (!v)
            return std::optional<double>();
        const auto x = LitNombreSaisi(*v);
        return x ? std::optional<std::optional<double>>(x) : std::nullopt;
    };
    const auto decalage = decimal("--manual"), intervalle = decimal("--interval"), acceleration = decimal("--accel");
    // An absent --channel gives -1, which leaves the dialog's channel as it is; a value that is
    // not an integer gives an empty value and leads to usage.
    const auto voie = o.Valeur("--channel") ? LitEntierSaisi(*o.Valeur("--channel")) : std::optional<long long>(-1);
    // --automatic together with --manual is a usage error.
    if (!o.Valide || !sortie || sortie->empty() || !premier || !nombre || !decalage || !intervalle || !acceleration ||
        !voie || (priorite != "total" && priorite != "delay") || (o.A("--automatic") && *decalage))
        return Usage();
    if (MemeFichier(o.Positionnels[0], *sortie)) {
        std::cerr << "zentora-cli: -o names the show itself under another name; give the same path twice to mean it\n";
        return SortieUsage;
    }
    if (const auto fin = ChargeFeu(o.Positionnels[0], lu))
        return *fin;

    // Through SetCible the dialog edits lu.Spectacle.Programme in place. Its modes are set before
    // any field value, in the dialog's own order.
    TGestionRafale r;
    r.SetLangue(lu.Langue);
    r.SetSeparateur('.');
    r.SetCible(&lu.Spectacle.Programme);
    r.SetGardeTempsSuivants(priorite == "total");
    r.SetInsertion(!o.A("--overwrite"));
    const auto& champ = [&](Champ c) { return r.Etat(c); };
    // The value is clamped into the setter's int32 range and then read back. A value beyond
    // NbTirMax is clamped to it, so the read-back differs and the value is refused; any adjustment
    // the dialog makes is refused the same way.
    if (r.SetPremierTir(static_cast<std::int32_t>(std::clamp<long long>(*premier, -1, NbTirMax))), r.PremierTir() != *premier)
        return Refus(lu.Langue, "--first", "0 .. " + std::to_string(champ(Champ::PremierTir).Max));
    // The count is clamped to 0..NbTirMax+1 so an out-of-range count can never read back equal to
    // itself.
    if (r.SetNbTirs(static_cast<std::int32_t>(std::clamp<long long>(*nombre, 0, NbTirMax + 1))), r.NbTirs() != *nombre)
        return Refus(lu.Langue, "--count", "2 .. " + std::to_string(champ(Champ::NbTirs).Max));
    if (o.A("--automatic") || *decalage) {
        // When the type is inactive, only --automatic is refused, because a manual first shot is
        // then the only type.
        if (!r.TypeActif() && o.A("--automatic"))
            return Refus(lu.Langue, "--automatic", "--manual (shot 0)");
        // Index 1 selects automatic, 0 manual.
        r.RadioGroupType1erTirClick(o.A("--automatic") ? 1 : 0);
    }
    if (*voie >= 0) {
        if (r.SetPremiereVoie(static_cast<std::int32_t>(std::min<long long>(*voie, NbVoieMax))), r.PremiereVoie() != *voie)
            return Refus(lu.Langue, "--channel", r.Etat(Champ::PremiereVoie).Actif ? "0 .. 599" : "0 (shot 0)");
    }
    if (*decalage) {
        // The bounds are taken from a copy of the working program at the first shot, before
        // SetDecalage changes anything.
        CQ52 travail;
        travail.Copie(r.CopieTravail());
        const auto i = static_cast<std::int32_t>(r.PremierTir());
        const double min = travail.GetRetardAbsoluMin(i), max = travail.GetRetardAbsoluMax(i);
        r.SetDecalage(**decalage);
        if (**decalage < min || **decalage > max)
            return Refus(lu.Langue, "--manual", Plage(min, max));
    }
    if (*intervalle) {
        r.SetTempsEntre2Tirs(**intervalle);
        // The dialog keeps tenths, so the input is rounded before being compared with what was
        // stored.
        if (ArrondiDixieme(**intervalle) != r.TempsEntre2Tirs())
            return Refus(lu.Langue, "--interval", Plage(RetardMinAuto, RetardMax));
    }
    if (*acceleration) {
        r.SetAcceleration(**acceleration);
        // The 0.001 tolerance absorbs floating-point rounding; with fewer than 3 shots the only
        // accepted value is 0.
        if (std::abs(ArrondiDixieme(**acceleration) - r.Acceleration()) > 0.001)
            return Refus(lu.Langue, "--accel", r.NbTirs() < 3 ? std::string("0 (2 shots)") : Plage(r.AccelMin(), r.AccelMax()));
    }
    // Ok performs the insertion; when it reports InsertionImpossible, nothing has been written.
    if (r.Ok() == TGestionRafale::IssueRafale::InsertionImpossible) {
        // Nothing is written: the user chooses --overwrite knowingly.
        std::cerr << Cp1252VersUtf8(r.TexteInsertionImpossible()) << ' '
                  << Cp1252VersUtf8(TexteBilingue{"--overwrite écrit la rafale par-dessus les tirs suivants.",
                                                  "--overwrite writes the burst over the following shots."}
                                        .Selon(lu.Langue))
                  << '\n';
        return SortieErreurs;
    }
    // The plan's presses are moved onto the shots' new numbers using the correspondence the dialog
    // wrote.
    RecalePlan(lu.Spectacle.Plan, lu.Spectacle.Programme, r.CorrespondanceEcrite());
    // The plan is written before the program; either failure reports errno against the output
    // path.
    if (!Fichier::EcritPlan(*sortie, lu.Spectacle.Plan, lu.Spectacle.Programme) ||
        !Fichier::EcritFichierProgramme(*sortie, lu.Spectacle, ',')) {
        std::cerr << "zentora-cli: " << *sortie << ": " << std::strerror(errno) << '\n';
        return SortieFichier;
    }
    return SortieSucces;
}

} // namespace ZentCli
