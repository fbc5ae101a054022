/*
 * Builds the grid sources the reports print: the time table, every shot's satellite outputs, the
 * press sheet, and the titles of one satellite's outputs. Each source holds the titles, a row
 * count N and a Ligne function that makes row j on demand. The time table and press sheet sources
 * also build every row once up front, to find each column's widest text. The time table and
 * satellite sources hold the program or show by reference, so they must not outlive it. The press
 * sheet source instead shares ownership of its own times object.
 */
#include "print/SourcesRapports.h"

#include "model/Temps.h"
#include "model/TempsFeu.h"
#include "model/texte/TexteColonneTemps.h"
#include "model/texte/TextesTableTemps.h"
#include "model/texte/TextesVues.h"

#include <memory>

namespace Zent::Impression {

namespace {

// The longer text, the first when both are as long.
const std::string& PlusLong(const std::string& a, const std::string& b) { return a.size() >= b.size() ? a : b; }

} // namespace

// When voieAffichee is set, it supplies the channel column's text for each shot, and
// TexteColonneTemps supplies every other column.
SourceGrille SourceTableauTemps(const CQ52& programme, Langue langue, char separateurDecimal,
                                const std::function<std::string(std::int32_t)>& voieAffichee)
{
    SourceGrille g;
    for (ColonneTemps c : ColonnesTemps)
        g.Entetes.push_back(TitreColonneTemps(c).Selon(langue));
    g.N = static_cast<int>(programme.GetNbTirs());
    // programme is captured by reference and voieAffichee by copy, so Ligne stays valid only while
    // the program lives.
    g.Ligne = [&programme, langue, separateurDecimal, voieAffichee](int j) {
        TypeListeTextColone textes;
        for (ColonneTemps c : ColonnesTemps)
            textes.push_back(c == ColonneTemps::Voie && voieAffichee
                                 ? voieAffichee(j)
                                 : TexteColonneTemps(programme, j, c, langue, separateurDecimal));
        return textes;
    };

    // The table's rows: the shots, then the entry row while the program has room.
    std::vector<TypeListeTextColone> lignes;
    for (int j = 0; j < g.N; ++j)
        lignes.push_back(g.Ligne(j));
    // The entry row exists only while another shot fits, and its shot number is the next free
    // index: with 5 shots it reads "5", after rows 0 to 4.
    if (g.N < NbTirMax) {
        TypeListeTextColone saisie;
        for (ColonneTemps c : ColonnesTemps) {
            switch (c) {
            case ColonneTemps::Tir:
                saisie.push_back(std::to_string(g.N));
                break;
            case ColonneTemps::Voie:
                saisie.emplace_back("??");
                break;
            case ColonneTemps::Type:
                saisie.push_back(TexteManuel.Selon(langue));
                break;
            case ColonneTemps::Retard:
            case ColonneTemps::RetardAbsolu:
                saisie.emplace_back("0");
                break;
            case ColonneTemps::Hms:
                saisie.push_back(SecondToString(0, separateurDecimal));
                break;
            case ColonneTemps::Description:
                saisie.emplace_back();
                break;
            }
        }
        lignes.push_back(std::move(saisie));
    }

    // The titles, the type column as wide as its longest type, the
    // h:mm:ss,d column as its longest time.
    g.TextesLargeur = g.Entetes;
    // The type column is sized to the longest of its title and the automatic and manual texts, so
    // it fits either type even when no row shows that type.
    std::string& type = g.TextesLargeur[Indice(ColonneTemps::Type)];
    type = PlusLong(PlusLong(type, TexteAutomatique.Selon(langue)), TexteManuel.Selon(langue));
    std::string& hms = g.TextesLargeur[Indice(ColonneTemps::Hms)];
    // The entry row's zero time is part of this scan, so even an empty program gets an h:mm:ss,d
    // width.
    for (const TypeListeTextColone& l : lignes)
        hms = PlusLong(hms, l[Indice(ColonneTemps::Hms)]);

    // For each column this keeps the longest text among all rows, the entry row included; the
    // strict comparison keeps the earlier row on a tie.
    g.TextesDonnees.assign(g.Entetes.size(), std::string());
    for (const TypeListeTextColone& l : lignes)
        for (std::size_t c = 0; c < l.size(); ++c)
            if (l[c].size() > g.TextesDonnees[c].size())
                g.TextesDonnees[c] = l[c];
    return g;
}

// Only the titles, N and Ligne are filled in; TextesLargeur and TextesDonnees stay empty.
SourceGrille SourceSortiesSatelites(const Spectacle& show, Langue langue)
{
    SourceGrille g;
    g.Entetes = {TitreTirSorties.Selon(langue), TitreVoieSorties.Selon(langue)};
    for (std::size_t s = 0; s < show.Satelites.Nombre(); ++s)
        g.Entetes.push_back(show.Satelites[s].GetNomSatelite());
    g.N = static_cast<int>(show.Programme.GetNbTirs());
    // show is captured by reference; each call reads the shot's channel and every satellite
    // afresh.
    g.Ligne = [&show](int j) {
        const std::int32_t voie = show.Programme.Tir(j).Voie;
        TypeListeTextColone textes{std::to_string(j), std::to_string(voie)};
        for (std::size_t s = 0; s < show.Satelites.Nombre(); ++s) {
            std::string sortie;
            // Outputs are scanned from the highest down and the scan stops at the first match, so
            // when outputs 3 and 17 both carry the channel the cell reads "17".
            for (std::uint32_t n = Sate::NbLigneSatelite; n-- > 0 && sortie.empty();)
                if (show.Satelites[s].GetVoieSortie(n) == voie)
                    sortie = std::to_string(n);
            textes.push_back(std::move(sortie));
        }
        return textes;
    };
    return g;
}

// Title 1 is the channel's; it is left out when avecVoie is false, so the later titles each shift
// left by one.
TypeListeTextColone EntetesSortiesSatelite(Langue langue, bool avecVoie)
{
    TypeListeTextColone titres;
    for (std::size_t c = 0; c < TitresSortiesSatelite.size(); ++c)
        if (c != 1 || avecVoie)
            titres.push_back(TitresSortiesSatelite[c].Selon(langue));
    return titres;
}

} // namespace Zent::Impression

