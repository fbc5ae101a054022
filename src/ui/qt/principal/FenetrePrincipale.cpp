/*
 * Runs the main frame: an MDI area with one sub-window per show document, plus menus, a toolbar
 * and language items built from the TMainForm tables. Every action's trigger goes to
 * Regles.Execute. Regles is built with this frame, and the methods here do the frame's share of
 * the work: creating, finding, refreshing and closing documents, asking for file names, showing
 * dialogs, printing. Documents are always found by walking the sub-windows and skipping any
 * already marked closed. Printing, preview and PDF export share one QPrinter, so a page setup
 * carries over to each of them.
 */
#include "ui/qt/ligne/FichierLigne.h"
#include "ui/qt/principal/FenetrePrincipale.h"

#include "ui/qt/appareils/OuvertureAppareil.h"
#include "ui/qt/CanvasQt.h"
#include "ui/qt/dialogues/DialogueChoixImpression.h"
#include "ui/qt/dialogues/DialogueRafale.h"
#include "ui/qt/principal/BoiteAPropos.h"
#include "ui/qt/principal/BoiteRecuperation.h"
#include "ui/qt/principal/FenetreGuide.h"
#include "ui/core/principal/Guide.h"
#include "model/texte/Cp1252.h"
#include "ui/qt/dialogues/DialogueListe.h"
#include "ui/qt/document/DialoguesFichier.h"
#include "ui/qt/dialogues/DialoguesSatelite.h"
#include "ui/qt/appareils/DialoguePort.h"
#include "ui/qt/document/FenetreDocument.h"
#include "ui/qt/Qt1252.h"
#include "ui/qt/QtDialogue.h"
#include "ui/qt/TraductionsQt.h"
#include "ui/qt/grilles/VueTableTemps.h"

#include <QAction>
#include <QFileInfo>
#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace Zent {

// The printer is made once for the frame's whole life. That is why a page setup done once applies
// to every later print, preview and PDF export.
FenetrePrincipale::FenetrePrincipale(RacineApplication& racine, DialoguesFichier& dialogues)
    : Racine(racine), Msg(racine.Msg), Sonore(racine.Sonore), Dialogues(dialogues), Regles(*this, racine),
      Mdi(new QMdiArea(this)), Imprimante(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zentora-suite.svg")));
    setObjectName(QStringLiteral("MainForm"));
    Mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A show that closes (a refused file, No to saving) hands over to the
    // one the user had before it, not to the first one opened.
    Mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(Mdi);
    CreeActions();
    statusBar()->show();
    // The document left behind is deactivated and refreshed, then the new one is activated.
    // Windows marked Fermee are skipped on both sides, because a closing window can still take
    // part in activation before it is destroyed.
    connect(Mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* fenetre) {
        // The document left behind takes over what was typed in it.
        auto* precedente = dynamic_cast<SousFenetreDocument*>(Precedente.data());
        if (precedente && precedente != fenetre && !precedente->Fermee()) {
            precedente->Document()->Document().FormDeactivate();
            precedente->Document()->Rafraichit();
        }
        // When activation goes to no window (null), Precedente becomes null. The next activation
        // then sends no deactivation at all.
        Precedente = fenetre;
        if (auto* active = dynamic_cast<SousFenetreDocument*>(fenetre); active && !active->Fermee())
            active->Document()->Document().FormActivate();
    });
    // This must come after CreeActions, because it writes texts into the actions and menus created
    // there.
    AppliqueTextes();
    // The frame starts with no document, so the logic sets the actions for that state first.
    Regles.EtatSansDocument();
    resize(1100, 720);
}

FenetrePrincipale::~FenetrePrincipale()
{
    // The documents go with the frame: nothing may react to their activation
    // or destruction while the children are half destroyed.
    disconnect(Mdi, nullptr, this, nullptr);
    // The sub-windows are disconnected as well. Their destroyed signal is tied to this frame in
    // CreeDocument and would otherwise queue DernierDocumentFerme during teardown.
    for (QMdiSubWindow* f : Mdi->subWindowList())
        disconnect(f, nullptr, this, nullptr);
}

