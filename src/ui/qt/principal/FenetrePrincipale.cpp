#include "ui/qt/principal/FenetrePrincipale.h"

#include "files/Configuration.h"
#include "ui/core/appareils/PorteTransfert.h"
#include "ui/qt/appareils/DialogueListeRecherche.h"
#include "files/EcritureSure.h"
#include "files/ListeFichier.h"
#include "ui/qt/CanvasQt.h"
#include "ui/qt/dialogues/DialogueChoixImpression.h"
#include "ui/qt/appareils/DialogueMotPasse.h"
#include "ui/qt/dialogues/DialogueRafale.h"
#include "ui/qt/appareils/DialogueTableSatelite.h"
#include "ui/qt/appareils/DialogueTransfert.h"
#include "ui/qt/principal/BoiteAPropos.h"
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
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace Zent {

FenetrePrincipale::FenetrePrincipale(Messages& messages, Sons& sons, DialoguesFichier& dialogues, char separateur)
    : Msg(messages), Sonore(sons), Dialogues(dialogues), Separateur(separateur), Regles(*this, messages),
      Mdi(new QMdiArea(this)), Selecteur(std::make_unique<TConfPort>(Source)),
      Imprimante(std::make_unique<QPrinter>(QPrinter::HighResolution))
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
    connect(Mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* fenetre) {
        // The document left behind takes over what was typed in it.
        auto* precedente = dynamic_cast<SousFenetreDocument*>(Precedente.data());
        if (precedente && precedente != fenetre && !precedente->Fermee()) {
            precedente->Document()->Document().FormDeactivate();
            precedente->Document()->Rafraichit();
        }
        Precedente = fenetre;
        if (auto* active = dynamic_cast<SousFenetreDocument*>(fenetre); active && !active->Fermee())
            active->Document()->Document().FormActivate();
    });
    AppliqueTextes();
    Regles.EtatSansDocument();
    resize(1100, 720);
}

FenetrePrincipale::~FenetrePrincipale()
{
    // The documents go with the frame: nothing may react to their activation
    // or destruction while the children are half destroyed.
    disconnect(Mdi, nullptr, this, nullptr);
    for (QMdiSubWindow* f : Mdi->subWindowList())
        disconnect(f, nullptr, this, nullptr);
}

