/*
 * Shows one satellite's outputs as a text grid: a title row, then one row per output with its
 * number, the channel it carries and its description. SetSatelite and ActualiseAffichageDonnee
 * rebuild the rows from the model. Only column 2 is edited: GetEditText raises the Edition flag,
 * and ValideValeurSaisie, reached from cursor moves and Enter or arrow keys, writes that cell back
 * to the model once and then calls OnChange. AnnuleSaisie drops the flag and refills the grid from
 * the model.
 */
#include "ui/core/grilles/TTableauLigneSatelite.h"

#include "model/texte/TextesVues.h"

namespace Zent {

namespace {
// One row per output, plus the title row.
constexpr int Lignes = static_cast<int>(Sate::NbLigneSatelite) + 1;
} // namespace

TTableauLigneSatelite::TTableauLigneSatelite() : GrilleTexte(3, 2)
{
    // The title row and the first two columns (output number and channel) are fixed.
    FixedRows = 1;
    FixedCols = 2;
    InitTitreLangueTableau();
}

void TTableauLigneSatelite::SetLangue(Langue langue)
{
    // An invalid language or the current one changes nothing, so the titles are not rewritten
    // needlessly.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    InitTitreLangueTableau();
}

void TTableauLigneSatelite::InitTitreLangueTableau()
{
    for (int c = 0; c < 3; ++c)
        SetCellule(c, 0, TitresSortiesSatelite[static_cast<std::size_t>(c)].Selon(LangueCourante));
}

void TTableauLigneSatelite::SetSatelite(Sate::CQ31* satelite)
{
    const Lot lot(*this);
    // Only a different satellite clears the grid and drops a pending edit; the same pointer just
    // refreshes the values.
    if (satelite != Satelite) {
        Satelite = satelite;
        Edition = false;
        VideTableau();
        InitTitreLangueTableau();
        InitialisationLigneSatelite();
    }
    ActualiseAffichageDonnee();
}

void TTableauLigneSatelite::VideTableau()
{
    SetRowCount(1);
    SetColCount(3);
}

void TTableauLigneSatelite::InitialisationLigneSatelite()
{
    if (!Satelite) {
        VideTableau();
        return;
    }
    SetRowCount(Lignes);
    for (int r = 1; r < Lignes; ++r)
        SetCellule(0, r, std::to_string(r - 1));
    // Keeps the cursor in the description column and off the title row: row 0 becomes 1.
    PlaceCourante(2, std::max(Row(), 1));
}

void TTableauLigneSatelite::ActualiseAffichageDonnee()
{
    const Lot lot(*this);
    if (!Satelite) {
        VideTableau();
        return;
    }
    // A grid emptied earlier while there was no satellite is rebuilt before the value rows are
    // written.
    if (GetRowCount() != Lignes)
        InitialisationLigneSatelite();
    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
        const int r = static_cast<int>(n) + 1;
        const std::int32_t voie = Satelite->GetVoieSortie(n);
        // A negative channel means the output carries none, and it shows as an empty cell.
        SetCellule(1, r, voie < 0 ? std::string() : std::to_string(voie));
        SetCellule(2, r, Satelite->GetDescriptionSortie(n));
    }
    PlaceCourante(2, std::max(Row(), 1));
}

void TTableauLigneSatelite::CalculLargeurMaxDescription(int largeurClient)
{
    const int total = LargeurColonne(0) + LargeurColonne(1) + LargeurColonne(2);
    // The description column takes the spare width. With columns of 40, 60 and 200 in a client 400
    // wide, it grows by 99 to 299; a client no wider than the total leaves the widths as they are.
    if (total < largeurClient)
        SetLargeurColonne(2, LargeurColonne(2) + largeurClient - total - 1);
}

void TTableauLigneSatelite::ValideValeurSaisie(int col, int lig)
{
    // This runs only after GetEditText started an edit. Clearing the flag first means a second
    // call (a key, then a cell change) writes nothing.
    if (!Edition)
        return;
    Edition = false;
    if (lig < 0 || lig >= GetRowCount() || col < 0 || col >= GetColCount())
        return;
    // Only a description row reaches the model, at output lig - 1; OnChange still fires for any
    // validated cell in range.
    if (col == 2 && lig >= 1 && Satelite)
        Satelite->SetDescriptionSortie(static_cast<std::uint32_t>(lig - 1), Cellule(2, lig));
    if (OnChange)
        OnChange();
}

void TTableauLigneSatelite::AnnuleSaisie()
{
    Edition = false;
    ActualiseAffichageDonnee();
}

void TTableauLigneSatelite::TextPourLeTireDesColones(std::vector<std::string>& textes, bool avecVoies) const
{
    textes.clear();
    // With avecVoies false, the channel title (column 1) is left out.
    for (int c = 0; c < GetColCount(); ++c)
        if (c != 1 || avecVoies)
            textes.push_back(Cellule(c, 0));
}

bool TTableauLigneSatelite::SelectCell(int col, int lig)
{
    // Leaving a cell validates it first; only description cells of value rows can be selected.
    ValideValeurSaisie(Col(), Row());
    return col == 2 && lig >= 1;
}

void TTableauLigneSatelite::KeyPress(char& touche)
{
    // Enter while editing validates, then moves down one row, except on the last row.
    if (touche == ToucheEntree && EditorMode && Row() < GetRowCount() - 1) {
        ValideValeurSaisie(Col(), Row());
        DeplaceVers(Col(), Row() + 1);
    }
}

void TTableauLigneSatelite::KeyDown(ToucheBas touche)
{
    if (touche == ToucheBas::Entree || touche == ToucheBas::Haut || touche == ToucheBas::Bas)
        ValideValeurSaisie(Col(), Row());
}

std::string TTableauLigneSatelite::GetEditText(int col, int lig)
{
    // Marks that an edit has begun, so the next validation writes back.
    Edition = true;
    return Cellule(col, lig);
}

void TTableauLigneSatelite::Resize(int largeurClient) { CalculLargeurMaxDescription(largeurClient); }

StyleCellule TTableauLigneSatelite::Style(int col, int) const
{
    StyleCellule style;
    // Descriptions align left with an indent of 10; the other columns keep the default style.
    if (col == 2) {
        style.Aligne = Alignement::Gauche;
        style.RetraitGauche = 10;
    }
    return style;
}

} // namespace Zent