void FenetrePrincipale::DemarreRecuperation(const std::string& dossier)
{
    Regles.ActiveRecuperation(dossier);
    // Ticks often enough for the logic's deadline, which leaves room for one.
    auto* minuterie = new QTimer(this);
    // The timer is parented to the frame, so it runs as long as the frame does. The interval is
    // half the period, counted in milliseconds: a period of 1000 would tick every 500 ms.
    minuterie->setInterval(static_cast<int>(CopiesRecuperation::PeriodeTic / 2));
    connect(minuterie, &QTimer::timeout, this, [this] { Regles.TicRecuperation(); });
    minuterie->start();
    // The timer starts before the dialog, and exec runs the event loop, so recovery ticks go on
    // while the dialog is open. An empty choice shows no dialog.
    ChoixRecuperation choix(Regles, dossier, Regles.GetLangue());
    if (choix.Vide())
        return;
    BoiteRecuperation boite(choix, Regles.GetLangue(), this);
    boite.exec();
}

void FenetrePrincipale::CreeActions()
{
    // There is one QAction per Action value, stored at the enum's number. Each gets a stable
    // object name such as Action0.
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        Actions[i] = new QAction(this);
        Actions[i]->setObjectName(QStringLiteral("Action%1").arg(i));
    }
    const auto a = [this](Action action) { return Commande(action); };
    QStyle* s = style();
    // Each row sets both shortcut and icon, so an empty entry leaves that action with none. A
    // theme icon falls back to the style's standard icon when the desktop theme lacks that name.
    // The guide has no fallback.
    const struct {
        Action action;
        QKeySequence touches;
        QIcon icone;
    } reglages[] = {
        {Action::Nouveau, QKeySequence::New, QIcon::fromTheme(QStringLiteral("document-new"), s->standardIcon(QStyle::SP_FileIcon))},
        {Action::Ouvrir, QKeySequence::Open, QIcon::fromTheme(QStringLiteral("document-open"), s->standardIcon(QStyle::SP_DialogOpenButton))},
        {Action::Enregistrer, QKeySequence::Save, QIcon::fromTheme(QStringLiteral("document-save"), s->standardIcon(QStyle::SP_DialogSaveButton))},
        {Action::EnregistrerSous, QKeySequence::SaveAs, {}},
        {Action::Fermer, QKeySequence::Close, {}},
        {Action::Imprimer, QKeySequence::Print, {}},
        {Action::Quitter, QKeySequence::Quit, {}},
        {Action::Annuler, QKeySequence(QStringLiteral("Ctrl+Z")), QIcon::fromTheme(QStringLiteral("edit-undo"), s->standardIcon(QStyle::SP_ArrowBack))},
        {Action::Refaire, QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QIcon::fromTheme(QStringLiteral("edit-redo"), s->standardIcon(QStyle::SP_ArrowForward))},
        {Action::SupprimerTir, {}, QIcon::fromTheme(QStringLiteral("list-remove"), s->standardIcon(QStyle::SP_DialogDiscardButton))},
        {Action::InsererTir, {}, QIcon::fromTheme(QStringLiteral("list-add"), s->standardIcon(QStyle::SP_FileDialogNewFolder))},
        {Action::Rafale, {}, QIcon::fromTheme(QStringLiteral("media-seek-forward"), s->standardIcon(QStyle::SP_MediaSeekForward))},
        {Action::AjoutSatelite, {}, QIcon::fromTheme(QStringLiteral("network-wireless"), s->standardIcon(QStyle::SP_DriveNetIcon))},
        {Action::SuppressionSatelite, {}, QIcon::fromTheme(QStringLiteral("edit-delete"), s->standardIcon(QStyle::SP_TrashIcon))},
        {Action::Verification, QKeySequence(QStringLiteral("F7")), {}},
        {Action::Guide, QKeySequence(QStringLiteral("F1")), QIcon::fromTheme(QStringLiteral("help-contents"))},
    };
    for (const auto& r : reglages) {
        a(r.action)->setShortcut(r.touches);
        a(r.action)->setIcon(r.icone);
    }
    // Both usual keys on every desktop, whatever the platform theme says.
    a(Action::Fermer)->setShortcuts({QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(QStringLiteral("Ctrl+F4"))});

    for (std::size_t i = 0; i < Actions.size(); ++i)
        connect(Actions[i], &QAction::triggered, this, [this, i] { Regles.Execute(static_cast<Action>(i)); });

    // Menus are created here with empty titles, which AppliqueTextes fills in. They are stored by
    // name for later lookups such as OptionMenu and EditMenu, and SeparateurMenu entries become
    // separators.
    for (const MenuPrincipal& m : TMainForm::Menus()) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(m.Nom));
        menu->setToolTipsVisible(true);
        Menus[QString::fromLatin1(m.Nom)] = menu;
        for (Action x : m.Items) {
            if (x == SeparateurMenu)
                menu->addSeparator();
            else
                menu->addAction(a(x));
        }
    }
    QMenu* langage = Menus[QStringLiteral("OptionMenu")];
    // The group makes the two language items exclusive, so checking one unchecks the other. Index
    // l is the language number given to SetLangue and used again by CocheLangue.
    auto* groupe = new QActionGroup(this);
    const char* noms[2] = {"Fr", "Uk"};
    for (int l = 0; l < 2; ++l) {
        QAction* item = langage->addAction(QString::fromUtf8(TMainForm::NomsLangues()[static_cast<std::size_t>(l)]));
        item->setObjectName(QString::fromLatin1(noms[l]));
        item->setCheckable(true);
        groupe->addAction(item);
        connect(item, &QAction::triggered, this, [this, l] { Regles.SetLangue(l); });
        ItemsLangue[static_cast<std::size_t>(l)] = item;
    }
    ItemsLangue[0]->setChecked(true);

    Barre = addToolBar(QStringLiteral("Outils"));
    Barre->setObjectName(QStringLiteral("ToolBar"));
    // The toolbar cannot be moved, and it holds only the actions listed in TMainForm::BarreOutils.
    Barre->setMovable(false);
    Barre->setIconSize(QSize(28, 28));
    for (Action x : TMainForm::BarreOutils())
        Barre->addAction(a(x));
}

