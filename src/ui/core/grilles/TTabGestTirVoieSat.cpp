/*
 * Fills the outputs grid from a program and a satellite list: column 0 holds each shot's number,
 * column 1 its channel, and each further column, titled with a satellite's name, the output of
 * that satellite carrying the row's channel. Opening a satellite cell shows the embedded picker
 * beside it. The picker's callback applies the chosen output to the satellite, refreshes every row
 * sharing the channel and notifies the owner. Channels are read back from column 1's text, so the
 * numbering must be written before the satellite columns are filled.
 */
#include "ui/core/grilles/TTabGestTirVoieSat.h"

#include "model/texte/Saisie.h"
#include "model/texte/TextesVues.h"

#include <algorithm>

namespace Zent {

// The grid starts with three columns and two rows, the first row and first two columns fixed; (2,
// 1) is the first satellite cell of the first shot.
TTabGestTirVoieSat::TTabGestTirVoieSat(Sons& sons) : GrilleTexte(3, 2), Sonore(sons)
{
    FixedRows = 1;
    FixedCols = 2;
    GestTitreTablTirVoieSatLang();
    NumerotationLigTirEtVoie();
    Picker.SetLangue(LangueCourante);
    Picker.OnSelectionLigne = [this] { VoieSateliteSelectionnee(); };
    PlaceCourante(2, 1);
}

void TTabGestTirVoieSat::SetLangue(Langue langue)
{
    // An invalid language or the one already set changes nothing; otherwise the picker and the
    // headers follow.
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    Picker.SetLangue(langue);
    GestTitreTablTirVoieSatLang();
}

void TTabGestTirVoieSat::GestTitreTablTirVoieSatLang()
{
    SetCellule(0, 0, TitreTirSorties.Selon(LangueCourante));
    SetCellule(1, 0, TitreVoieSorties.Selon(LangueCourante));
    // Each fixed column is sized to its header text plus 5, so a language change resizes them.
    SetLargeurColonne(0, LargeurTexte(Cellule(0, 0)) + 5);
    SetLargeurColonne(1, LargeurTexte(Cellule(1, 0)) + 5);
}

void TTabGestTirVoieSat::SetZentora(CQ52* programme)
{
    // The same program again is not renumbered; the satellite columns are not refilled here.
    if (programme == Programme)
        return;
    Programme = programme;
    NumerotationLigTirEtVoie();
}

void TTabGestTirVoieSat::NumerotationLigTirEtVoie()
{
    const Lot lot(*this);
    // Without a program one row remains, showing shot 0 on channel 0; with one, row r shows shot r
    // - 1 and its channel, e.g. 5 shots give 6 rows.
    const int n = Programme ? static_cast<int>(Programme->GetNbTirs()) : 1;
    SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r) {
        SetCellule(0, r, std::to_string(r - 1));
        SetCellule(1, r, std::to_string(Programme ? Programme->Tir(r - 1).Voie : r - 1));
    }
}

void TTabGestTirVoieSat::SetListeSatelites(Sate::TypeListeSatelites* liste)
{
    if (liste == Liste)
        return;
    Liste = liste;
    GestionAffichageSatelite();
}

int TTabGestTirVoieSat::VoieDeLigne(int lig) const
{
    // Unreadable channel text gives -1, which lies outside 0..NbVoieMax and so takes the scanning
    // branch in GestionAffichageSatelite.
    return static_cast<int>(LitEntierSaisi(Cellule(1, lig)).value_or(-1));
}

