#pragma once

#include "model/CQ52.h"
#include "ui/core/Dialogue.h"
#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"
#include "model/TypeListeSatelites.h"
#include "files/Csv.h"
#include "files/Verification.h"
#include "print/Canvas.h"
#include "print/Rapport.h"
#include "ui/core/document/HistoriqueAnnulation.h"
#include "ui/core/document/ObservateurFeu.h"
#include "ui/core/ligne/HorlogeLecture.h"
#include "ui/core/ligne/MusiqueDocument.h"
#include "ui/core/dialogues/TGestionRafale.h"
#include "ui/core/grilles/TTabGestTempsTirZent.h"
#include "ui/core/grilles/TTabGestTirVoieSat.h"
#include "ui/core/grilles/TTableauLigneSatelite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

namespace Fichier {
struct CompteRenduChargement;
struct Recuperation;
} // namespace Fichier

class TFenetreEnfant;

// Main-window commands whose state a document decides.
enum class CommandeDocument { Annuler, Refaire, SupprimerTir, InsererTir, SupprimerSatelite, ProgrammerSatelite, Enregistrer };
// Answer of a closing document (first parameter of window message 1026).
enum class ReponseFermeture { Fermer = 0, Enregistrer = 1, Annuler = 2 };
enum class SensFleche { Haut, Bas, Aucun };
enum class VueOnglet { TableTemps, Affectation, Satelite };

// What a document needs of the main window around it.
class HoteDocument {
public:
    virtual ~HoteDocument() = default;
    virtual void ActiveCommande(CommandeDocument, bool) {}
    // Must reach the main window queued, after the close handling returns.
    virtual void NotifieFermeture(TFenetreEnfant&, ReponseFermeture) {}
    // Shows the verification lists of the document, modally.
    virtual void AfficheListeVerification(TFenetreEnfant&) {}
    // The document became modified, or saved: its title shows it.
    virtual void ModificationChange(TFenetreEnfant&) {}
    // The tips of Undo and Redo, naming the steps they would take.
    virtual void NommeAnnulation(const std::string& /*annuler*/, const std::string& /*refaire*/) {}
    // The show was edited: it now differs from what was loaded or saved.
    virtual void DocumentChange(TFenetreEnfant&) {}
};

inline constexpr std::size_t LongueurVoieSecoursMax = 3;

// Texts of the document window's controls in one language.
struct TextesFenetreEnfant {
    std::string LabelTitre, HintTitre, LabelVersion, HintVersion, LabelNumSerie, HintNumSerie, TitreSecours;
    std::array<std::string, 4> LabelsSecours, HintsSecours;
    std::string CaptionModeCreation;
    std::array<std::string, 2> ItemsModeCreation;
    std::string CaptionPriorite, HintPriorite;
    std::array<std::string, 2> ItemsPriorite;
    std::string OngletTemps, OngletSorties;
};

// The logic of one open firing program: it owns the show (header texts,
// program, satellites), its undo history, the time table and the satellite
// grids, the backup fields, the tabs, the file name and the modified flag.
class TFenetreEnfant {
public:
    TFenetreEnfant(Messages& messages, Sons& sons, char separateurDecimal, HoteDocument* hote = nullptr);

    Langue GetLangue() const { return LangueCourante; }
    void AppliqueLangue(Langue langue);
    static TextesFenetreEnfant Textes(Langue langue);

    Spectacle& GetSpectacle() { return Show; }
    CQ52& Modele() { return Programme; }
    Sate::TypeListeSatelites& Satelites() { return ListeSatelites; }
    TTabGestTempsTirZent& TableTemps() { return Table; }
    // Created with the first satellite and kept for the life of the window.
    TTabGestTirVoieSat* GrilleAffectation() { return Affectation.get(); }
    TTableauLigneSatelite& TableSortiesSatelite() { return TableSatelite; }

    // Header fields
    const std::string& Titre() const { return ChampTitre; }
    const std::string& Version() const { return ChampVersion; }
    const std::string& NumeroSerie() const { return ChampNumSerie; }
    void StringTitreChange(const std::string& texte);
    void VersionChange(const std::string& texte);
    void NumeroSerieChange(const std::string& texte);
    void NumeroSerieKeyPress(char& touche);

    // Backup fields F5 to F8 (index 0 to 3)
    const std::string& TexteSecours(int k) const { return ChampsSecours[static_cast<std::size_t>(k)].Texte; }
    int PositionFleches(int k) const { return ChampsSecours[static_cast<std::size_t>(k)].Position; }
    void SecoursChange(int k, const std::string& texte);
    void LabelEditVoieSecourKeyPress(char& touche);
    void LabelEditVoieSecourChange();
    // Arrow step proposing position p; false when refused. On success the
    // arrows stand at PositionFleches(k).
    bool UpDownVoieSecourChangingEx(int k, int p, SensFleche sens);