void FenetrePrincipale::AppliqueTextes()
{
    // It can run again at any time, since every text it touches is overwritten from the tables for
    // the current language: Qt's own strings, the window title, the action texts and the menu
    // titles.
    const Langue l = GetLangue();
    AppliqueTraductionsQt(l);
    setWindowTitle(VersQt(TMainForm::TitreFenetre(l)));
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        const TexteAction t = TMainForm::Texte(static_cast<Action>(i), l);
        Actions[i]->setText(VersQt(t.Caption));
        Actions[i]->setToolTip(VersQt(t.Bulle));
        Actions[i]->setStatusTip(VersQt(t.Statut));
    }
    for (const MenuPrincipal& m : TMainForm::Menus())
        Menus[QString::fromLatin1(m.Nom)]->setTitle(VersQt(m.Caption.Selon(l)));
}

// The language value indexes ItemsLangue directly, so it must be 0 or 1, the two items built in
// CreeActions.
void FenetrePrincipale::CocheLangue(Langue langue) { ItemsLangue[static_cast<std::size_t>(langue)]->setChecked(true); }
void FenetrePrincipale::ActiveAction(Action action, bool active) { Commande(action)->setEnabled(active); }
// Setting both the tooltip and the status tip keeps the toolbar bubble and the status bar text the
// same.
void FenetrePrincipale::BulleAction(Action action, const std::string& bulle)
{
    Commande(action)->setToolTip(VersQt(bulle));
    Commande(action)->setStatusTip(VersQt(bulle));
}
void FenetrePrincipale::ActiveMenuEdition(bool active) { Menus[QStringLiteral("EditMenu")]->setEnabled(active); }