void TTabGestTirVoieSat::GestionAffichageSatelite()
{
    const Lot lot(*this);
    // Renumbering first puts the current channels in column 1, since every satellite cell is
    // derived from that text.
    NumerotationLigTirEtVoie();
    if (Liste && !Liste->EstVide()) {
        // Two fixed columns plus one per satellite, e.g. 3 satellites give 5 columns.
        const int colonnes = static_cast<int>(Liste->Nombre()) + 2;
        if (colonnes != GetColCount())
            SetColCount(colonnes);
        // Each row's channel is read once, and each satellite's outputs are
        // indexed by channel: a show's rows times its satellites, not times
        // their 60 outputs too.
        std::vector<int> voies(static_cast<std::size_t>(GetRowCount()), -1);
        for (int r = 1; r < GetRowCount(); ++r)
            voies[static_cast<std::size_t>(r)] = VoieDeLigne(r);
        std::vector<std::string> numeros;
        for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n)
            numeros.push_back(std::to_string(n));
        std::vector<int> sortieDeVoie(static_cast<std::size_t>(NbVoieMax));
        for (std::size_t s = 0; s < Liste->Nombre(); ++s) {
            const int c = static_cast<int>(s) + 2;
            const Sate::CQ31& sat = (*Liste)[s];
            SetCellule(c, 0, sat.GetNomSatelite());
            // The last output carrying a channel is the one shown.
            std::fill(sortieDeVoie.begin(), sortieDeVoie.end(), -1);
            for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n)
                if (const std::int32_t v = sat.GetVoieSortie(n); v >= 0 && v < NbVoieMax)
                    sortieDeVoie[static_cast<std::size_t>(v)] = static_cast<int>(n);
            for (int r = 1; r < GetRowCount(); ++r) {
                const int voie = voies[static_cast<std::size_t>(r)];
                int sortie = -1;
                if (voie >= 0 && voie < NbVoieMax) {
                    sortie = sortieDeVoie[static_cast<std::size_t>(voie)];
                } else {
                    // A channel no output can carry still matches an output holding the same number.
                    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n)
                        if (sat.GetVoieSortie(n) == voie)
                            sortie = static_cast<int>(n);
                }
                // A channel no output carries leaves the cell empty.
                SetCellule(c, r, sortie < 0 ? std::string() : numeros[static_cast<std::size_t>(sortie)]);
            }
        }
        // A deleted satellite may have held the current column.
        if (Col() < 2 || Col() >= GetColCount() || Row() < 1 || Row() >= GetRowCount())
            PlaceCourante(std::clamp(Col(), 2, GetColCount() - 1), std::clamp(Row(), 1, GetRowCount() - 1));
    } else if (GetColCount() > 3) {
        // With no list or an empty one, the grid falls back to its three starting columns.
        SetColCount(3);
    }
}

bool TTabGestTirVoieSat::RechNomSatDansListe(const std::string& nom, Sate::CQ31*& satelite) const
{
    // The satellite is found by its column's header text.
    satelite = Liste ? Liste->RechSatelite(nom) : nullptr;
    // The list lookup refuses an empty name; a header never is one here.
    return satelite != nullptr;
}

bool TTabGestTirVoieSat::IsCelulleSelectionnable(int col, int lig) const
{
    // Only satellite cells below the header row are selectable; the shot and channel columns never
    // are.
    return lig >= 1 && lig < GetRowCount() && col >= 2 && col < GetColCount();
}

int TTabGestTirVoieSat::EextraitLigneCellule(int col, int lig) const
{
    // -2 marks a cell outside the satellite area, -1 one with no usable output number (empty,
    // unreadable, negative or not below NbLigneSatelite).
    if (!IsCelulleSelectionnable(col, lig))
        return -2;
    const auto n = LitEntierSaisi(Cellule(col, lig));
    return n && *n >= 0 && *n < static_cast<long long>(Sate::NbLigneSatelite) ? static_cast<int>(*n) : -1;
}

void TTabGestTirVoieSat::GestionVisuTabSelSat(int col, int lig)
{
    // A picker already open is closed without applying its choice.
    if (Picker.Visible) {
        Picker.Visible = false;
        MarqueCourante();
    }
    Sate::CQ31* sat = nullptr;
    if (!IsCelulleSelectionnable(col, lig) || !RechNomSatDansListe(Cellule(col, 0), sat))
        return;
    Picker.SetNomSatelite(sat->GetNomSatelite());
    Picker.SetNumeroTir(static_cast<int>(LitEntierSaisi(Cellule(0, lig)).value_or(0)));
    Picker.SetNumeroVoie(VoieDeLigne(lig));
    // Without a geometry callback the cell is taken as a default rectangle.
    const Rectangle cellule = RectangleCellule ? RectangleCellule(col, lig) : Rectangle{};
    const Position p = PlacementSelecteur(cellule, LargeurClient, HauteurClient, TTabSelectLigneSateite::Largeur,
                                          TTabSelectLigneSateite::Hauteur);
    Picker.Gauche = p.Gauche;
    Picker.Haut = p.Haut;
    // The current output is selected before the free list is given, so SetListeLigneLibre keeps it
    // pickable although it is taken.
    Picker.SetLigneSelectionnee(EextraitLigneCellule(col, lig));
    Sate::TypeListeLignes libres;
    sat->ListeSortiesLibres(libres);
    Picker.SetListeLigneLibre(libres);
    Picker.Visible = true;
    MarqueCourante();
}

