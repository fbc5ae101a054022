#pragma once

#include "ui/core/Dialogue.h"
#include "model/texte/Textes.h"
#include "ui/core/appareils/PreparationTransfert.h"
#include "ui/core/appareils/TConfPort.h"
#include "ui/core/dialogues/TDialogAjoutSatelite.h"
#include "ui/core/dialogues/TDialogSupressionSat.h"
#include "ui/core/dialogues/TGestionRafale.h"
#include "ui/core/document/CopiesRecuperation.h"
#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/principal/RacineApplication.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace Zent {

// Every command of the main window, as actions of its menus and tool bar.
enum class Action {
    Nouveau, Ouvrir, Enregistrer, EnregistrerSous, Fermer, ConfigImprimante, Imprimer, Apercu, ExportPdf,
    ImprimerAppuis, ExportAppuis, ExportLigne, ExportCsv, ImportCsv, Quitter,
    Annuler, Refaire, Couper, Copier, Coller, SupprimerTir, InsererTir, Rafale, AjoutSatelite, SuppressionSatelite,
    ConfigurationPort, CodeSecret, Transfert, Verification, ListesSatelites, ProgrammerSatelite, ComparerSatelite,
    ComparerConsole, LireConsole,
    Mosaique, Cascade, Reorganiser, Guide, APropos,
    ChoisirMusique, DecalageMusique, RetirerMusique, DetecterBattements, NbActions
};
inline constexpr std::size_t NbActions = static_cast<std::size_t>(Action::NbActions);

// Texts of one action in one language: its caption, the short hint shown
// over it and the long one shown in the status line.
struct TexteAction {
    std::string Caption, Bulle, Statut;
};

// A menu of the menu bar: its name, caption and items; SeparateurMenu
// stands for a separator line. The language menu lists the languages itself.
struct MenuPrincipal {
    const char* Nom;
    TexteBilingue Caption;
    std::vector<Action> Items;
};
inline constexpr Action SeparateurMenu = Action::NbActions;

// What the main window's logic needs of the frame that shows it.
class CadrePrincipal {
public:
    virtual ~CadrePrincipal() = default;
    virtual void ActiveAction(Action action, bool active) = 0;
    // The action's tool tip and status tip become `bulle` (its caption stays).
    virtual void BulleAction(Action /*action*/, const std::string& /*bulle*/) {}
    virtual void ActiveMenuEdition(bool active) = 0;
    // Every text of the frame again, for the logic's language.
    virtual void AppliqueTextes() = 0;
    virtual void CocheLangue(Langue langue) = 0;

    // A new document window with that caption, shown maximised; the logic
    // is its host.
    virtual TFenetreEnfant& CreeDocument(const std::string& caption) = 0;
    // Open documents in creation order, without those already closed.
    virtual std::vector<TFenetreEnfant*> DocumentsOuverts() const = 0;
    virtual TFenetreEnfant* DocumentCourant() const = 0;
    // Asks the document to close (its close protocol runs).
    virtual void FermeDocument(TFenetreEnfant& document) = 0;
    // Removes a document that failed to load; nothing is asked.
    virtual void RetireDocument(TFenetreEnfant& document) = 0;
    // Caption and every view of the document again.
    virtual void ActualiseDocument(TFenetreEnfant& document) = 0;
    virtual void AfficheListeVerification(TFenetreEnfant& document) = 0;
    // The document's modified mark (in its title) follows FichierModifie().
    virtual void MarqueModification(TFenetreEnfant& document) = 0;

    // File dialogs: paths are the file system's bytes; empty when cancelled.
    virtual std::string ChoisitOuverture(const std::string& filtres) = 0;
    virtual std::string ChoisitEnregistrement(const std::string& proposition, const std::string& filtres) = 0;

    // The save dialog of an export (a path's bytes, empty when cancelled):
    // it asks itself before replacing a file.
    virtual std::string ChoisitExport(const std::string& proposition, const std::string& filtre,
                                      const std::string& suffixe) = 0;

    // Runs after the current event has been handled (a posted message).
    virtual void Differe(std::function<void()> travail) = 0;
    // Asks the frame to close again (the next step of an exit).
    virtual void FermeCadre() = 0;

    // The document's views again, after a command changed it.
    virtual void RafraichitDocument(TFenetreEnfant& document) = 0;
    // Modal dialogs: the frame shows them over the logic it is given; true
    // when they closed confirmed.
    virtual void MontreAppareil(const PreparationTransfert& preparation) = 0;
    virtual void MontreSelecteurPort(TConfPort& selecteur) = 0;
    virtual bool MontreRafale(TGestionRafale& rafale) = 0;
    virtual bool MontreAjoutSatelite(TDialogAjoutSatelite& dialogue) = 0;
    virtual bool MontreSuppressionSatelite(TDialogSupressionSat& dialogue) = 0;
    // What only the frame does: arranging its windows, the printer and its
    // reports, the about box, closing.
    virtual void CommandeCadre(Action action) = 0;
    // Draws the document's timeline into `chemin`, a PNG or a one-page PDF
    // by its suffix; false when the file could not be written.
    virtual bool EcritLigneTemps(TFenetreEnfant& /*document*/, const std::string& /*chemin*/) { return false; }
    // A one-line text asked in a small box titled `titre`, showing `valeur`
    // first; nothing when cancelled.
    virtual std::optional<std::string> SaisitTexte(const std::string& /*titre*/, const std::string& /*libelle*/,
                                                   const std::string& /*valeur*/)
    {
        return std::nullopt;
    }
};