std::vector<SousFenetreDocument*> FenetrePrincipale::SousFenetres() const
{
    // A closed window stays listed until its deferred destruction.
    std::vector<SousFenetreDocument*> fenetres;
    // Creation order does not change with activation, so the front of the list is always the
    // oldest open show.
    for (QMdiSubWindow* f : Mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto* sous = dynamic_cast<SousFenetreDocument*>(f); sous && !sous->Fermee())
            fenetres.push_back(sous);
    return fenetres;
}

std::vector<FenetreDocument*> FenetrePrincipale::Documents() const
{
    std::vector<FenetreDocument*> documents;
    for (SousFenetreDocument* sous : SousFenetres())
        documents.push_back(sous->Document());
    return documents;
}

std::vector<TFenetreEnfant*> FenetrePrincipale::DocumentsOuverts() const
{
    std::vector<TFenetreEnfant*> documents;
    for (SousFenetreDocument* sous : SousFenetres())
        documents.push_back(&sous->Document()->Document());
    return documents;
}

SousFenetreDocument* FenetrePrincipale::SousFenetreActive() const
{
    // When no sub-window is active, or the active one is closing, the oldest open show is used
    // instead. The result is nullptr only when no open show remains.
    auto* active = dynamic_cast<SousFenetreDocument*>(Mdi->activeSubWindow());
    if (active && !active->Fermee())
        return active;
    const auto fenetres = SousFenetres();
    return fenetres.empty() ? nullptr : fenetres.front();
}

FenetreDocument* FenetrePrincipale::DocumentActif() const
{
    SousFenetreDocument* s = SousFenetreActive();
    return s ? s->Document() : nullptr;
}

// Like DocumentActif, this yields nullptr when no open show remains.
TFenetreEnfant* FenetrePrincipale::DocumentCourant() const
{
    FenetreDocument* d = DocumentActif();
    return d ? &d->Document() : nullptr;
}

SousFenetreDocument* FenetrePrincipale::SousFenetreDe(const TFenetreEnfant& document) const
{
    // This is a linear search by the address of the logic document. It returns nullptr when that
    // document has no open window, and the callers below then do nothing.
    for (SousFenetreDocument* s : SousFenetres())
        if (&s->Document()->Document() == &document)
            return s;
    return nullptr;
}

FenetreDocument* FenetrePrincipale::FenetreDe(const TFenetreEnfant& document) const
{
    SousFenetreDocument* s = SousFenetreDe(document);
    return s ? s->Document() : nullptr;
}

TFenetreEnfant& FenetrePrincipale::CreeDocument(const std::string& caption)
{
    auto* document = new FenetreDocument(Msg, Sonore, Racine.SeparateurDecimal, &Regles);
    document->setWindowTitle(VersQt(caption));
    auto* sous = new SousFenetreDocument(document);
    // The MDI area takes ownership of the sub-window once it is added.
    Mdi->addSubWindow(sous);
    connect(sous, &QObject::destroyed, this, [this] {
        // The zero-delay timer makes DernierDocumentFerme run from the event loop, after the
        // destruction has finished. Since SousFenetres lists only live windows, the destroyed one
        // is no longer among them by then.
        QTimer::singleShot(0, this, [this] { Regles.DernierDocumentFerme(); });
    });
    sous->showMaximized();
    return document->Document();
}

void FenetrePrincipale::ActualiseDocument(TFenetreEnfant& document)
{
    SousFenetreDocument* s = SousFenetreDe(document);
    if (!s)
        return;
    s->Document()->AppliqueLangue(document.GetLangue()); // texts and views again
    // Qt replaces "[*]" with an asterisk while windowModified is true, so the title marks unsaved
    // changes.
    s->setWindowTitle(VersQt(document.Caption()) + QStringLiteral("[*]"));
    s->setWindowModified(document.FichierModifie());
}

void FenetrePrincipale::MarqueModification(TFenetreEnfant& document)
{
    if (SousFenetreDocument* s = SousFenetreDe(document))
        s->setWindowModified(document.FichierModifie());
}

