/*
 * Builds the print-type dialog's title, group caption and one item text per satellite report, in
 * the current language. Item k is the text of Impression::RapportsSatelite[k], so the items keep
 * that table's order. The constructor fills the texts in French, and SetLangue rebuilds them only
 * for a valid language other than the current one.
 */
#include "ui/core/dialogues/TDialogChoixTypeImpression.h"

namespace Zent {

namespace {

// The item that offers a satellite's report.
constexpr TexteBilingue ItemRapport(Impression::Rapport rapport)
{
    using Impression::Rapport;
    switch (rapport) {
    case Rapport::SortiesSatelite:
        return {"Tableau des sorties avec description", "Board of outputs with description"};
    case Rapport::SortiesEtVoiesSatelite:
        return {"Tableau des sorties avec description et voies", "Board of outputs with description and ways"};
    case Rapport::AffectationSatelite:
        return {"Vue affectation des voies", "Ways addressed view"};
    case Rapport::TableauTemps:
    case Rapport::SortiesSatelites:
    case Rapport::Appuis:
        break; // not a satellite's: never offered here
    }
    // Reached only through the break above, so those reports get an empty text in both languages.
    return {"", ""};
}

} // namespace

void TDialogChoixTypeImpression::SetLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    AppliqueTextes();
}

void TDialogChoixTypeImpression::AppliqueTextes()
{
    LeTitre = TexteBilingue{"Type d'impression", "Printing mode"}.Selon(LangueCourante);
    LeGroupe = TexteBilingue{"Choix Du type d'impression", "Printing mode select"}.Selon(LangueCourante);
    for (std::size_t k = 0; k < LesItems.size(); ++k)
        LesItems[k] = ItemRapport(Impression::RapportsSatelite[k]).Selon(LangueCourante);
}

} // namespace Zent
