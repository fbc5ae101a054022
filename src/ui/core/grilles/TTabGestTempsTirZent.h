#pragma once

#include "model/CQ52.h"
#include "model/PlanFeu.h"
#include "ui/core/document/HistoriqueAnnulation.h"
#include "ui/core/document/NomsEtapes.h"
#include "model/ColonneTemps.h"
#include "ui/core/Dialogue.h"
#include "model/texte/Textes.h"
#include "ui/core/grilles/GrilleTexte.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zent {

// The time table: one row per shot, a column per ColonneTemps, an entry
// row after the last shot. Every edit goes through the model's operations;
// refused values are reported and the cell is repaired. Takes the undo
// points of its edits.
class TTabGestTempsTirZent : public GrilleTexte {
public:
    TTabGestTempsTirZent(Messages& messages, Sons& sons, char separateurDecimal);

    static constexpr int GetNumeroLigneDeTitre() { return 0; }
    static constexpr int GetNumeroLigneDonnee() { return 1; }

    void SetZentora(CQ52* modele);
    // The history of the show that holds the program; without one the
    // table keeps no undo.
    void SetHistorique(HistoriqueAnnulation* historique) { Historique = historique; }
    // The plan whose presses follow the shots when rows are inserted,
    // deleted or change type; none: no plan to keep.
    void SetPlan(PlanSpectacle* plan) { Plan = plan; }
    CQ52* GetZentora() const { return Modele; }
    void SetLangue(Langue langue);
    Langue GetLangue() const { return LangueCourante; }
    void SetModeCreationVoie(int mode);
    TypeTypeDeTir GetModeCreationVoie() const { return ModeCreationVoie; }
    char SeparateurDecimal() const { return Separateur; }

    void ActulaiserAffichage();
    std::string SecondToString(double secondes) const;
    // Takes a pending edit over; the editor that held it is closed.
    bool ValidationDonnee();
    // Closes the cell editor and the type list, taking nothing.
    void FermeEditeur();
    // A click on a cell that takes no input (h:mm:ss,d): a pending edit is
    // taken, the editor closed, the row selected; typed keys then go nowhere.
    void ClicLigne(int col, int lig);
    // Escape in the cell editor: the pending text is dropped, the row shows the model again.
    void AnnuleSaisie();
    void InsertLigneApresSelect();
    void SupprLigneSelect();
    // `choix`: the document's choices of now in, those the step gives back out.
    void AnnuleDerniereAction(ChoixAnnulation* choix = nullptr);
    void RefaireDerniereAction(ChoixAnnulation* choix = nullptr);
    // Takes an undo step named `nom` before an edit; steps with the same
    // non-zero `fusion` key in a row are one (a drag).
    void ActiveMenuUndo(bool notifier, const NomEtape& nom = {}, int fusion = 0);
    CodeRetour ChangementRetardAbsolu(std::int32_t index, double temps, bool avecAnnulation);
    CodeRetour RegenAffichTirAutoEtSuiv(int ligne);
    void InitValeurLigneSansNumVoie(std::int32_t index);
    void TextTitreColone(std::vector<std::string>& textes) const;
    bool TextLigneDeTir(std::int32_t index, std::vector<std::string>& textes) const;
    void TextPourDefTailleColone(std::vector<std::string>& textes) const;
    // Each column's longest text over the shot rows (what a printed column must hold on one line).
    void TextPlusLongParColone(std::vector<std::string>& textes) const;
    std::string TextTypeTir(TypeTypeDeTir type) const;
    void CalculLargeurMaxDescription(int largeurClient);

    // The type drop-down over the type column.
    struct Liste {
        bool Visible = false;
        int Index = 0;
        std::array<std::string, 2> Items;
    };
    const Liste& ListeDeroulante() const { return ListeType; }
    // An item of the drop-down was chosen.
    void ChoixListeDeroulante(int item);

    bool SaisieEnCours() const { return Saisie; }
    bool AnnulationPossible() const { return Historique && Historique->AnnulationPossible(); }

    // Owner notifications: the change event, the undo notification (window
    // message 1000) and the selected row.
    std::function<void()> OnTableauChange;
    std::function<void()> OnAnnulation;
    std::function<void(int)> OnLigneSelectionnee;

    bool SelectCell(int col, int lig) override;
    void KeyPress(char& touche) override;
    void KeyDown(ToucheBas touche) override;
    std::string GetEditText(int col, int lig) override;
    void SetEditText(int col, int lig, const std::string& texte) override;
    void Exit() override;
    void Resize(int largeurClient) override;
    StyleCellule Style(int col, int lig) const override;
    // h:mm:ss,d is computed from the absolute time: Tab passes it by.
    bool CelluleAtteignable(int col, int lig) const override { return col != Rang(ColonneTemps::Hms) || lig < FixedRows; }

private:
    std::int32_t NbTirs() const { return static_cast<std::int32_t>(Modele->GetNbTirs()); }
    std::string Decimal(double valeur) const;
    void EcritLigne(std::int32_t index);
    void EcritTemps(int ligne);
    void AppliqueCourante(bool avecAnnulationDescription);
    void AppliqueVoie(int ligne);
    void AppliqueType(int ligne, int item);
    void AppliqueRetard(int ligne);
    void AppliqueRetardAbsolu(int ligne);
    void AppliqueDescription(int ligne, bool avecAnnulation);
    void SignaleResultatTemps(CodeRetour code, int ligne, int colonne, double saisi, const std::string& ancien);
    void Message(GenreMessage genre, const std::string& texte);
    void Change();
    void AjoutLigneEnFinDeTabSiNessecaire(int col, int lig);
    void ElargitColonnes();

    Messages& Msg;
    Sons& Sonore;
    char Separateur;
    CQ52* Modele = nullptr;
    Langue LangueCourante = Francais;
    TypeTypeDeTir ModeCreationVoie = TirManuel;
    bool Saisie = false;
    bool ToucheDecimale = true;
    Liste ListeType;
    HistoriqueAnnulation* Historique = nullptr;
    PlanSpectacle* Plan = nullptr;
    void RecalePlanSur(const CorrespondanceTirs& correspondance);
};

} // namespace Zent