namespace Zent::Impression {

namespace {

// Seven titles, in the order of the seven texts each press row returns.
constexpr TexteBilingue TitresAppuis[] = {
    {"Appui", "Press"},
    {"Heure prévue", "Planned time"},
    {"Depuis l'appui précédent", "Since the previous press"},
    {"Tir manuel", "Manual shot"},
    {"Premier départ", "First fires at"},
    {"Durée de la séquence", "Sequence length"},
    {"Prévu par", "Set by"},
};
constexpr TexteBilingue AppuiPlanifie{"le plan", "the plan"};
constexpr TexteBilingue AppuiParDefaut{"non planifié", "not planned"};
constexpr TexteBilingue Chevauchement{", chevauche le suivant", ", runs into the next"};

} // namespace

// The times are computed once from the show, and the lambda captures the shared pointer by value,
// so every copy of Ligne keeps them alive.
SourceFeuilleAppuis SourceAppuis(const Spectacle& show, Langue langue, char separateurDecimal)
{
    // The source outlives this call: it keeps its own copy of the times.
    const auto temps = std::make_shared<const TempsSpectacle>(show);
    SourceFeuilleAppuis source;
    source.Duree = SecondToString(temps->Duree(), separateurDecimal);
    SourceGrille& g = source.Grille;
    for (const TexteBilingue& titre : TitresAppuis)
        g.Entetes.push_back(titre.Selon(langue));
    // There is one row per sequence of the computed times.
    g.N = static_cast<int>(temps->Sequences().size());
    g.Ligne = [temps, langue, separateurDecimal](int k) {
        const auto& sequences = temps->Sequences();
        const SequenceTemps& s = sequences[static_cast<std::size_t>(k)];
        const auto heure = [separateurDecimal](double secondes) { return SecondToString(secondes, separateurDecimal); };
        std::string prevu = (s.Planifie ? AppuiPlanifie : AppuiParDefaut).Selon(langue);
        if (s.Chevauche)
            prevu += Chevauchement.Selon(langue);
        // For presses at 10 s and 25 s, row 1's third text is the time of 15 s; row 0 has no
        // previous press and shows "-" instead.
        return TypeListeTextColone{
            std::to_string(k),
            heure(s.Appui),
            k == 0 ? std::string("-") : heure(s.Appui - sequences[static_cast<std::size_t>(k - 1)].Appui),
            std::to_string(s.Premier),
            heure(temps->TempsTir(s.Premier)),
            heure(s.Fin - s.Appui),
            prevu,
        };
    };
    // Every row is built once here to find each column's widest text; on equal lengths PlusLong
    // keeps the text found first.
    g.TextesDonnees.assign(g.Entetes.size(), std::string());
    for (int k = 0; k < g.N; ++k) {
        const TypeListeTextColone ligne = g.Ligne(k);
        for (std::size_t c = 0; c < ligne.size(); ++c)
            g.TextesDonnees[c] = PlusLong(g.TextesDonnees[c], ligne[c]);
    }
    // Only the titles set the width texts; the data widths come from TextesDonnees.
    g.TextesLargeur = g.Entetes;
    return source;
}

} // namespace Zent::Impression