    // Choices
    int ModeCreation() const { return ItemModeCreation; }
    int Priorite() const { return ItemPriorite; }
    void RadioGroupModeCreationClick(int item);
    void RadioGroupPrioriteClick(int item);

    // Tabs
    const std::vector<std::string>& Onglets() const { return ListeOnglets; }
    int OngletCourant() const { return IndexOnglet; }
    void TabControlTableauChange(int index);
    void AfficheOnglet();
    VueOnglet Vue() const { return VueCourante; }
    Sate::CQ31* SateliteAffiche() const { return SateliteVue; }
    int TypeOngletCourant() const;

    // File, caption, modified flag
    const std::string& NomFichier() const { return CheminFichier; }
    void SetNomFichier(const std::string& nom) { CheminFichier = nom; }
    const std::string& Caption() const { return Titrefenetre; }
    void SetCaption(const std::string& caption) { Titrefenetre = caption; }
    bool FichierModifie() const { return Modifie; }
    void TableauOnChange();
    // The plan was edited (after its undo point): modified, and its views told.
    void PlanModifie();
    bool EcritureFichier();
    bool LectureFichier(const std::string& chemin);
    // The same from any byte stream (the fuzzer feeds it directly).
    bool LectureFlux(std::istream& flux);
    // The show and its plan as a recovery copy keeps them (the music path
    // made absolute), with the file they belong to.
    Fichier::Recuperation CopieRecuperation() const;
    // Takes a recovery copy over: the show is modified and still names the
    // user's file, which nothing replaces until Save. False when it does not load.
    bool LectureRecuperation(const Fichier::Recuperation& copie);
    // Edits since the document was made, counted (a load or a save is not one).
    std::uint64_t NombreChangements() const { return Changements; }

    // Verification
    void VerificationProgramme();
    void AfficheVerification();
    const std::vector<std::string>& ListeErreurs() const { return Erreurs; }
    const std::vector<std::string>& ListeAvertissements() const { return Avertissements; }

    // Satellites
    CodeRetour ControleNouveauSatelite(const std::string& nom, std::uint32_t numSerie, int soixantaine) const;
    CodeRetour AjoutSatelite(const std::string& nom, std::uint32_t numSerie, int soixantaine);
    bool SuppressionSatelite(const std::string& nom);
    bool SuppressionSatPossible() const;
    std::string NomSateliteOngletCourant() const;
    Sate::CQ31* RechSatelite(const std::string& nom) const { return ListeSatelites.RechSatelite(nom); }

    // Undo and redo: 1 when undo is possible, else 2 when redo is, else 0.
    int EtatAnnulation() const;
    // An undo step named `nom`, with the choices of now; `copie` takes the
    // show's snapshot (otherwise the time table just took it).
    // Points with the same non-zero `fusion` key in a row make one step (a
    // drag); CloreFusion ends it.
    void PrendEtatAnnulation(bool copie, const NomEtape& nom = {}, int fusion = 0);
    void CloreFusion() { Historique.CloreFusion(); }
    const HistoriqueAnnulation& GetHistorique() const { return Historique; }
    // Insert and Remove shot of the menu: on the time tab only.
    void InsereTir();
    void SupprimeTir();
    void Annuler();
    void Refaire();

    // Views of the whole show; an observer must outlive its registration.
    void AjouteObservateur(ObservateurSpectacle& observateur);
    void RetireObservateur(ObservateurSpectacle& observateur);
    // The show's playback, set by the window that plays it (none without one).
    HorlogeLecture* Lecture() const { return Lecteur; }
    void SetLecture(HorlogeLecture* lecture) { Lecteur = lecture; }
    // The program or the plan was changed outside the table (the rehearsal's
    // tapping): the table shows it again, the show is modified, views are told.
    void ChangementHorsTable();

    // The show's music. Each change is one undo step ("musique"/"music")
    // and marks the show modified; the file is read on a worker thread,
    // its end taken over by Musique().Sonde() on the window's thread, a
    // file that gives no sound said once. `cheminAbsolu`: the file's bytes.
    void ChoisitMusique(const std::string& cheminAbsolu);
    void RetireMusique();
    // Music time at show time 0, seconds (kept to the millisecond):
    // ErrRetardHorsLimites when not finite or past a day either way.
    CodeRetour SetDecalageMusique(double decalage);
    Ligne::MusiqueDocument& Musique() { return Son; }
    const Ligne::MusiqueDocument& Musique() const { return Son; }

