/*
 * Builds the timeline's content once from the show, its timing and the check's problems, then
 * answers range queries for drawing and hit testing. The constructor fills per-shot arrays
 * (instant, manual flag, problem level and text, sequence), sorts each lane's marks by time then
 * shot, and precomputes the running maximum of sequence ends and whether presses are in order.
 * MarquesEntre and SequencesEntre binary search those sorted arrays, so they rely on that
 * construction order.
 */
#include "ui/core/ligne/DispositionLigne.h"

#include "ui/core/ligne/TextesLigne.h"

#include <algorithm>
#include <numeric>

namespace Zent::Ligne {

namespace {

// Ten lanes of 60 channels each in the Soixantaines mode, labelled from 0-59 up to 540-599.
constexpr int NbSoixantaines = 10;

// Keeps the worst level seen for a shot and appends each text on its own line; an index outside
// the arrays, including a negative one that wraps as size_t, is ignored.
void AjouteProbleme(std::vector<Gravite>& niveaux, std::vector<std::string>& textes, std::int32_t tir, Gravite niveau,
                    const std::string& texte)
{
    const auto i = static_cast<std::size_t>(tir);
    if (i >= niveaux.size())
        return;
    niveaux[i] = std::max(niveaux[i], niveau);
    if (!textes[i].empty())
        textes[i] += '\n';
    textes[i] += texte;
}

} // namespace

DispositionLigne::DispositionLigne(const Spectacle& show, const TempsSpectacle& temps, const std::vector<ProblemeTir>& problemes,
                                   ModeCouloirs mode, Langue langue)
    : ListeSequences(temps.Sequences()), DureeTotale(temps.Duree())
{
    const CQ52& programme = show.Programme;
    // The shot count is the smaller of the program's and the timing's counts, never below zero, so
    // lookups stay in range for both: a program of 12 shots with timing for 10 gives 10.
    const auto n = static_cast<std::size_t>(std::max(0, std::min<std::int32_t>(static_cast<std::int32_t>(programme.GetNbTirs()), temps.NbTirs())));
    Instants.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        Instants[i] = temps.TempsTir(static_cast<std::int32_t>(i));
    Manuels.resize(n);
    Niveaux.assign(n, Gravite::Aucune);
    Textes.assign(n, {});
    for (std::size_t i = 0; i < n; ++i)
        Manuels[i] = programme.Tir(static_cast<std::int32_t>(i)).Manuel ? 1 : 0;

    const auto& satelites = show.Satelites;
    if (mode == ModeCouloirs::Satelites) {
        for (std::size_t s = 0; s < satelites.Nombre(); ++s)
            ListeCouloirs.push_back({satelites[s].GetNomSatelite(), {}});
        // The extra last lane takes the shots whose channel no satellite outputs; the loop below
        // reaches it through back().
        ListeCouloirs.push_back({CouloirSansSatelite.Selon(langue), {}});
    } else {
        for (int g = 0; g < NbSoixantaines; ++g)
            ListeCouloirs.push_back({Formate(CouloirSoixantaine.Selon(langue), {60 * g, 60 * g + 59}), {}});
    }

    for (std::size_t i = 0; i < n; ++i) {
        const auto tir = static_cast<std::int32_t>(i);
        const std::int32_t voie = programme.Tir(tir).Voie;
        const Marque marque{tir, Instants[i], voie, Manuels[i] != 0};
        if (mode == ModeCouloirs::Soixantaines) {
            // Channel 125 gives 125 / 60 = 2, the third lane; the clamp puts negative channels in
            // lane 0 and channels past 599 in lane 9.
            ListeCouloirs[static_cast<std::size_t>(std::clamp(voie / 60, 0, NbSoixantaines - 1))].Marques.push_back(marque);
            continue;
        }
        // A shot whose channel several satellites output appears in each of their lanes; only when
        // none does it go to the last lane.
        bool porte = false;
        for (std::size_t s = 0; s < satelites.Nombre(); ++s)
            if (satelites[s].RechSortieDeLaVoie(voie) >= 0) {
                ListeCouloirs[s].Marques.push_back(marque);
                porte = true;
            }
        if (!porte)
            ListeCouloirs.back().Marques.push_back(marque);
    }
    // Time then shot index is the order MarquesEntre's binary search needs, and ties on time keep
    // a repeatable order.
    for (auto& couloir : ListeCouloirs)
        std::sort(couloir.Marques.begin(), couloir.Marques.end(),
                  [](const Marque& a, const Marque& b) { return a.Instant < b.Instant || (a.Instant == b.Instant && a.Tir < b.Tir); });

    // Problems on shots outside [0, n) are dropped by AjouteProbleme.
    for (const auto& p : problemes)
        AjouteProbleme(Niveaux, Textes, p.Tir, p.Niveau, p.Texte);

    // Shots in no sequence keep sequence 0; where ranges overlap, the later sequence wins.
    SequenceDesTirs.assign(n, 0);
    for (std::size_t k = 0; k < ListeSequences.size(); ++k) {
        const auto& s = ListeSequences[k];
        for (std::int32_t t = s.Premier; t <= s.Dernier && static_cast<std::size_t>(t) < n; ++t)
            SequenceDesTirs[static_cast<std::size_t>(t)] = k;
        // An overlapping sequence is flagged as a warning on its last shot, the text naming its
        // first shot.
        if (s.Chevauche)
            AjouteProbleme(Niveaux, Textes, s.Dernier, Gravite::Avertissement, Formate(TexteChevauchement.Selon(langue), {s.Premier}));
    }
    // FinMaxJusqua never decreases even when ends do: ends 5, 20, 8 give 5, 20, 20, which
    // SequencesEntre can binary search.
    FinMaxJusqua.resize(ListeSequences.size());
    double finMax = 0;
    for (std::size_t k = 0; k < ListeSequences.size(); ++k)
        FinMaxJusqua[k] = finMax = std::max(finMax, ListeSequences[k].Fin);

    // A plan may put a press before the one of an earlier shot: the bars
    // are then all looked at.
    AppuisOrdonnes = std::is_sorted(ListeSequences.begin(), ListeSequences.end(),
                                    [](const SequenceTemps& a, const SequenceTemps& b) { return a.Appui < b.Appui; });

    // Shot indices stably sorted by instant, so equal instants keep index order.
    ParTemps.resize(n);
    std::iota(ParTemps.begin(), ParTemps.end(), 0);
    std::stable_sort(ParTemps.begin(), ParTemps.end(),
                     [this](std::int32_t a, std::int32_t b) { return Instant(a) < Instant(b); });
    // The total length reaches at least the latest shot, even past the timing's own length.
    for (double t : Instants)
        DureeTotale = std::max(DureeTotale, t);
}

// Out-of-range shots, negative ones included, read as having no problem.
Gravite DispositionLigne::NiveauProbleme(std::int32_t tir) const
{
    const auto i = static_cast<std::size_t>(tir);
    return i < Niveaux.size() ? Niveaux[i] : Gravite::Aucune;
}

std::string DispositionLigne::TexteProbleme(std::int32_t tir) const
{
    const auto i = static_cast<std::size_t>(tir);
    return i < Textes.size() ? Textes[i] : std::string();
}

// The lane index is not checked. lower_bound finds the first mark at or after t0, upper_bound from
// there the first after t1; an empty span when t1 precedes t0.
std::span<const Marque> DispositionLigne::MarquesEntre(std::size_t couloir, double t0, double t1) const
{
    const auto& m = ListeCouloirs[couloir].Marques;
    const auto debut = std::lower_bound(m.begin(), m.end(), t0, [](const Marque& a, double t) { return a.Instant < t; });
    const auto fin = std::upper_bound(debut, m.end(), t1, [](double t, const Marque& a) { return t < a.Instant; });
    return {debut, fin};
}

std::pair<std::size_t, std::size_t> DispositionLigne::SequencesEntre(double t0, double t1) const
{
    // With presses out of order the whole list is returned for the caller to test each bar.
    if (!AppuisOrdonnes)
        return {0, ListeSequences.size()};
    // Sequences before debut all end before t0, since even their running maximum end is below it.
    const auto debut = static_cast<std::size_t>(
        std::lower_bound(FinMaxJusqua.begin(), FinMaxJusqua.end(), t0) - FinMaxJusqua.begin());
    // fin is one past the last sequence pressed at or before t1.
    const auto fin = static_cast<std::size_t>(
        std::upper_bound(ListeSequences.begin(), ListeSequences.end(), t1,
                         [](double t, const SequenceTemps& s) { return t < s.Appui; }) - ListeSequences.begin());
    // The max keeps the range from inverting, giving an empty one when no bar can meet [t0, t1].
    return {debut, std::max(debut, fin)};
}

} // namespace Zent::Ligne
