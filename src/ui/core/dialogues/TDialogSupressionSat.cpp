/*
 * Keeps the delete dialog's selection as an index into a satellite list it only points to. Index 0
 * is the leading no-selection item, and index i + 1 is the list's satellite i, in both the name
 * list and the serial number list. Every change of list, name or index ends in MiseAJourBouton,
 * which rewrites the chosen name from the index, so a name not found in the list is dropped.
 */
#include "ui/core/dialogues/TDialogSupressionSat.h"

#include "ui/core/document/TFenetreEnfant.h"

namespace Zent {

namespace {
constexpr TexteBilingue PasDeSelection{"Pas De Sélection", "No selection"};
}

void TDialogSupressionSat::SetLangue(Langue langue)
{
    if (LangueValide(langue))
        LangueCourante = langue;
}

void TDialogSupressionSat::SetListeSatelites(const Sate::TypeListeSatelites* liste)
{
    if (liste == Liste)
        return;
    Liste = liste;
    // A name missing from the new list falls back to index 0 and an empty name.
    SelectionneNom();
}

void TDialogSupressionSat::SetNomSateliteSelectionne(const std::string& nom)
{
    if (nom == NomChoisi)
        return;
    NomChoisi = nom;
    if (nom.empty())
        IndexCourant = 0;
    else if (Liste)
        SelectionneNom();
    MiseAJourBouton();
}

void TDialogSupressionSat::SelectionneNom()
{
    IndexCourant = 0;
    if (Liste)
        for (std::size_t i = 0; i < Liste->Nombre(); ++i)
            if ((*Liste)[i].GetNomSatelite() == NomChoisi) {
                // The first satellite with that name wins; the + 1 skips the no-selection item.
                IndexCourant = static_cast<int>(i) + 1;
                break;
            }
    MiseAJourBouton();
}

void TDialogSupressionSat::ComboBoxNomSateliteSelect(int index)
{
    const int n = Liste ? static_cast<int>(Liste->Nombre()) : 0;
    // A negative index or one past the list falls back to no selection; n itself selects the last
    // satellite.
    IndexCourant = index >= 0 && index <= n ? index : 0;
    MiseAJourBouton();
}

void TDialogSupressionSat::MiseAJourBouton()
{
    if (IndexCourant > 0 && Liste)
        NomChoisi = (*Liste)[static_cast<std::size_t>(IndexCourant - 1)].GetNomSatelite();
    else
        NomChoisi.clear();
}

std::vector<std::string> TDialogSupressionSat::ItemsNoms() const
{
    // Both lists start with the same no-selection item, so one index selects the same satellite in
    // either combo box.
    std::vector<std::string> items{PasDeSelection.Selon(LangueCourante)};
    if (Liste)
        for (std::size_t i = 0; i < Liste->Nombre(); ++i)
            items.push_back((*Liste)[i].GetNomSatelite());
    return items;
}

std::vector<std::string> TDialogSupressionSat::ItemsNumSerie() const
{
    std::vector<std::string> items{PasDeSelection.Selon(LangueCourante)};
    if (Liste)
        for (std::size_t i = 0; i < Liste->Nombre(); ++i)
            items.push_back(std::to_string((*Liste)[i].GetNumSerie()));
    return items;
}

TDialogSupressionSat::Textes TDialogSupressionSat::LesTextes() const
{
    const Langue l = LangueCourante;
    return {TexteBilingue{"Suppression d'un satellite", "Delete a satellite"}.Selon(l),
            TexteBilingue{"Nom du Satellite", "Name of satellite"}.Selon(l),
            TexteBilingue{"Numéro de Série", "Serial number"}.Selon(l), TexteBilingue{"Supprimer", "Delete"}.Selon(l),
            TexteBilingue{"Annuler", "Cancel"}.Selon(l)};
}

bool FluxSuppressionSatelite(TFenetreEnfant& document, TDialogSupressionSat& dialogue,
                             const std::function<bool(TDialogSupressionSat&)>& montre)
{
    dialogue.SetListeSatelites(&document.Satelites());
    dialogue.SetNomSateliteSelectionne(document.NomSateliteOngletCourant());
    if (!montre(dialogue))
        return false;
    // FormActivate follows whether or not the deletion succeeded; a cancelled dialog returns
    // before touching the document.
    const bool supprime = document.SuppressionSatelite(dialogue.GetNomSateliteSelectionne());
    document.FormActivate();
    return supprime;
}

} // namespace Zent