void FenetrePrincipale::CreeActions()
{
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        Actions[i] = new QAction(this);
        Actions[i]->setObjectName(QStringLiteral("Action%1").arg(i));
    }
    const auto a = [this](Action action) { return Commande(action); };
    QStyle* s = style();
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
    };
    for (const auto& r : reglages) {
        a(r.action)->setShortcut(r.touches);
        a(r.action)->setIcon(r.icone);
    }
    // Both usual keys on every desktop, whatever the platform theme says.
    a(Action::Fermer)->setShortcuts({QKeySequence(QStringLiteral("Ctrl+W")), QKeySequence(QStringLiteral("Ctrl+F4"))});

    connect(a(Action::Nouveau), &QAction::triggered, this, [this] { FileNew(); });
    connect(a(Action::Ouvrir), &QAction::triggered, this, [this] { Regles.FileOpen(); });
    connect(a(Action::Enregistrer), &QAction::triggered, this, [this] { Regles.FileSave(); });
    connect(a(Action::EnregistrerSous), &QAction::triggered, this, [this] { Regles.FileSaveAs(); });
    connect(a(Action::Fermer), &QAction::triggered, this, [this] { Regles.FileFermerItemClick(); });
    connect(a(Action::Quitter), &QAction::triggered, this, &QWidget::close);
    connect(a(Action::Annuler), &QAction::triggered, this, [this] { SurDocument([](FenetreDocument& d) { d.Document().Annuler(); }); });
    connect(a(Action::Refaire), &QAction::triggered, this, [this] { SurDocument([](FenetreDocument& d) { d.Document().Refaire(); }); });
    connect(a(Action::SupprimerTir), &QAction::triggered, this,
            [this] { SurDocument([](FenetreDocument& d) { d.Document().SupprimeTir(); }); });
    connect(a(Action::InsererTir), &QAction::triggered, this,
            [this] { SurDocument([](FenetreDocument& d) { d.Document().InsereTir(); }); });
    connect(a(Action::Verification), &QAction::triggered, this,
            [this] { SurDocument([](FenetreDocument& d) { d.Document().AfficheVerification(); }); });
    connect(a(Action::Transfert), &QAction::triggered, this, [this] {
        FenetreDocument* d = DocumentActif();
        if (PorteTransfert(d ? &d->Document() : nullptr, Msg, Sonore, GetLangue()))
            TransfertProgramme(d->Document());
    });
    connect(a(Action::AjoutSatelite), &QAction::triggered, this, &FenetrePrincipale::AjoutSatelite);
    connect(a(Action::SuppressionSatelite), &QAction::triggered, this, &FenetrePrincipale::SuppressionSatelite);
    connect(a(Action::ConfigurationPort), &QAction::triggered, this, [this] {
        Selecteur->SetLangue(GetLangue());
        DialoguePort dialogue(*Selecteur, Msg, this);
        dialogue.Montre();
    });
    connect(a(Action::CodeSecret), &QAction::triggered, this, &FenetrePrincipale::MotPasseTir);
    connect(a(Action::ProgrammerSatelite), &QAction::triggered, this, [this] {
        if (FenetreDocument* d = DocumentActif(); d && !d->Document().GetSpectacle().Satelites.EstVide())
            TableSatelite(d->Document());
    });
    connect(a(Action::ListesSatelites), &QAction::triggered, this, [this] {
        DialogueListeRecherche dialogue(Msg, Sonore, Dialogues, Source, this);
        dialogue.Logique().SetLangue(GetLangue());
        dialogue.exec();
    });
    connect(a(Action::Rafale), &QAction::triggered, this, [this] {
        SurDocument([this](FenetreDocument& d) {
            TGestionRafale rafale;
            rafale.SetLangue(GetLangue());
            rafale.SetSeparateur(Separateur);
            d.Document().Rafale(rafale, [&] {
                DialogueRafale dialogue(rafale, Msg, Sonore, Separateur, this);
                return dialogue.exec() == QDialog::Accepted;
            });
            d.Rafraichit();
        });
    });
    connect(a(Action::Imprimer), &QAction::triggered, this, &FenetrePrincipale::Imprime);
    connect(a(Action::Apercu), &QAction::triggered, this, &FenetrePrincipale::Apercu);
    connect(a(Action::ExportPdf), &QAction::triggered, this, &FenetrePrincipale::ExportePdf);
    connect(a(Action::ExportCsv), &QAction::triggered, this, &FenetrePrincipale::ExporteCsv);
    connect(a(Action::ImportCsv), &QAction::triggered, this, &FenetrePrincipale::ImporteCsv);
    connect(a(Action::ConfigImprimante), &QAction::triggered, this, [this] {
        QPageSetupDialog dialogue(Imprimante.get(), this);
        dialogue.exec();
    });
    connect(a(Action::Mosaique), &QAction::triggered, Mdi, &QMdiArea::tileSubWindows);
    connect(a(Action::Cascade), &QAction::triggered, Mdi, &QMdiArea::cascadeSubWindows);
    connect(a(Action::Reorganiser), &QAction::triggered, this, &FenetrePrincipale::Reorganise);
    connect(a(Action::APropos), &QAction::triggered, this, &FenetrePrincipale::APropos);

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
    Barre->setMovable(false);
    Barre->setIconSize(QSize(28, 28));
    for (Action x : TMainForm::BarreOutils())
        Barre->addAction(a(x));
}