// The main window's rules (TMainForm): command states, every command run
// (New, Open, Save, Save as, Close, the exit protocol, the device dialogs'
// set-up, CSV, salvos, satellites), NONAME naming, the language and its
// configuration file, and the texts of every menu, action and hint.
class TMainForm : public HoteDocument {
public:
    TMainForm(CadrePrincipal& cadre, RacineApplication& racine);

    static TexteAction Texte(Action action, Langue langue);
    static const std::vector<MenuPrincipal>& Menus();
    static const std::vector<Action>& BarreOutils();
    static std::string TitreFenetre(Langue langue);
    static std::string FiltreOuverture(Langue langue);
    static std::string FiltreEnregistrement(Langue langue);
    static std::string FiltreMusique(Langue langue);
    // The report a print command gives of the document: the press sheet by
    // its own commands, whatever the tab; otherwise the selected tab's, none
    // on a satellite's tab (the user chooses among its reports).
    static std::optional<Impression::Rapport> RapportCommande(Action action, const TFenetreEnfant& document);
    // What a PDF export proposes after the show's name: the press sheet's
    // never takes the cue sheet's place.
    static std::string ExtensionPdf(Action action);
    static const std::array<const char*, 2>& NomsLangues();

    Langue GetLangue() const { return LangueCourante; }
    void SetLangue(Langue langue);
    void SetFichierConfiguration(const std::string& nom) { FichierConfiguration = nom; }
    bool FermetureEnCours() const { return EnFermeture; }

    // States at construction and after the last document closed.
    void EtatSansDocument();

    // Runs a command of a menu, a tool bar button or a key.
    void Execute(Action action);
    // The application's port selector.
    TConfPort& SelecteurPort() { return Selecteur; }
    // The document's file name with another extension (its caption when
    // unsaved), as file system bytes: what an export proposes.
    static std::string NomVoisin(const TFenetreEnfant& document, const std::string& extension);

    TFenetreEnfant& FileNew();
    void FileOpen();
    // Opens a file as Open does once the name is chosen; null when no
    // document came of it.
    TFenetreEnfant* OuvreFichier(const std::string& nom);
    void FileSave();
    void FileSaveAs();
    void Enregistre(TFenetreEnfant* document, bool sous);
    void FileFermerItemClick();
    // The frame's close button and Exit: true when the frame may close now.
    bool FermetureDemandee();
    // The frame lost its last document window.
    void DernierDocumentFerme();

    // Recovery copies of the changed documents in `dossier` from now on.
    void ActiveRecuperation(const std::string& dossier);
    CopiesRecuperation* Recuperation() const { return Copies.get(); }
    // The window's timer: copies whose deadline has come are written.
    void TicRecuperation()
    {
        if (Copies)
            Copies->Tic();
    }
    // A recovery copy as a new modified document that names the user's
    // file; it keeps the copy and its lock. Null when the show does not load
    // (the copy stays, with its lock, in `verrou`).
    TFenetreEnfant* OuvreRecuperation(const Fichier::Recuperation& copie, const std::string& chemin,
                                      Fichier::VerrouFichier& verrou);

    // HoteDocument
    void DocumentChange(TFenetreEnfant& document) override
    {
        if (Copies)
            Copies->Change(document);
    }
    void ActiveCommande(CommandeDocument commande, bool active) override;
    void NotifieFermeture(TFenetreEnfant& document, ReponseFermeture reponse) override;
    void AfficheListeVerification(TFenetreEnfant& document) override;
    void ModificationChange(TFenetreEnfant& document) override { Cadre.MarqueModification(document); }
    void NommeAnnulation(const std::string& annuler, const std::string& refaire) override
    {
        Cadre.BulleAction(Action::Annuler, annuler);
        Cadre.BulleAction(Action::Refaire, refaire);
    }

private:
    void EtatAvecDocument();
    TFenetreEnfant& NouvelleFenetre(const std::string& caption);
    void TraiteFermeture(TFenetreEnfant* document, ReponseFermeture reponse);
    // Save, then the recovery copy goes when the save succeeded.
    void EcritEtOublieCopie(TFenetreEnfant& document);
    bool EstOuvert(const TFenetreEnfant* document) const;
    // A command on the current document, whose views follow; nothing
    // without one.
    void SurDocument(const std::function<void(TFenetreEnfant&)>& commande);
    void Rafale(TFenetreEnfant& document);
    void AjoutSatelite(TFenetreEnfant& document);
    void SuppressionSatelite(TFenetreEnfant& document);
    void MotPasseTir();
    void ExporteCsv();
    void ExporteLigne();
    void ImporteCsv();
    void ChoisitMusique(TFenetreEnfant& document);
    void DecalageMusique(TFenetreEnfant& document);
    // A slot read back from a console, as a new unsaved document.
    void OuvreRelecture(const ProgrammeRelu& relu);

    CadrePrincipal& Cadre;
    RacineApplication& Racine;
    Messages& Msg;
    TConfPort Selecteur;
    Langue LangueCourante = Francais;
    std::string FichierConfiguration;
    bool EnFermeture = false;
    std::unique_ptr<CopiesRecuperation> Copies;
};

} // namespace Zent
