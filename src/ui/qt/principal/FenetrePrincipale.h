#pragma once

#include "ui/core/appareils/TConfPort.h"
#include "ui/core/principal/TMainForm.h"
#include "print/Rapport.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QMdiArea;
class QPrinter;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace Zent {

class DialoguesFichier;
class FenetreDocument;
class SousFenetreDocument;

// The multi-document frame over the TMainForm logic: it builds the menus,
// actions and tool bar from the logic's tables, holds the document windows
// and forwards every command.
class FenetrePrincipale : public QMainWindow, public CadrePrincipal {
    Q_OBJECT
public:
    FenetrePrincipale(RacineApplication& racine, DialoguesFichier& dialogues);
    ~FenetrePrincipale() override;

    TMainForm& Logique() { return Regles; }
    void SetFichierConfiguration(const std::string& nom) { Regles.SetFichierConfiguration(nom); }
    void SetVersion(const QString& version) { TexteVersion = version; }
    Langue GetLangue() const { return Regles.GetLangue(); }
    void SetLangue(Langue langue) { Regles.SetLangue(langue); }

    // The application-wide port selector, created at start-up.
    TConfPort& SelecteurPort() { return Regles.SelecteurPort(); }

    QAction* Commande(Action action) const { return Actions[static_cast<std::size_t>(action)]; }
    QAction* ItemLangue(Langue langue) const { return ItemsLangue[static_cast<std::size_t>(langue)]; }
    QMdiArea* Zone() const { return Mdi; }
    FenetreDocument* DocumentActif() const;
    std::vector<FenetreDocument*> Documents() const;

    // The commands, also run by the actions.
    FenetreDocument* FileNew();
    // Opens a file as the open command does once the name is chosen.
    FenetreDocument* OuvreFichier(const QString& nom);
    // Recovery copies of the changed shows in `dossier`, kept on a timer;
    // the shows left there by an editor that stopped are offered first.
    void DemarreRecuperation(const std::string& dossier);

    // CadrePrincipal
    void ActiveAction(Action action, bool active) override;
    void BulleAction(Action action, const std::string& bulle) override;
    void ActiveMenuEdition(bool active) override;
    void AppliqueTextes() override;
    void CocheLangue(Langue langue) override;
    TFenetreEnfant& CreeDocument(const std::string& caption) override;
    std::vector<TFenetreEnfant*> DocumentsOuverts() const override;
    TFenetreEnfant* DocumentCourant() const override;
    void FermeDocument(TFenetreEnfant& document) override;
    void RetireDocument(TFenetreEnfant& document) override;
    void ActualiseDocument(TFenetreEnfant& document) override;
    void MarqueModification(TFenetreEnfant& document) override;
    void AfficheListeVerification(TFenetreEnfant& document) override;
    std::string ChoisitOuverture(const std::string& filtres) override;
    std::string ChoisitEnregistrement(const std::string& proposition, const std::string& filtres) override;
    std::string ChoisitExport(const std::string& proposition, const std::string& filtre, const std::string& suffixe) override;
    void Differe(std::function<void()> travail) override;
    void FermeCadre() override;
    void RafraichitDocument(TFenetreEnfant& document) override;
    void MontreAppareil(const PreparationTransfert& preparation) override;
    void MontreSelecteurPort(TConfPort& selecteur) override;
    bool MontreRafale(TGestionRafale& rafale) override;
    bool MontreAjoutSatelite(TDialogAjoutSatelite& dialogue) override;
    bool MontreSuppressionSatelite(TDialogSupressionSat& dialogue) override;
    void CommandeCadre(Action action) override;
    bool EcritLigneTemps(TFenetreEnfant& document, const std::string& chemin) override;
    std::optional<std::string> SaisitTexte(const std::string& titre, const std::string& libelle,
                                           const std::string& valeur) override;

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void CreeActions();
    FenetreDocument* FenetreDe(const TFenetreEnfant& document) const;
    SousFenetreDocument* SousFenetreDe(const TFenetreEnfant& document) const;
    SousFenetreDocument* SousFenetreActive() const;
    std::vector<SousFenetreDocument*> SousFenetres() const;
    // The active document and the report the command prints of it: the
    // press sheet by its own commands, its selected tab's, or the one the
    // user picks for a satellite's tab; none without a document or when the
    // user gave the question up.
    struct RapportDocument {
        FenetreDocument* Document;
        Impression::Rapport Rapport;
    };
    std::optional<RapportDocument> RapportAImprimer(Action commande);
    void Imprime(Action commande);
    void Apercu();
    void ExportePdf(Action commande);
    void Reorganise();
    void APropos();
    void Guide();

    RacineApplication& Racine;
    Messages& Msg;
    Sons& Sonore;
    DialoguesFichier& Dialogues;
    QString TexteVersion;
    TMainForm Regles;

    QMdiArea* Mdi;
    // Held as a plain object: a window being destroyed is never cast.
    QPointer<QObject> Precedente;
    std::array<QAction*, NbActions> Actions{};
    std::array<QAction*, 2> ItemsLangue{};
    std::map<QString, QMenu*> Menus;
    QToolBar* Barre;
    // The printer the next print uses, with the page set-up chosen for it.
    std::unique_ptr<QPrinter> Imprimante;
};

} // namespace Zent