    // Window events
    void ValidationSaisies();
    void Rafraichit();
    // The salvo command: an undo point first, the generator over the
    // program from the selected row's shot (the entry row is the append
    // position) with the document's priority, `montre` runs the dialog (true
    // on OK), then the redisplay whatever the user chose.
    void Rafale(TGestionRafale& rafale, const std::function<bool()>& montre);
    // The report the selected tab prints; none on a satellite's tab, whose
    // report the user chooses among Impression::RapportsSatelite.
    std::optional<Impression::Rapport> RapportOnglet() const;
    // The selected tab's report, item `choixSatelite` of that choice on a satellite's tab.
    Impression::Rapport RapportOnglet(int choixSatelite) const;
    // Prints a report of the show (a satellite's, of the selected tab's
    // satellite); a failure aborts the job and says "Erreur d'impression".
    bool Imprimer(Impression::Canvas& canvas, int copies, Impression::Rapport rapport);
    bool Imprimer(Impression::Canvas& canvas, int copies, int choixSatelite)
    {
        return Imprimer(canvas, copies, RapportOnglet(choixSatelite));
    }
    // False, with a message, when `chemin` is the show's own file: an export
    // never replaces the show.
    bool ExportPossibleVers(const std::string& chemin);
    // The report as a PDF on a canvas writing `chemin`; a file that cannot
    // be written, or stays empty, is told.
    bool ExporterPdf(Impression::Canvas& canvas, const std::string& chemin, Impression::Rapport rapport);
    bool ExporterPdf(Impression::Canvas& canvas, const std::string& chemin, int choixSatelite)
    {
        return ExporterPdf(canvas, chemin, RapportOnglet(choixSatelite));
    }
    // The shot table for a spreadsheet, with that decimal mark.
    std::string TexteCsv(char decimal);
    // A new document takes an imported show; the refused rows, the remarks
    // and the replaced characters are listed in one box.
    void PrendImportCsv(const Spectacle& show, const Fichier::ImportCsv& rapport);
    int IndexTirSelectionne() const { return Table.Row() - 1; }
    void FormActivate();
    void FormDeactivate() { ValidationSaisies(); }
    void FormHide() { ValidationSaisies(); }
    // Takes pending input over, but leaves an open output picker: it waits
    // for a click, Escape or a focus change, not for the pointer passing by.
    void FormMouseMove();
    ReponseFermeture FormClose();

private:
    struct ChampSecours {
        std::string Texte;
        bool Modifie = false;
        int Position = 0;
    };
    void Commande(CommandeDocument commande, bool active);
    void MiseAJourCommandesAnnulation();
    // The tips of Undo and Redo to the host: the steps' names, or none.
    void DitNomsAnnulation(bool nommes);
    // Undo and redo: the choices given back, the fields rewritten, the commands updated.
    void RemetEtat(ChoixAnnulation choix);
    ChoixAnnulation ChoixCourants() const { return {ItemModeCreation == 0, ItemPriorite == 0}; }
    enum ChangementSpectacle : unsigned { ChangeTemps = 1, ChangeSatelites = 2, ChangePlan = 4 };
    void Notifie(unsigned changements);
    void NotifieTirCourant(int tir);
    // The music the plan names is the one loaded, or being loaded.
    void SuitMusique();
    void FinMusique();
    void ChangeMusique(const MusiquePlan& musique);
    void EcritChampSecours(int k);
    void PriseEnCompteSecours();
    void AjouteOngletSorties();
    void Erreur(const std::string& texte);
    void SetModifie(bool modifie);
    bool AppliqueLecture(const Fichier::CompteRenduChargement& compteRendu);
    // What the time table shows, for verification.
    Fichier::TexteAffiche TexteAfficheTable() const;

    Messages& Msg;
    Sons& Sonore;
    char Separateur;
    HoteDocument* Hote;
    Langue LangueCourante = Francais;

    Spectacle Show;
    HistoriqueAnnulation Historique{Show};
    CQ52& Programme = Show.Programme;
    Sate::TypeListeSatelites& ListeSatelites = Show.Satelites;
    std::string& ChampTitre = Show.Titre;
    std::string& ChampVersion = Show.Version;
    std::string& ChampNumSerie = Show.NumeroSerie;
    std::array<ChampSecours, 4> ChampsSecours;
    std::vector<std::string> ListeOnglets;
    int IndexOnglet = 0;
    VueOnglet VueCourante = VueOnglet::TableTemps;
    Sate::CQ31* SateliteVue = nullptr;
    TTabGestTempsTirZent Table;
    TTableauLigneSatelite TableSatelite;
    std::unique_ptr<TTabGestTirVoieSat> Affectation;
    int ItemModeCreation = 0;
    int ItemPriorite = 0;

    std::string CheminFichier;
    std::string Titrefenetre;
    bool Modifie = false;
    // A load sets the modified flag without being an edit.
    bool EnChargement = false;
    std::uint64_t Changements = 0;
    // The user's file as it was when loaded or saved.
    std::int64_t TailleDisque = -1, DateDisque = 0;
    std::vector<ObservateurSpectacle*> Observateurs;
    HorlogeLecture* Lecteur = nullptr;
    Ligne::MusiqueDocument Son;
    std::vector<std::string> Erreurs, Avertissements;
};

} // namespace Zent
