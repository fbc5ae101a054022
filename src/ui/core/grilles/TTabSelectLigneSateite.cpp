/*
 * Holds the state of the satellite output picker: a board where output n sits at column n %
 * ColonnesPlateau, row n / ColonnesPlateau, a cursor cell, the selected output and the free
 * outputs. The owner sets labels, selection and free list, then gets each choice (an output, none,
 * or the unchanged one on close) through OnSelectionLigne.
 */
#include "ui/core/grilles/TTabSelectLigneSateite.h"

#include <algorithm>

namespace Zent {

namespace {
// %03i pads shot and channel numbers to three digits.
constexpr TexteBilingue TexteTitre{"Sélection de la sortie du satellite", "Output selection of satellite"};
constexpr TexteBilingue TexteNom{"Satellite : %s", "Satellite : %s"};
constexpr TexteBilingue TexteTir{"Tir n°%03i", "Shot n°%03i"};
constexpr TexteBilingue TexteVoie{"Voie n°%03i", "Way n°%03i"};
constexpr TexteBilingue MenuAucune{"&Aucune sortie", "&No output"};
constexpr TexteBilingue MenuSelection{"&Sélection sortie n°%i", "&Output selection n°%i"};
constexpr TexteBilingue MenuFermer{"&Fermer", "&Close"};
constexpr TexteBilingue MenuAnnuler{"&Annuler", "&Undo"};

constexpr std::uint32_t Marine = 0x000080, Blanc = 0xFFFFFF, VertClair = 0x40FF40, Noir = 0x000000, Rouge = 0xFF0000;
} // namespace

void TTabSelectLigneSateite::SetLangue(Langue langue)
{
    if (LangueValide(langue))
        LangueCourante = langue;
}

void TTabSelectLigneSateite::SetNomSatelite(const std::string& nom) { NomSatelite = nom; }
void TTabSelectLigneSateite::SetNumeroTir(int numero) { NumeroTir = numero; }
void TTabSelectLigneSateite::SetNumeroVoie(int numero) { NumeroVoie = numero; }

bool TTabSelectLigneSateite::Selectionnable(int sortie) const
{
    // Negative outputs are never selectable; others only when in the free list.
    return sortie >= 0 && std::find(Libres.begin(), Libres.end(), static_cast<std::uint32_t>(sortie)) != Libres.end();
}

void TTabSelectLigneSateite::SetLigneSelectionnee(int sortie)
{
    // The same output again leaves the cursor where it is.
    if (sortie == Selection)
        return;
    Selection = sortie;
    if (sortie < 0) {
        PlaceCaseCourante(0, 0);
        return;
    }
    PlaceCaseCourante(sortie % ColonnesPlateau, sortie / ColonnesPlateau);
    // The taken output being edited joins the free list so it can be chosen again.
    if (!Selectionnable(sortie))
        Libres.push_back(static_cast<std::uint32_t>(sortie));
}

void TTabSelectLigneSateite::SetListeLigneLibre(const Sate::TypeListeLignes& libres)
{
    Libres = libres;
    // Either setter may run first; the current selection stays pickable.
    if (Selection >= 0 && !Selectionnable(Selection))
        Libres.push_back(static_cast<std::uint32_t>(Selection));
}

void TTabSelectLigneSateite::PlaceCaseCourante(int c, int r)
{
    CaseCol = std::clamp(c, 0, ColonnesPlateau - 1);
    CaseLig = std::clamp(r, 0, LignesPlateau - 1);
}

TTabSelectLigneSateite::Couleurs TTabSelectLigneSateite::CouleursCase(int c, int r) const
{
    const int sortie = SortieDeCase(c, r);
    // Navy marks the selected output only while the cursor is on it; free outputs are green, taken
    // ones red.
    if (sortie == Selection && c == CaseCol && r == CaseLig)
        return {Marine, Blanc};
    if (Selectionnable(sortie))
        return {VertClair, Noir};
    return {Rouge, Blanc};
}

void TTabSelectLigneSateite::Signale()
{
    if (OnSelectionLigne)
        OnSelectionLigne();
}

void TTabSelectLigneSateite::TableauClick()
{
    if (!Visible)
        return;
    const int sortie = SortieDeCase(CaseCol, CaseLig);
    if (!Selectionnable(sortie))
        return;
    Selection = sortie;
    Signale();
}

void TTabSelectLigneSateite::PopUpAucuneLigneClick()
{
    // -1 makes the owner unbind the channel from this satellite.
    Selection = -1;
    Signale();
}

// Closing reports the unchanged selection, which the owner applies again.
void TTabSelectLigneSateite::PopUpFermerClick() { Signale(); }

TTabSelectLigneSateite::Menu TTabSelectLigneSateite::ItemsMenu() const
{
    const Langue l = LangueCourante;
    // With nothing selected the selection item is empty and its flag false.
    return {MenuAucune.Selon(l), Selection >= 0 ? Formate(MenuSelection.Selon(l), {Selection}) : std::string(),
            MenuFermer.Selon(l), MenuAnnuler.Selon(l), Selection >= 0};
}

TTabSelectLigneSateite::Libelles TTabSelectLigneSateite::Textes() const
{
    const Langue l = LangueCourante;
    return {TexteTitre.Selon(l), Formate(TexteNom.Selon(l), {NomSatelite}), Formate(TexteTir.Selon(l), {NumeroTir}),
            Formate(TexteVoie.Selon(l), {NumeroVoie})};
}

namespace {

// One axis: the picker (taille) beside the cell [debut, fin) in a client of
// size `client`; the two axes are placed independently.
int PlaceSurAxe(int debut, int fin, int client, int taille)
{
    const int apres = client - fin, avant = debut;
    int p = fin;
    if (taille > apres && taille < avant)
        p = debut - taille;
    // Fits on neither side but inside the client: centred on the cell when room allows, e.g. cell
    // [100, 120), client 200, size 150 give avant 100, apres 80, d 65, p 35; otherwise flush to 0
    // or to the far edge.
    if (taille > avant && taille > apres && taille < client) {
        const int d = (taille - (fin - debut)) / 2;
        if (d < avant && d < apres)
            p = debut - d;
        else if (d > avant)
            p = 0;
        else
            p = client - taille;
    }
    return p;
}

} // namespace

Position PlacementSelecteur(const Rectangle& cellule, int cw, int ch, int w, int h)
{
    return {PlaceSurAxe(cellule.Gauche, cellule.Droite, cw, w), PlaceSurAxe(cellule.Haut, cellule.Bas, ch, h)};
}

} // namespace Zent