void FenetrePrincipale::FermeDocument(TFenetreEnfant& document)
{
    // Nothing happens when the document has no open window.
    if (SousFenetreDocument* s = SousFenetreDe(document))
        s->close();
}

void FenetrePrincipale::RetireDocument(TFenetreEnfant& document)
{
    // Its modified flag is clear: the close asks nothing.
    FermeDocument(document);
}

std::string FenetrePrincipale::ChoisitOuverture(const std::string& filtres)
{
    // File names reach the logic as bytes in the local file-system encoding (encodeName). An empty
    // QString gives an empty std::string.
    return QFile::encodeName(Dialogues.Ouvrir(this, VersQt(filtres))).toStdString();
}

std::string FenetrePrincipale::ChoisitEnregistrement(const std::string& proposition, const std::string& filtres)
{
    // The main window asks its own replace question and keeps a backup.
    const QString choisi = Dialogues.Enregistrer(
        this, {QFile::decodeName(QByteArray::fromStdString(proposition)), VersQt(filtres), QStringLiteral("tir"), true});
    return QFile::encodeName(choisi).toStdString();
}

std::string FenetrePrincipale::ChoisitExport(const std::string& proposition, const std::string& filtre,
                                             const std::string& suffixe)
{
    const QString choisi = Dialogues.Enregistrer(this, {QFile::decodeName(QByteArray::fromStdString(proposition)),
                                                        QString::fromStdString(filtre), QString::fromStdString(suffixe)});
    return QFile::encodeName(choisi).toStdString();
}

void FenetrePrincipale::Differe(std::function<void()> travail)
{
    // The work runs from the event loop once the current handler has returned. With this frame as
    // its context, it is dropped if the frame is destroyed first.
    QTimer::singleShot(0, this, std::move(travail));
}

// The close waits for the next pass of the event loop, so it goes through closeEvent after the
// calling command has returned.
void FenetrePrincipale::FermeCadre() { QTimer::singleShot(0, this, &QWidget::close); }

// This returns the window of the document the logic just created, or nullptr if that document has
// no window.
FenetreDocument* FenetrePrincipale::FileNew() { return FenetreDe(Regles.FileNew()); }

FenetreDocument* FenetrePrincipale::OuvreFichier(const QString& nom)
{
    // A null result from the logic (the file was not opened) gives nullptr here too.
    TFenetreEnfant* d = Regles.OuvreFichier(QFile::encodeName(nom).toStdString());
    return d ? FenetreDe(*d) : nullptr;
}

void FenetrePrincipale::closeEvent(QCloseEvent* evenement)
{
    // The logic decides the close: when it answers false, the event is ignored and the frame stays
    // open.
    if (Regles.FermetureDemandee())
        evenement->accept();
    else
        evenement->ignore();
}

void FenetrePrincipale::AfficheListeVerification(TFenetreEnfant& document)
{
    FenetreDocument* fenetre = FenetreDe(document);
    if (!fenetre)
        return;
    TDilogueAfficheListe& liste = fenetre->ListeVerification();
    liste.SetLangue(GetLangue());
    liste.SetListeErreurs(&document.ListeErreurs());
    liste.SetListeAvertissements(&document.ListeAvertissements());
    // Each document window keeps one list dialog as its child, created on first use. Before every
    // modal showing it is refreshed with the current language and the document's lists.
    auto* dialogue = fenetre->findChild<DialogueListe*>();
    if (!dialogue)
        dialogue = new DialogueListe(liste, fenetre);
    dialogue->Actualise();
    dialogue->exec();
}

void FenetrePrincipale::RafraichitDocument(TFenetreEnfant& document)
{
    if (FenetreDocument* d = FenetreDe(document))
        d->Rafraichit();
}

void FenetrePrincipale::MontreAppareil(const PreparationTransfert& preparation)
{
    OuvreAppareil(preparation, Racine, Dialogues, this);
}

void FenetrePrincipale::MontreSelecteurPort(TConfPort& selecteur)
{
    DialoguePort dialogue(selecteur, Msg, this);
    dialogue.Montre();
}