void FenetrePrincipale::AppliqueTextes()
{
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

void FenetrePrincipale::CocheLangue(Langue langue) { ItemsLangue[static_cast<std::size_t>(langue)]->setChecked(true); }
void FenetrePrincipale::ActiveAction(Action action, bool active) { Commande(action)->setEnabled(active); }
void FenetrePrincipale::ActiveMenuEdition(bool active) { Menus[QStringLiteral("EditMenu")]->setEnabled(active); }

std::vector<SousFenetreDocument*> FenetrePrincipale::SousFenetres() const
{
    // A closed window stays listed until its deferred destruction.
    std::vector<SousFenetreDocument*> fenetres;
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

TFenetreEnfant* FenetrePrincipale::DocumentCourant() const
{
    FenetreDocument* d = DocumentActif();
    return d ? &d->Document() : nullptr;
}

SousFenetreDocument* FenetrePrincipale::SousFenetreDe(const TFenetreEnfant& document) const
{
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

void FenetrePrincipale::SurDocument(const std::function<void(FenetreDocument&)>& commande)
{
    if (FenetreDocument* d = DocumentActif()) {
        commande(*d);
        d->Rafraichit();
    }
}

TFenetreEnfant& FenetrePrincipale::CreeDocument(const std::string& caption)
{
    auto* document = new FenetreDocument(Msg, Sonore, Separateur, &Regles);
    document->setWindowTitle(VersQt(caption));
    auto* sous = new SousFenetreDocument(document);
    Mdi->addSubWindow(sous);
    connect(sous, &QObject::destroyed, this, [this] {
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
    return QFile::encodeName(Dialogues.Ouvrir(this, VersQt(filtres))).toStdString();
}

std::string FenetrePrincipale::ChoisitEnregistrement(const std::string& proposition, const std::string& filtres)
{
    // The main window asks its own replace question and keeps a backup.
    const QString choisi = Dialogues.Enregistrer(
        this, {QFile::decodeName(QByteArray::fromStdString(proposition)), VersQt(filtres), QStringLiteral("tir"), true});
    return QFile::encodeName(choisi).toStdString();
}

void FenetrePrincipale::Differe(std::function<void()> travail)
{
    QTimer::singleShot(0, this, std::move(travail));
}

void FenetrePrincipale::FermeCadre() { QTimer::singleShot(0, this, &QWidget::close); }

FenetreDocument* FenetrePrincipale::FileNew() { return FenetreDe(Regles.FileNew()); }

FenetreDocument* FenetrePrincipale::OuvreFichier(const QString& nom)
{
    TFenetreEnfant* d = Regles.OuvreFichier(QFile::encodeName(nom).toStdString());
    return d ? FenetreDe(*d) : nullptr;
}

void FenetrePrincipale::closeEvent(QCloseEvent* evenement)
{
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
    auto* dialogue = fenetre->findChild<DialogueListe*>();
    if (!dialogue)
        dialogue = new DialogueListe(liste, fenetre);
    dialogue->Actualise();
    dialogue->exec();
}

void FenetrePrincipale::AjoutSatelite()
{
    SurDocument([this](FenetreDocument& fenetre) {
        fenetre.Document().ValidationSaisies();
        TDialogAjoutSatelite logique(Msg, Sonore);
        logique.SetLangue(GetLangue());
        DialogueAjoutSatelite dialogue(this);
        FluxAjoutSatelite(fenetre.Document(), logique, dialogue, Msg, Sonore);
    });
}

void FenetrePrincipale::SuppressionSatelite()
{
    SurDocument([this](FenetreDocument& fenetre) {
        fenetre.Document().ValidationSaisies();
        TDialogSupressionSat logique;
        logique.SetLangue(GetLangue());
        FluxSuppressionSatelite(fenetre.Document(), logique, [this](TDialogSupressionSat& l) {
            DialogueSuppressionSat dialogue(l, this);
            return dialogue.exec() == QDialog::Accepted;
        });
    });
}

void FenetrePrincipale::TransfertProgramme(TFenetreEnfant& document)
{
    DialogueTransfert dialogue(Msg, Sonore, Source, this);
    TDlgTransferProg& l = dialogue.Logique();
    l.SetLangue(GetLangue());
    l.SetModeTransfert(ModeEnvoiProgramme);
    l.SetConsole(&document.GetSpectacle().Programme);
    l.SetNomProgramme(document.Titre());
    l.SetNumSerieEnregistre(TDlgTransferProg::NumSerieDeTexte(document.NumeroSerie()));
    dialogue.exec();
}

void FenetrePrincipale::MotPasseTir()
{
    // A search keeps the user's pick (made here or in a dialog) and follows
    // a bridge plugged in since.
    Selecteur->RecherchePorts();
    const std::int32_t port = Selecteur->GetNumeroPortChoisi();
    if (port <= 0) {
        Msg.Affiche(GenreMessage::Erreur,
                    Formate(TexteBilingue{" Il n'y a pas de port série sur votre ordinateur.\nVous devez connecter "
                                          "votre %s et l'allumer pour que le port série apparaisse.",
                                          " No serial port on your system.\n you must plug your %s and power it on "
                                          "to identify the serial port"}
                                .Selon(GetLangue()),
                            {CQ52::GetNomAppareil()}),
                    Boutons::Ok);
        return;
    }
    DialogueMotPasse dialogue(Msg, Sonore, Source, this);
    dialogue.Logique().SetNumeroPort(port);
    dialogue.Logique().SetLangue(GetLangue());
    dialogue.exec();
}

void FenetrePrincipale::TableSatelite(TFenetreEnfant& document)
{
    DialogueTableSatelite dialogue(Msg, Sonore, Source, this);
    dialogue.Logique().SetLangue(GetLangue());
    dialogue.Logique().SetListeSatelites(&document.GetSpectacle().Satelites);
    dialogue.exec();
}

std::optional<Impression::Rapport> FenetrePrincipale::RapportAImprimer(FenetreDocument& d)
{
    if (const auto rapport = d.Document().RapportOnglet())
        return rapport;
    TDialogChoixTypeImpression choix;
    choix.SetLangue(GetLangue());
    DialogueChoixImpression dialogue(choix, this);
    choix.Ferme(dialogue.exec() == QDialog::Accepted);
    return choix.RapportRetenu();
}

void FenetrePrincipale::Imprime()
{
    FenetreDocument* d = DocumentActif();
    if (!d)
        return;
    const auto rapport = RapportAImprimer(*d);
    if (!rapport)
        return;
    QPrintDialog dialogue(Imprimante.get(), this);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    CanvasQt canvas(*Imprimante);
    d->Document().Imprimer(canvas, Imprimante->copyCount(), *rapport);
}

void FenetrePrincipale::Apercu()
{
    FenetreDocument* d = DocumentActif();
    if (!d)
        return;
    const auto rapport = RapportAImprimer(*d);
    if (!rapport)
        return;
    QPrintPreviewDialog dialogue(Imprimante.get(), this);
    dialogue.setObjectName(QStringLiteral("Apercu"));
    connect(&dialogue, &QPrintPreviewDialog::paintRequested, this, [d, rapport = *rapport](QPrinter* imprimante) {
        CanvasQt canvas(*imprimante);
        d->Document().Imprimer(canvas, 1, rapport);
    });
    dialogue.exec();
}

QString FenetrePrincipale::NomVoisin(FenetreDocument& d, const QString& extension) const
{
    const std::string nom = d.Document().NomFichier();
    if (nom.empty())
        return VersQt(d.Document().Caption()) + extension;
    const QFileInfo info(QFile::decodeName(nom.c_str()));
    return info.path() + QLatin1Char('/') + info.completeBaseName() + extension;
}

void FenetrePrincipale::ExporteCsv()
{
    FenetreDocument* d = DocumentActif();
    if (!d)
        return;
    const QString chemin =
        Dialogues.Enregistrer(this, {NomVoisin(*d, QStringLiteral(".csv")), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")});
    if (chemin.isEmpty())
        return;
    if (!d->Document().ExportPossibleVers(QFile::encodeName(chemin).toStdString()))
        return;
    const char decimal = Fichier::DecimalCsvPour(QLocale::system().name().toStdString(), SeparateurDecimalSysteme(), GetLangue());
    if (!Fichier::EcritFichierSur(QFile::encodeName(chemin).toStdString(), d->Document().TexteCsv(decimal)))
        Msg.Affiche(GenreMessage::Erreur,
                    Formate(TexteBilingue{"Le fichier \"%s\" n'a pas pu être écrit.", "The file \"%s\" could not be written."}
                                .Selon(GetLangue()),
                            {DepuisQt(chemin)}),
                    Boutons::Ok);
}

void FenetrePrincipale::ImporteCsv()
{
    const QString chemin = Dialogues.Ouvrir(this, QStringLiteral("CSV (*.csv *.CSV *.txt *.TXT)"));
    if (chemin.isEmpty())
        return;
    const auto octets = Fichier::LitFichierListe(QFile::encodeName(chemin).toStdString());
    Spectacle show;
    const Fichier::ImportCsv rapport = octets ? Fichier::ImporteCsv(*octets, show, GetLangue()) : Fichier::ImportCsv{};
    if (!rapport.Lu) {
        Msg.Affiche(GenreMessage::Erreur,
                    octets ? rapport.Message
                           : Formate(TexteBilingue{"Le fichier \"%s\" n'est pas accessible.", "The file \"%s\" is not accessible."}
                                         .Selon(GetLangue()),
                                     {DepuisQt(chemin)}),
                    Boutons::Ok);
        return;
    }
    if (FenetreDocument* d = FileNew()) {
        d->Document().PrendImportCsv(show, rapport);
        d->Rafraichit();
    }
}

void FenetrePrincipale::ExportePdf()
{
    FenetreDocument* d = DocumentActif();
    if (!d)
        return;
    const auto rapport = RapportAImprimer(*d);
    if (!rapport)
        return;
    const QString chemin =
        Dialogues.Enregistrer(this, {NomVoisin(*d, QStringLiteral(".pdf")), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
    if (chemin.isEmpty())
        return;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(chemin);
    pdf.setPageLayout(Imprimante->pageLayout());
    CanvasQt canvas(pdf);
    d->Document().ExporterPdf(canvas, QFile::encodeName(chemin).toStdString(), *rapport);
}

void FenetrePrincipale::Reorganise()
{
    // Minimised documents in a row along the bottom of the frame.
    int x = 0;
    for (QMdiSubWindow* f : Mdi->subWindowList()) {
        if (!f->isMinimized())
            continue;
        f->move(x, Mdi->viewport()->height() - f->height());
        x += f->width();
    }
}

void FenetrePrincipale::APropos()
{
    BoiteAPropos boite(GetLangue(), TexteVersion, this);
    boite.exec();
}

} // namespace Zent