void TTabGestTirVoieSat::ValidationValeurCellule(int col, int lig)
{
    Sate::CQ31* sat = nullptr;
    if (!IsCelulleSelectionnable(col, lig) || !RechNomSatDansListe(Cellule(col, 0), sat))
        return;
    const int voie = VoieDeLigne(lig);
    // The output that carried the channel is freed first, so choosing a new output moves the
    // channel instead of adding a second binding; a negative choice only unbinds.
    const int ancienne = sat->RechSortieDeLaVoie(voie);
    if (ancienne >= 0)
        sat->SetVoieSortie(static_cast<std::uint32_t>(ancienne), -1);
    const int sortie = Picker.GetLigneSelectionnee();
    if (sortie >= 0)
        sat->SetVoieSortie(static_cast<std::uint32_t>(sortie), voie);
    // Other shots on the same channel show the same output, so all their rows are rewritten.
    ActualisleAffichageTabLigneDeLaVoie(voie, sortie, col);
}

void TTabGestTirVoieSat::ActualisleAffichageTabLigneDeLaVoie(int voie, int sortie, int col)
{
    for (int r = 1; r < GetRowCount(); ++r)
        if (VoieDeLigne(r) == voie)
            SetCellule(col, r, sortie < 0 ? std::string() : std::to_string(sortie));
}

void TTabGestTirVoieSat::FinDeChoix()
{
    Picker.Visible = false;
    // OnChange fires even when the applied choice is the unchanged one.
    EditorMode = false;
    MarqueCourante();
    if (OnChange)
        OnChange();
}

void TTabGestTirVoieSat::VoieSateliteSelectionnee()
{
    ValidationValeurCellule(Col(), Row());
    FinDeChoix();
}

void TTabGestTirVoieSat::TabVisuLigSatOnExit()
{
    // Leaving the grid with the picker open applies its current selection instead of dropping it.
    if (Picker.Visible)
        VoieSateliteSelectionnee();
}

void TTabGestTirVoieSat::ValidationDonnee() { TabVisuLigSatOnExit(); }

int TTabGestTirVoieSat::TextPourLeTireDesColones(std::vector<std::string>& textes) const
{
    textes.clear();
    for (int c = 0; c < GetColCount(); ++c)
        textes.push_back(Cellule(c, 0));
    return GetColCount();
}

int TTabGestTirVoieSat::ListTexteUnTir(std::int32_t tir, std::vector<std::string>& textes) const
{
    textes.clear();
    // Shot index tir sits on row tir + 1, below the header.
    for (int c = 0; c < GetColCount(); ++c)
        textes.push_back(Cellule(c, tir + 1));
    return GetColCount();
}

bool TTabGestTirVoieSat::SelectCell(int col, int lig)
{
    // Nothing is selectable until both a program and a non-empty satellite list are set.
    return IsCelulleSelectionnable(col, lig) && Programme && Liste && !Liste->EstVide();
}

void TTabGestTirVoieSat::KeyPress(char& touche)
{
    // On a non-satellite cell the key is cleared, so it falls to the warning branch.
    if (!IsCelulleSelectionnable(Col(), Row()))
        touche = 0;
    if (touche == ToucheTab) {
        // Tab stops at the last column; it does not wrap.
        if (Col() < GetColCount() - 1)
            DeplaceVers(Col() + 1, Row());
    } else if (touche == ToucheEntree) {
        // Enter toggles: the first press opens the picker through GetEditText, the second moves
        // down a row (not past the last) and leaves editor mode without applying a choice.
        if (EditorMode) {
            if (Row() < GetRowCount() - 1)
                DeplaceVers(Col(), Row() + 1);
            EditorMode = false;
            MarqueCourante();
        } else {
            EditorMode = true;
            GetEditText(Col(), Row());
        }
    } else {
        Sonore.Joue(Son::Avertissement);
    }
    touche = 0; // every key is consumed here
}

std::string TTabGestTirVoieSat::GetEditText(int col, int lig)
{
    // Asking for the edit text opens the picker over the cell.
    GestionVisuTabSelSat(col, lig);
    return Cellule(col, lig);
}

void TTabGestTirVoieSat::Click()
{
    // A grid click commits the picker's choice only outside editor mode.
    if (Picker.Visible && !EditorMode) {
        ValidationValeurCellule(Col(), Row());
        FinDeChoix();
    }
}

} // namespace Zent