bool FenetrePrincipale::MontreRafale(TGestionRafale& rafale)
{
    DialogueRafale dialogue(rafale, Msg, Sonore, Racine.SeparateurDecimal, this);
    // This is true only when the user accepts the dialog.
    return dialogue.exec() == QDialog::Accepted;
}

bool FenetrePrincipale::MontreAjoutSatelite(TDialogAjoutSatelite& logique)
{
    DialogueAjoutSatelite dialogue(this);
    return dialogue.Montre(logique);
}

bool FenetrePrincipale::MontreSuppressionSatelite(TDialogSupressionSat& logique)
{
    DialogueSuppressionSat dialogue(logique, this);
    return dialogue.exec() == QDialog::Accepted;
}

void FenetrePrincipale::CommandeCadre(Action action)
{
    // Commands that need Qt itself (printer, MDI layout, about box, guide) are handled here. Any
    // other action falls to default and is ignored.
    switch (action) {
    case Action::ConfigImprimante: {
        QPageSetupDialog dialogue(Imprimante.get(), this);
        dialogue.exec();
        return;
    }
    case Action::Imprimer:
    case Action::ImprimerAppuis: Imprime(action); return;
    case Action::Apercu: Apercu(); return;
    case Action::ExportPdf:
    case Action::ExportAppuis: ExportePdf(action); return;
    case Action::Quitter: close(); return;
    case Action::Mosaique: Mdi->tileSubWindows(); return;
    case Action::Cascade: Mdi->cascadeSubWindows(); return;
    case Action::Reorganiser: Reorganise(); return;
    case Action::APropos: APropos(); return;
    case Action::Guide: Guide(); return;
    case Action::DetecterBattements:
        if (FenetreDocument* d = DocumentActif())
            d->DetecteBattements();
        return;
    default: return;
    }
}

std::optional<std::string> FenetrePrincipale::SaisitTexte(const std::string& titre, const std::string& libelle,
                                                          const std::string& valeur)
{
    bool ok = false;
    const QString texte = QInputDialog::getText(this, VersQt(titre), VersQt(libelle), QLineEdit::Normal, VersQt(valeur), &ok);
    // A cancelled dialog gives nullopt. An accepted empty field gives an empty string, which is
    // not the same thing.
    if (!ok)
        return std::nullopt;
    return DepuisQt(texte);
}

