/*
 * Keeps a column-major table of strings, column widths and a current cell, and tells attached
 * views of each change. Every mutator compares with the old value, and only on a real change does
 * it mark a pending flag (structure, a cell rectangle or the current cell) and call Publie. Publie
 * sends nothing while a Lot is alive or a round is already running; otherwise it loops until no
 * flag is left. With no observer, marking does nothing. The virtual hooks are empty defaults for
 * derived grids.
 */
#include "ui/core/grilles/GrilleTexte.h"

#include <algorithm>

namespace Zent {

namespace {
// Cellule returns this by reference for cells outside the grid, so it never has to build a string.
const std::string Vide;
}

// The counts start at zero so the two setters see a change and size the storage.
GrilleTexte::GrilleTexte(int colonnes, int lignes) : NbColonnes(0), NbLignes(0)
{
    SetColCount(colonnes);
    SetRowCount(lignes);
}

void GrilleTexte::SetColCount(int n)
{
    // Negative counts are treated as zero, so SetColCount(-3) on an empty grid changes nothing.
    if (std::max(n, 0) == NbColonnes)
        return;
    NbColonnes = std::max(n, 0);
    // Each new column gets NbLignes empty cells, so all columns keep the same length.
    Cellules.resize(static_cast<std::size_t>(NbColonnes));
    for (auto& colonne : Cellules)
        colonne.resize(static_cast<std::size_t>(NbLignes));
    // Only new columns take the width 64; existing widths are kept.
    Largeurs.resize(static_cast<std::size_t>(NbColonnes), 64);
    MarqueStructure();
}

void GrilleTexte::SetRowCount(int n)
{
    if (std::max(n, 0) == NbLignes)
        return;
    NbLignes = std::max(n, 0);
    for (auto& colonne : Cellules)
        colonne.resize(static_cast<std::size_t>(NbLignes));
    // The current row is pulled back inside the grid. Shrinking to 3 rows moves row 5 to row 2;
    // shrinking to 0 rows moves it to 0.
    if (LigCourante >= NbLignes) {
        LigCourante = std::max(NbLignes - 1, 0);
        MarqueCourante();
    }
    MarqueStructure();
}

const std::string& GrilleTexte::Cellule(int col, int lig) const
{
    // Reads out of range give the shared empty string instead of failing.
    if (col < 0 || col >= NbColonnes || lig < 0 || lig >= NbLignes)
        return Vide;
    return Cellules[static_cast<std::size_t>(col)][static_cast<std::size_t>(lig)];
}

void GrilleTexte::SetCellule(int col, int lig, std::string texte)
{
    if (col < 0 || col >= NbColonnes || lig < 0 || lig >= NbLignes)
        return;
    std::string& cellule = Cellules[static_cast<std::size_t>(col)][static_cast<std::size_t>(lig)];
    // Equal text is not stored again, so it publishes nothing.
    if (cellule != texte) {
        cellule = std::move(texte);
        MarqueCellule(col, lig);
    }
}

bool GrilleTexte::DeplaceVers(int col, int lig)
{
    // Fixed title rows and columns can never become current.
    if (col < FixedCols || col >= NbColonnes || lig < FixedRows || lig >= NbLignes)
        return false;
    if (!SelectCell(col, lig))
        return false;
    // The hook may have rebuilt the table: the target must still exist.
    if (lig >= NbLignes)
        return false;
    // The move goes through PlaceCourante, so an unchanged position publishes nothing, yet the
    // result is still true.
    PlaceCourante(col, lig);
    return true;
}

void GrilleTexte::PlaceCourante(int col, int lig)
{
    // The target is clamped into the grid; in an empty grid both coordinates end at 0.
    col = std::clamp(col, 0, std::max(NbColonnes - 1, 0));
    lig = std::clamp(lig, 0, std::max(NbLignes - 1, 0));
    if (col == ColCourante && lig == LigCourante)
        return;
    ColCourante = col;
    LigCourante = lig;
    MarqueCourante();
}

void GrilleTexte::SetLargeurColonne(int col, int largeur)
{
    if (col < 0 || col >= NbColonnes)
        return;
    if (Largeurs[static_cast<std::size_t>(col)] == largeur)
        return;
    Largeurs[static_cast<std::size_t>(col)] = largeur;
    MarqueStructure();
}

bool GrilleTexte::SelectCell(int, int) { return true; }
void GrilleTexte::KeyPress(char&) {}
void GrilleTexte::KeyDown(ToucheBas) {}
std::string GrilleTexte::GetEditText(int col, int lig) { return Cellule(col, lig); }
void GrilleTexte::SetEditText(int col, int lig, const std::string& texte) { SetCellule(col, lig, texte); }
void GrilleTexte::Exit() {}
void GrilleTexte::Click() {}
void GrilleTexte::Resize(int) {}
StyleCellule GrilleTexte::Style(int, int) const { return StyleCellule{}; }

void GrilleTexte::AjouteObservateur(ObservateurGrille& observateur)
{
    // Adding the same observer twice keeps one entry, so it is told once per round.
    if (std::find(Observateurs.begin(), Observateurs.end(), &observateur) == Observateurs.end())
        Observateurs.push_back(&observateur);
}

void GrilleTexte::RetireObservateur(ObservateurGrille& observateur)
{
    // Every entry for it is removed; removing an unknown observer does nothing.
    Observateurs.erase(std::remove(Observateurs.begin(), Observateurs.end(), &observateur), Observateurs.end());
}

GrilleTexte::Lot::Lot(GrilleTexte& grille) : Grille(grille) { ++Grille.Lots; }

GrilleTexte::Lot::~Lot()
{
    // Nested Lots count up. Only the destructor that brings the count back to zero publishes what
    // gathered meanwhile.
    if (--Grille.Lots == 0)
        Grille.Publie();
}

void GrilleTexte::MarqueCellule(int col, int lig)
{
    if (Observateurs.empty())
        return; // nobody looks: a document filled without a window costs nothing more
    // The first pending cell starts the rectangle, and later ones widen it to their bounding box:
    // (2,5) then (4,3) give columns 2-4 and rows 3-5, so untouched cells inside may be reported
    // too.
    if (!CellulesAttente) {
        ZoneAttente = {col, lig, col, lig};
        CellulesAttente = true;
    } else {
        ZoneAttente.Col0 = std::min(ZoneAttente.Col0, col);
        ZoneAttente.Lig0 = std::min(ZoneAttente.Lig0, lig);
        ZoneAttente.Col1 = std::max(ZoneAttente.Col1, col);
        ZoneAttente.Lig1 = std::max(ZoneAttente.Lig1, lig);
    }
    Publie();
}

void GrilleTexte::MarqueStructure()
{
    if (Observateurs.empty())
        return;
    StructureAttente = true;
    Publie();
}

void GrilleTexte::MarqueCourante()
{
    if (Observateurs.empty())
        return;
    CouranteAttente = true;
    Publie();
}

void GrilleTexte::Publie()
{
    // Changes made by an observer's answer are pushed after the current
    // round, never inside it.
    if (Lots > 0 || EnPublication)
        return;
    EnPublication = true;
    // Each pass snapshots the flags and the zone and clears them before calling out. Marks made by
    // observers during the pass then start another pass instead of being lost.
    while (StructureAttente || CellulesAttente || CouranteAttente) {
        const bool structure = StructureAttente;
        const bool cellules = CellulesAttente && !structure; // a new structure shows every cell
        const ZoneCellules zone = ZoneAttente;
        const bool courante = CouranteAttente;
        StructureAttente = CellulesAttente = CouranteAttente = false;
        // The list is copied so answers may add or remove observers while it is walked.
        const std::vector<ObservateurGrille*> observateurs = Observateurs;
        for (ObservateurGrille* o : observateurs) {
            // One removed by an earlier one's answer is told nothing more.
            if (std::find(Observateurs.begin(), Observateurs.end(), o) == Observateurs.end())
                continue;
            if (structure)
                o->StructureChangee();
            if (cellules)
                o->CellulesChangees(zone);
            if (courante)
                o->CouranteChangee();
        }
    }
    EnPublication = false;
}

} // namespace Zent
