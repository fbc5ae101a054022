#pragma once

namespace Zent {

// Cells (col0, lig0) to (col1, lig1), both corners included, in grid
// coordinates (title row and column included).
struct ZoneCellules {
    int Col0 = 0, Lig0 = 0, Col1 = 0, Lig1 = 0;
};

// What a view of a grid is told when the grid's logic changes it. Pushed
// once per run of changes (see GrilleTexte::Lot), structure first, then
// cells, then the current cell.
class ObservateurGrille {
public:
    // The texts or looks of these cells changed.
    virtual void CellulesChangees(const ZoneCellules& zone) = 0;
    // Rows or columns came or went, or column widths changed; any cell may
    // have changed with them.
    virtual void StructureChangee() = 0;
    // The current cell moved, or the logic opened or closed its editor or
    // one of its pop-ups (type list, output picker).
    virtual void CouranteChangee() = 0;

protected:
    ~ObservateurGrille() = default;
};

} // namespace Zent