bool FenetrePrincipale::EcritLigneTemps(TFenetreEnfant& document, const std::string& chemin)
{
    const Spectacle& show = document.GetSpectacle();
    const QString nom = QFile::decodeName(QByteArray::fromStdString(chemin));
    const ModeCouloirs mode = show.Plan.Vue.Couloirs;
    const char separateur = document.TableTemps().SeparateurDecimal();
    // The export format follows the extension. For example, "plan.PDF" is written as PDF, while
    // "plan.png" or a name with no extension is written as PNG at the default width.
    if (nom.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return EcritLignePdf(show, mode, GetLangue(), separateur, nom);
    return EcritLignePng(Ligne::ExportLigne(show, Ligne::ExportLigne::LargeurDefaut, mode, GetLangue(), separateur), nom);
}

std::optional<FenetrePrincipale::RapportDocument> FenetrePrincipale::RapportAImprimer(Action commande)
{
    FenetreDocument* d = DocumentActif();
    if (!d)
        return std::nullopt;
    // When the command itself names a report, no question is asked. Otherwise a choice dialog asks
    // for one. The result is nullopt when there is no active document or no report was kept. The
    // document is captured here, so the later printing goes to this same window.
    if (const auto rapport = TMainForm::RapportCommande(commande, d->Document()))
        return RapportDocument{d, *rapport};
    TDialogChoixTypeImpression choix;
    choix.SetLangue(GetLangue());
    DialogueChoixImpression dialogue(choix, this);
    choix.Ferme(dialogue.exec() == QDialog::Accepted);
    if (const auto rapport = choix.RapportRetenu())
        return RapportDocument{d, *rapport};
    return std::nullopt;
}

void FenetrePrincipale::Imprime(Action commande)
{
    const auto choisi = RapportAImprimer(commande);
    if (!choisi)
        return;
    FenetreDocument* d = choisi->Document;
    QPrintDialog dialogue(Imprimante.get(), this);
    // Cancelling the print dialog prints nothing. The copy count chosen in that dialog is passed
    // on to Imprimer.
    if (dialogue.exec() != QDialog::Accepted)
        return;
    CanvasQt canvas(*Imprimante);
    d->Document().Imprimer(canvas, Imprimante->copyCount(), choisi->Rapport);
}

void FenetrePrincipale::Apercu()
{
    const auto choisi = RapportAImprimer(Action::Apercu);
    if (!choisi)
        return;
    FenetreDocument* d = choisi->Document;
    QPrintPreviewDialog dialogue(Imprimante.get(), this);
    dialogue.setObjectName(QStringLiteral("Apercu"));
    // The preview can ask for pages more than once, for example after its own page setup changes,
    // and each request prints one copy again. The document and report are captured by value for
    // that reason.
    connect(&dialogue, &QPrintPreviewDialog::paintRequested, this, [d, rapport = choisi->Rapport](QPrinter* imprimante) {
        CanvasQt canvas(*imprimante);
        d->Document().Imprimer(canvas, 1, rapport);
    });
    dialogue.exec();
}

void FenetrePrincipale::ExportePdf(Action commande)
{
    const auto choisi = RapportAImprimer(commande);
    if (!choisi)
        return;
    FenetreDocument* d = choisi->Document;
    // The proposed name is built from the document and the extension the command asks for. An
    // empty path means the user cancelled.
    const QString chemin =
        Dialogues.Enregistrer(this, {QFile::decodeName(QByteArray::fromStdString(TMainForm::NomVoisin(d->Document(), TMainForm::ExtensionPdf(commande)))),
                                     QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
    if (chemin.isEmpty())
        return;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(chemin);
    // A separate PDF printer takes the shared printer's page layout, so a page setup made for
    // printing also shapes exports.
    pdf.setPageLayout(Imprimante->pageLayout());
    CanvasQt canvas(pdf);
    d->Document().ExporterPdf(canvas, QFile::encodeName(chemin).toStdString(), choisi->Rapport);
}

void FenetrePrincipale::Reorganise()
{
    // Minimised documents in a row along the bottom of the frame.
    int x = 0;
    // Only minimised windows are placed, with bottom edges on the viewport's bottom. Worked
    // example: three minimised windows 160 pixels wide land at x = 0, 160 and 320. Other windows
    // stay where they are.
    for (QMdiSubWindow* f : Mdi->subWindowList()) {
        if (!f->isMinimized())
            continue;
        f->move(x, Mdi->viewport()->height() - f->height());
        x += f->width();
    }
}

void FenetrePrincipale::Guide()
{
    const QString dossier = QCoreApplication::applicationDirPath();
    const std::string page = CheminGuide(QFile::encodeName(dossier).toStdString(), GetLangue());
    // An empty page means no guide was found in the program's folder. The folder name is converted
    // to CP1252 for the message text.
    if (page.empty()) {
        Msg.Affiche(GenreMessage::Information,
                    Formate(MsgGuideAbsent.Selon(GetLangue()), {Utf8VersCp1252(QFile::encodeName(dossier).toStdString())}),
                    Boutons::Ok);
        return;
    }
    auto* guide = new FenetreGuide(QFile::decodeName(QByteArray::fromStdString(page)),
                                   VersQt(TexteBilingue{"Guide de l'utilisateur", "User guide"}.Selon(GetLangue())), this);
    // show rather than exec keeps the guide non-modal, so each request opens another guide window.
    guide->show();
}

void FenetrePrincipale::APropos()
{
    // The about box is modal and lasts only for this call.
    BoiteAPropos boite(GetLangue(), TexteVersion, this);
    boite.exec();
}

} // namespace Zent
