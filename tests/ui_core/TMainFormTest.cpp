/*
 * Drives TMainForm, the main window's logic, through CadreScripte, a frame with no windows. The
 * frame records what the logic asks it to show and answers its dialogs from queues the test fills
 * beforehand. The MainForm fixture points the frame back at the logic and starts in the
 * no-document state. The frame owns the documents, which are TFenetreEnfant objects. Work deferred
 * through Differe, including the notice that follows each close, runs only when a test calls
 * Pompe, so command states after a close are checked after pumping. Files are read and written in
 * a temporary folder, and message boxes answer from MessagesScriptes.
 */
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "support/PortsBranches.h"
#include "support/Scripts.h"
#include "support/VueEnregistree.h"

#include "device/PortSysteme.h"
#include "files/Configuration.h"
#include "ui/core/appareils/RelectureProgramme.h"
#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/core/principal/TMainForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using namespace Zent;
using namespace ZentTest;
namespace fs = std::filesystem;

namespace {

// A frame without windows: documents are logic objects, posted work waits
// in a queue until the test pumps it, file dialogs answer from a script.
class CadreScripte : public CadrePrincipal {
public:
    explicit CadreScripte(Messages& m) : Msg(m) {}
    // Set by the fixture's SetUp. Deferred work from FermeCadre and Retire calls through it.
    TMainForm* Logique = nullptr;
    // Indexed by Action. Every entry stays false until the logic enables it.
    std::array<bool, NbActions> Actives{};
    bool MenuEdition = false;
    int TextesAppliques = 0;
    Langue Cochee = Francais;
    // Tous owns every document created, including closed ones, so pointers kept in Ouverts,
    // Rafraichis or marques keep referring to live objects. Ouverts holds the open ones in
    // creation order.
    std::vector<std::unique_ptr<TFenetreEnfant>> Tous;
    std::vector<TFenetreEnfant*> Ouverts;
    TFenetreEnfant* Actif = nullptr;
    // Deferred work waits here in FIFO order until Pompe runs it.
    std::vector<std::function<void()>> Differes;
    std::vector<std::string> ReponsesDialogue;
    std::vector<std::string> Propositions;
    bool CadreFerme = false;

    bool Active(Action a) const { return Actives[static_cast<std::size_t>(a)]; }
    // Keeps running until the queue is empty, so work queued while pumping also runs, such as the
    // DernierDocumentFerme call that a close queues.
    void Pompe()
    {
        while (!Differes.empty()) {
            auto travail = std::move(Differes.front());
            Differes.erase(Differes.begin());
            travail();
        }
    }

    void ActiveAction(Action a, bool active) override { Actives[static_cast<std::size_t>(a)] = active; }
    void ActiveMenuEdition(bool active) override { MenuEdition = active; }
    void AppliqueTextes() override { ++TextesAppliques; }
    void CocheLangue(Langue l) override { Cochee = l; }
    // The name argument is ignored. Each new document becomes the active one and shares this
    // frame's Messages and scripted sounds.
    TFenetreEnfant& CreeDocument(const std::string&) override
    {
        Tous.push_back(std::make_unique<TFenetreEnfant>(Msg, Sonore, ',', Logique));
        Ouverts.push_back(Tous.back().get());
        Actif = Tous.back().get();
        return *Actif;
    }
    std::vector<TFenetreEnfant*> DocumentsOuverts() const override { return Ouverts; }
    TFenetreEnfant* DocumentCourant() const override { return Actif; }
    void FermeDocument(TFenetreEnfant& d) override
    {
        // A document whose FormClose does not answer Fermer stays open and active.
        if (d.FormClose() == ReponseFermeture::Fermer)
            Retire(d);
    }
    void RetireDocument(TFenetreEnfant& d) override { Retire(d); }
    void ActualiseDocument(TFenetreEnfant&) override {}
    void AfficheListeVerification(TFenetreEnfant&) override {}
    std::vector<std::pair<TFenetreEnfant*, bool>> marques;
    // Records the document's modified flag at the moment it is marked.
    void MarqueModification(TFenetreEnfant& d) override { marques.emplace_back(&d, d.FichierModifie()); }
    std::string DernierFiltre;
    std::string ChoisitOuverture(const std::string& filtre) override
    {
        DernierFiltre = filtre;
        return Dialogue();
    }
    // The one-line boxes: answers in order (none: cancelled), and the value each showed first.
    std::vector<std::optional<std::string>> Saisies;
    std::vector<std::string> ValeursMontrees;
    std::optional<std::string> SaisitTexte(const std::string&, const std::string&, const std::string& valeur) override
    {
        ValeursMontrees.push_back(valeur);
        if (Saisies.empty())
            return std::nullopt;
        auto r = Saisies.front();
        Saisies.erase(Saisies.begin());
        return r;
    }
    std::string ChoisitEnregistrement(const std::string& proposition, const std::string&) override
    {
        Propositions.push_back(proposition);
        return Dialogue();
    }
    void Differe(std::function<void()> travail) override { Differes.push_back(std::move(travail)); }
    // Closing the frame is deferred, and when it is pumped, CadreFerme records whether
    // FermetureDemandee allowed the close.
    void FermeCadre() override
    {
        Differe([this] { CadreFerme = Logique->FermetureDemandee(); });
    }

    // What the logic asked the frame to show.
    std::vector<std::string> Exports; // proposition | filter | suffix
    std::vector<TFenetreEnfant*> Rafraichis;
    std::vector<PreparationTransfert> Appareils;
    int Selecteurs = 0;
    std::vector<Action> CommandesCadre;
    // By default these three dialogs answer false, so the logic sees them as cancelled until a
    // test installs its own answer.
    std::function<bool(TGestionRafale&)> Rafale = [](TGestionRafale&) { return false; };
    std::function<bool(TDialogAjoutSatelite&)> Ajout = [](TDialogAjoutSatelite&) { return false; };
    std::function<bool(TDialogSupressionSat&)> Suppression = [](TDialogSupressionSat&) { return false; };

    std::string ChoisitExport(const std::string& proposition, const std::string& filtre, const std::string& suffixe) override
    {
        Exports.push_back(proposition + "|" + filtre + "|" + suffixe);
        return Dialogue();
    }
    void RafraichitDocument(TFenetreEnfant& d) override { Rafraichis.push_back(&d); }
    void MontreAppareil(const PreparationTransfert& p) override { Appareils.push_back(p); }
    void MontreSelecteurPort(TConfPort&) override { ++Selecteurs; }
    bool MontreRafale(TGestionRafale& r) override { return Rafale(r); }
    bool MontreAjoutSatelite(TDialogAjoutSatelite& d) override { return Ajout(d); }
    bool MontreSuppressionSatelite(TDialogSupressionSat& d) override { return Suppression(d); }
    void CommandeCadre(Action a) override { CommandesCadre.push_back(a); }

private:
    // Once the answers run out it returns an empty path, which the tests use as a cancelled file
    // dialog.
    std::string Dialogue()
    {
        if (ReponsesDialogue.empty())
            return {};
        std::string r = ReponsesDialogue.front();
        ReponsesDialogue.erase(ReponsesDialogue.begin());
        return r;
    }
    // After every removal, the last open document becomes active and a call to
    // DernierDocumentFerme is queued, so the command states only update when the test pumps.
    void Retire(TFenetreEnfant& d)
    {
        std::erase(Ouverts, &d);
        Actif = Ouverts.empty() ? nullptr : Ouverts.back();
        Differe([this] { Logique->DernierDocumentFerme(); });
    }
    Messages& Msg;
    SonsScriptes Sonore;
};

class MainForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        cadre.Logique = &logique;
        // Each test starts from the commands a window with no document has.
        logique.EtatSansDocument();
    }
    std::string Chemin(const std::string& nom) const { return dossier.Chemin(nom); }
    static void Ecrit(const std::string& chemin, const std::string& contenu) { std::ofstream(chemin) << contenu; }
    static std::string Lit(const std::string& chemin)
    {
        std::ifstream f(chemin);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    DossierTemporaire dossier{"zentora-mainform"};
    MessagesScriptes messages;
    SonsScriptes sons;
    PortsBranches ports;
    HorlogeSysteme horloge;
    // Members are built in declaration order: racine uses ports, horloge, messages and sons, which
    // are declared above it, and logique uses cadre and racine.
    RacineApplication racine{ports, horloge, NouveauPortSysteme, messages, sons, '.', "fr_FR.UTF-8"};
    CadreScripte cadre{messages};
    TMainForm logique{cadre, racine};
};

// A small show file in the " ; " separated text format: device type Zentora, title Finale, serial
// number 1, four backup channels and a single row whose channel, type and delay are 0.
const char* const Spectacle1 = "VersionFichier ; 3\nTypeAppareil ; Zentora\nTitreListeTir ; Finale\nNumeroSerie ; 1\n"
                               "Version ; 1\nNbVoieSecours ; 4\nNbTir ; 1\nVoieSecour ; 0 ; 596\nVoieSecour ; 1 ; 597\n"
                               "VoieSecour ; 2 ; 598\nVoieSecour ; 3 ; 599\nNumVoie ; TypeVoie ; Retard ; Description\n"
                               "0 ; 0 ; 0 ; \n";

} // namespace

TEST_F(MainForm, CommandStatesWithoutADocumentAfterNewAndAfterTheLastClose)
{
    // These states must hold both before any document exists and after the last one closes.
    const auto etatSansDocument = [this] {
        for (Action a : {Action::Enregistrer, Action::EnregistrerSous, Action::Fermer, Action::Imprimer,
                         Action::Transfert, Action::Verification, Action::Rafale, Action::Annuler, Action::SupprimerTir,
                         Action::ProgrammerSatelite, Action::SuppressionSatelite, Action::Couper})
            EXPECT_FALSE(cadre.Active(a)) << static_cast<int>(a);
        for (Action a : {Action::Nouveau, Action::Ouvrir, Action::ConfigurationPort, Action::CodeSecret,
                         Action::ListesSatelites, Action::Quitter, Action::APropos})
            EXPECT_TRUE(cadre.Active(a)) << static_cast<int>(a);
        EXPECT_FALSE(cadre.MenuEdition);
    };
    etatSansDocument();
    logique.FileNew();
    for (Action a : {Action::Enregistrer, Action::EnregistrerSous, Action::Fermer, Action::Imprimer, Action::Transfert,
                     Action::Verification, Action::Rafale, Action::InsererTir, Action::AjoutSatelite})
        EXPECT_TRUE(cadre.Active(a)) << static_cast<int>(a);
    // With a document open, programming a satellite stays disabled because the show has no
    // satellite yet.
    EXPECT_FALSE(cadre.Active(Action::ProgrammerSatelite));
    EXPECT_TRUE(cadre.MenuEdition);
    logique.FileFermerItemClick();
    // The states only change once the deferred DernierDocumentFerme runs.
    cadre.Pompe();
    etatSansDocument();
}

TEST_F(MainForm, NewDocumentsCountTheOpenOnes)
{
    logique.FileNew();
    logique.FileNew();
    // Each new caption is NONAME followed by a number.
    EXPECT_EQ(cadre.Ouverts[0]->Caption(), "NONAME1");
    EXPECT_EQ(cadre.Ouverts[1]->Caption(), "NONAME2");
    cadre.FermeDocument(*cadre.Ouverts[0]);
    // With one of the two documents closed, the next new document is NONAME2 again, so the number
    // counts open documents rather than every document ever made.
    EXPECT_EQ(logique.FileNew().Caption(), "NONAME2");
}

TEST_F(MainForm, OpenAppendsTirAndAsksBeforeCreatingAMissingFile)
{
    Ecrit(Chemin("finale.tir"), Spectacle1);
    // The surrounding spaces are trimmed and the missing .tir extension is added before opening.
    TFenetreEnfant* d = logique.OuvreFichier("  " + Chemin("finale") + " ");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NomFichier(), Chemin("finale.tir"));
    EXPECT_EQ(d->Titre(), "Finale");
    EXPECT_TRUE(messages.affiches.empty());

    // Answering No to the creation question opens nothing. Answering Yes opens an empty document
    // captioned with the file's base name, without writing the file.
    messages.reponses = {Reponse::Non};
    EXPECT_EQ(logique.OuvreFichier(Chemin("neuf")), nullptr);
    ASSERT_EQ(messages.affiches.size(), 1u);
    EXPECT_EQ(messages.Dernier(), "Le fichier \"neuf.tir\" n'existe pas! \n\n\r Voulez vous le créer?");
    messages.reponses = {Reponse::Oui};
    d = logique.OuvreFichier(Chemin("neuf"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "neuf");
    EXPECT_FALSE(fs::exists(Chemin("neuf.tir"))) << "nothing is written yet";
}

TEST_F(MainForm, ARefusedFileLeavesNoDocumentAndTheNoDocumentStates)
{
    // The device type is not Zentora, so the file is refused with a single message and no document
    // is left open.
    Ecrit(Chemin("casse.tir"), "VersionFichier ; 3\nTypeAppareil ; Autre\n");
    EXPECT_EQ(logique.OuvreFichier(Chemin("casse.tir")), nullptr);
    cadre.Pompe();
    EXPECT_TRUE(cadre.Ouverts.empty());
    EXPECT_EQ(messages.affiches.size(), 1u);
    EXPECT_FALSE(cadre.Active(Action::Enregistrer));
}

TEST_F(MainForm, PathsWithAccentsAreFileSystemBytesAndCaptionsAreTexts)
{
    // Paths stay as UTF-8 bytes from the file system, while the caption and titles are
    // Windows-1252 text.
    fs::create_directories(dossier.Racine() / "T\xC3\xA9l\xC3\xA9" "chargements");
    const std::string chemin = Chemin("T\xC3\xA9l\xC3\xA9" "chargements/Feu d'\xC3\xA9t\xC3\xA9.tir");
    Ecrit(chemin, Spectacle1);
    TFenetreEnfant* d = logique.OuvreFichier(chemin);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NomFichier(), chemin);
    EXPECT_EQ(d->Caption(), "Feu d'\xE9t\xE9"); // Windows-1252 like every text of the window
    d->StringTitreChange("Bal d'\xE9t\xE9");
    // Saving writes the title in Windows-1252 bytes and keeps the previous file beside it with a
    // .Bak extension.
    logique.FileSave();
    EXPECT_NE(Lit(chemin).find("TitreListeTir ; Bal d'\xE9t\xE9"), std::string::npos);
    EXPECT_TRUE(fs::exists(Chemin("T\xC3\xA9l\xC3\xA9" "chargements/Feu d'\xC3\xA9t\xC3\xA9.Bak")));
}

TEST_F(MainForm, SaveAsProposesTheShowNameAndAsksBeforeReplacing)
{
    TFenetreEnfant& d = logique.FileNew();
    d.StringTitreChange("Grand feu");
    // No dialog answer is queued here, so this save is cancelled. The show's title is still the
    // name proposed.
    logique.FileSaveAs();
    EXPECT_EQ(cadre.Propositions.back(), "Grand feu");
    EXPECT_EQ(d.NomFichier(), "") << "a cancelled dialog leaves no file name";

    Ecrit(Chemin("pris.tir"), "ancien");
    cadre.ReponsesDialogue = {Chemin("pris.tir")};
    // Cancelling the replace question leaves the existing file as it was.
    messages.reponses = {Reponse::Annuler};
    logique.FileSaveAs();
    EXPECT_EQ(Lit(Chemin("pris.tir")), "ancien");
    cadre.ReponsesDialogue = {Chemin("pris.tir")};
    messages.reponses = {Reponse::Ok};
    logique.FileSaveAs();
    // Either spelling of the backup extension is accepted. The six bytes are "ancien", the old
    // content.
    EXPECT_EQ(Lit(Chemin("pris.bak")).size() + Lit(Chemin("pris.Bak")).size(), 6u);
    EXPECT_NE(Lit(Chemin("pris.tir")).find("Grand feu"), std::string::npos);
    // After Save As, the caption follows the new file's base name.
    EXPECT_EQ(d.Caption(), "pris");
}

TEST_F(MainForm, ExitAsksEachDocumentAndSavesTheOneThatAsked)
{
    TFenetreEnfant& premier = logique.FileNew();
    premier.StringTitreChange("Premier");
    premier.SetNomFichier(Chemin("premier.tir"));
    TFenetreEnfant& second = logique.FileNew();
    second.StringTitreChange("Second");
    second.SetNomFichier(Chemin("second.tir"));
    ASSERT_EQ(cadre.Actif, &second);

    // Yes for the first (not the active one), then Cancel for the second.
    messages.reponses = {Reponse::Oui, Reponse::Annuler};
    // Answering Yes saves and closes the first document. Cancel on the second stops the exit, so
    // neither the frame nor the exit stays in progress, and two questions were shown.
    EXPECT_FALSE(logique.FermetureDemandee());
    cadre.Pompe();
    EXPECT_TRUE(fs::exists(Chemin("premier.tir")));
    // second.tir is not written because Cancel stops before saving it.
    EXPECT_FALSE(fs::exists(Chemin("second.tir")));
    EXPECT_EQ(cadre.Ouverts, (std::vector<TFenetreEnfant*>{&second}));
    EXPECT_FALSE(cadre.CadreFerme);
    EXPECT_FALSE(logique.FermetureEnCours());
    EXPECT_EQ(messages.affiches.size(), 2u);

    messages.reponses = {Reponse::Non};
    // Answering No discards the second document. The frame closes only later, when pumping runs
    // FermeCadre's deferred retry and CadreFerme becomes true.
    EXPECT_FALSE(logique.FermetureDemandee());
    cadre.Pompe();
    EXPECT_TRUE(cadre.Ouverts.empty());
    EXPECT_TRUE(cadre.CadreFerme);
}

TEST_F(MainForm, TheLanguageIsWrittenAndAppliedOnceAndTheSameChoiceDoesNothing)
{
    logique.SetFichierConfiguration(Chemin("ZentoraV1.CFG"));
    TFenetreEnfant& d = logique.FileNew();
    const int avant = cadre.TextesAppliques;
    logique.SetLangue(Anglais);
    // The whole file is exactly this line, with Anglais written as 1.
    EXPECT_EQ(Lit(Chemin("ZentoraV1.CFG")), "Langue=1;\n\r");
    EXPECT_EQ(cadre.TextesAppliques, avant + 1);
    EXPECT_EQ(cadre.Cochee, Anglais);
    // The open document follows the new language, down to its tab names.
    EXPECT_EQ(d.GetLangue(), Anglais);
    EXPECT_EQ(d.Onglets()[0], "Time");
    // Choosing the language already set applies no texts again.
    logique.SetLangue(Anglais);
    EXPECT_EQ(cadre.TextesAppliques, avant + 1);
    // A value that is not a known language is ignored.
    logique.SetLangue(7);
    EXPECT_EQ(logique.GetLangue(), Anglais);
}

TEST_F(MainForm, TextsOfTheActionsSplitTheirHints)
{
    const TexteAction nouveau = TMainForm::Texte(Action::Nouveau, Anglais);
    EXPECT_EQ(nouveau.Caption, "&New");
    EXPECT_EQ(nouveau.Bulle, "New File");
    // The caption keeps its & accelerator, while the hint text is split into a tooltip (Bulle) and
    // a status line (Statut).
    EXPECT_EQ(nouveau.Statut, "New ");
    const TexteAction fermer = TMainForm::Texte(Action::Fermer, Francais);
    EXPECT_EQ(fermer.Bulle, "Fermer");
    EXPECT_EQ(fermer.Statut, "Fermer");
    // Texts are stored as Windows-1252, so they are converted before comparing with this UTF-8
    // literal.
    EXPECT_EQ(Cp1252VersUtf8(TMainForm::Texte(Action::InsererTir, Francais).Statut),
              "Insertion d'un tir en dessous du tir selectionné.");
    // Separators are skipped. Each remaining item counts once, so the total must equal NbActions.
    std::size_t items = 0;
    for (const MenuPrincipal& m : TMainForm::Menus())
        for (Action a : m.Items)
            items += a != SeparateurMenu;
    EXPECT_EQ(items, NbActions) << "every action is in exactly one menu";
}

// The firing password needs a serial port: without one the user is told
// to plug the console in and no dialog opens; with ports, the dialog opens
// on the one the user picked, in the window's language.
TEST_F(MainForm, ThePasswordIsRefusedWithoutASerialPortAndOpensOnThePickedOne)
{
    const struct {
        Langue langue;
        const char* refus;
    } cas[] = {
        {Francais, " Il n'y a pas de port série sur votre ordinateur.\nVous devez connecter votre Zentora et l'allumer "
                   "pour que le port série apparaisse."},
        {Anglais, " No serial port on your system.\n you must plug your Zentora and power it on to identify the serial "
                  "port"},
    };
    // With no port plugged in, the refusal is an error message in the chosen language, and no
    // device window opens.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        logique.SetLangue(c.langue);
        messages.affiches.clear();
        logique.Execute(Action::CodeSecret);
        ASSERT_EQ(messages.affiches.size(), 1u);
        EXPECT_EQ(messages.affiches[0].genre, GenreMessage::Erreur);
        EXPECT_EQ(messages.Dernier(), c.refus);
        EXPECT_TRUE(cadre.Appareils.empty());
    }

    ports.ports = {{"/dev/ttyFICTIF1", true}, {"/dev/ttyFICTIF2", true}};
    // The password window opens on the user's pick, not on the first bridge.
    ports.Choisit("/dev/ttyFICTIF2"); // in the port settings
    logique.Execute(Action::CodeSecret);
    ASSERT_EQ(cadre.Appareils.size(), 1u);
    EXPECT_EQ(cadre.Appareils[0].Fenetre, FenetreAppareil::MotPasse);
    EXPECT_EQ(cadre.Appareils[0].NumeroPort, ports.Registre().NumeroDe("/dev/ttyFICTIF2"));
    // The loop above left the language set to English.
    EXPECT_EQ(cadre.Appareils[0].LaLangue, Anglais);
    EXPECT_EQ(messages.affiches.size(), 1u);
}

// The upload opens only on a show without errors, set up with the show's
// program, title and serial number; the dialog's logic takes them as the
// command line's does.
TEST_F(MainForm, TheTransferOpensOnACheckedShowWithItsProgramTitleAndSerialNumber)
{
    Ecrit(Chemin("finale.tir"), Spectacle1);
    TFenetreEnfant* d = logique.OuvreFichier(Chemin("finale.tir"));
    ASSERT_NE(d, nullptr);
    // The serial number is typed as text and reaches the transfer as the unsigned number
    // 400000001.
    d->NumeroSerieChange("400000001");
    logique.Execute(Action::Transfert);
    ASSERT_EQ(cadre.Appareils.size(), 1u) << messages.Dernier();
    const PreparationTransfert& p = cadre.Appareils[0];
    EXPECT_EQ(p.Fenetre, FenetreAppareil::Transfert);
    EXPECT_EQ(p.Programme, &d->GetSpectacle().Programme);
    EXPECT_EQ(p.NomProgramme, "Finale");
    EXPECT_EQ(p.NumSerie, 400000001u);

    VueEnregistree vue;
    TDlgTransferProg dialogue(vue, racine.Acces());
    p.Prepare(dialogue);
    EXPECT_EQ(dialogue.GetModeTransfert(), ModeEnvoiProgramme);
    // The title is padded with 18 spaces to 24 characters: "Finale" has 6.
    EXPECT_EQ(dialogue.NomProgramme(), "Finale" + std::string(18, ' '));
    ASSERT_NE(dialogue.Console(), nullptr);

    // No show, nothing to upload.
    cadre.FermeDocument(*d);
    cadre.Pompe();
    messages.affiches.clear();
    logique.Execute(Action::Transfert);
    EXPECT_EQ(cadre.Appareils.size(), 1u);
    EXPECT_EQ(messages.Dernier(), "Il n'y a pas de programme de tir ouvert.\nLa programmation ne pourra pas être effectuée\n");
}

// Exports propose the show's file name with their own extension (the
// caption while the show has none); a file that cannot be written is said.
TEST_F(MainForm, ExportsProposeTheNeighbourFileAndSayWhatCouldNotBeWritten)
{
    TFenetreEnfant& nouveau = logique.FileNew();
    // A new document has no file, so its caption gives the name.
    EXPECT_EQ(TMainForm::NomVoisin(nouveau, ".pdf"), "NONAME1.pdf");
    Ecrit(Chemin("feu.du.port.tir"), Spectacle1);
    TFenetreEnfant* d = logique.OuvreFichier(Chemin("feu.du.port.tir"));
    ASSERT_NE(d, nullptr);
    // Only the last extension is replaced: feu.du.port.tir becomes feu.du.port.pdf.
    EXPECT_EQ(TMainForm::NomVoisin(*d, ".pdf"), Chemin("feu.du.port.pdf"));

    cadre.ReponsesDialogue = {Chemin("sortie.csv")};
    logique.Execute(Action::ExportCsv);
    ASSERT_EQ(cadre.Exports.size(), 1u);
    // The recorded entry is the proposed name, the filter and the suffix, joined by "|".
    EXPECT_EQ(cadre.Exports[0], Chemin("feu.du.port.csv") + "|CSV (*.csv)|csv");
    // The user's decimal mark is a point: the columns are split by commas.
    EXPECT_EQ(Lit(Chemin("sortie.csv")).rfind("\xEF\xBB\xBFTir n\xC2\xB0,Voie N\xC2\xB0,", 0), 0u) << Lit(Chemin("sortie.csv"));
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();

    const std::string ailleurs = Chemin("absent/sortie.csv");
    cadre.ReponsesDialogue = {ailleurs};
    logique.Execute(Action::ExportCsv);
    // A folder that does not exist makes the write fail, and the message names the full path.
    EXPECT_EQ(messages.Dernier(), "Le fichier \"" + ailleurs + "\" n'a pas pu être écrit.");
    cadre.ReponsesDialogue = {};
    logique.Execute(Action::ExportCsv);
    EXPECT_EQ(messages.affiches.size(), 1u) << "a cancelled dialog writes nothing";
}

// A CSV table becomes a new document; a file that cannot be read, or read
// as a table, opens nothing and says why.
TEST_F(MainForm, ImportingACsvTableOpensANewDocumentOrSaysWhyNot)
{
    logique.SetLangue(Anglais);
    cadre.ReponsesDialogue = {Chemin("absent.csv")};
    logique.Execute(Action::ImportCsv);
    // The error is in English, the language set above.
    EXPECT_EQ(messages.Dernier(), "The file \"" + Chemin("absent.csv") + "\" is not accessible.");
    // A table without channel and type columns is refused with a second message and opens nothing.
    Ecrit(Chemin("sans.csv"), "Retard;Description\n1;a\n");
    cadre.ReponsesDialogue = {Chemin("sans.csv")};
    logique.Execute(Action::ImportCsv);
    EXPECT_EQ(messages.affiches.size(), 2u);
    EXPECT_TRUE(cadre.Ouverts.empty());

    // Two data rows become two firings in a new document that is marked modified and refreshed
    // once.
    Ecrit(Chemin("table.csv"), "Channel;Type;Delay;Description\n0;Manual;0;Start\n5;Automatic;1.5;Shell\n");
    cadre.ReponsesDialogue = {Chemin("table.csv")};
    logique.Execute(Action::ImportCsv);
    ASSERT_EQ(cadre.Ouverts.size(), 1u) << messages.Dernier();
    EXPECT_EQ(cadre.Ouverts[0]->GetSpectacle().Programme.GetNbTirs(), 2u);
    EXPECT_TRUE(cadre.Ouverts[0]->FichierModifie());
    EXPECT_EQ(cadre.Rafraichis, (std::vector<TFenetreEnfant*>{cadre.Ouverts[0]}));
}

// The salvo dialog gets the window's language and the user's decimal mark;
// what it confirms lands in the show, which the frame then shows.
TEST_F(MainForm, TheSalvoIsShownWithTheUsersDecimalMarkAndLandsInTheShow)
{
    // With no document, the salvo dialog is not shown.
    logique.Execute(Action::Rafale);
    EXPECT_TRUE(cadre.Rafraichis.empty()) << "no document, nothing";
    TFenetreEnfant& d = logique.FileNew();
    std::string intervalle;
    // The dialog records the interval text it was shown, asks for three firings, and confirms
    // through Valide.
    cadre.Rafale = [&](TGestionRafale& r) {
        intervalle = r.Etat(TGestionRafale::Champ::TempsEntre2Tirs).Texte;
        r.SetNbTirs(3);
        return r.Valide(messages);
    };
    logique.Execute(Action::Rafale);
    EXPECT_NE(intervalle.find('.'), std::string::npos) << intervalle;
    EXPECT_EQ(intervalle.find(','), std::string::npos) << intervalle;
    EXPECT_EQ(d.GetSpectacle().Programme.GetNbTirs(), 3u);
    EXPECT_TRUE(d.FichierModifie());
    EXPECT_EQ(cadre.Rafraichis, (std::vector<TFenetreEnfant*>{&d}));

    // Returning false cancels the dialog, so the five firings asked for are not applied.
    cadre.Rafale = [](TGestionRafale& r) {
        r.SetNbTirs(5);
        return false;
    };
    logique.Execute(Action::Rafale);
    EXPECT_EQ(d.GetSpectacle().Programme.GetNbTirs(), 3u) << "a cancelled salvo writes nothing";
}

// The satellites' table opens only for a show that has satellites, on
// them; the search lists and the port settings need no show.
TEST_F(MainForm, SatelliteAndPortDialogsOpenOnWhatTheyWorkOn)
{
    // Neither of these needs a show: the search lists open as a device window, and the port
    // settings open through MontreSelecteurPort.
    logique.Execute(Action::ListesSatelites);
    logique.Execute(Action::ConfigurationPort);
    ASSERT_EQ(cadre.Appareils.size(), 1u);
    EXPECT_EQ(cadre.Appareils[0].Fenetre, FenetreAppareil::ListesRecherche);
    EXPECT_EQ(cadre.Selecteurs, 1);

    TFenetreEnfant& d = logique.FileNew();
    logique.Execute(Action::ProgrammerSatelite);
    EXPECT_EQ(cadre.Appareils.size(), 1u) << "no satellite, no table";
    // The scripted add dialog fills in a name and serial number and confirms.
    cadre.Ajout = [](TDialogAjoutSatelite& a) {
        a.Nom = "Nord";
        a.NumSerie = "400000123";
        return true;
    };
    logique.Execute(Action::AjoutSatelite);
    ASSERT_EQ(d.GetSpectacle().Satelites.Nombre(), 1u) << messages.Dernier();
    logique.Execute(Action::ProgrammerSatelite);
    ASSERT_EQ(cadre.Appareils.size(), 2u);
    EXPECT_EQ(cadre.Appareils[1].Fenetre, FenetreAppareil::TableSatelite);
    // The table gets the show's own satellite list, checked by address.
    EXPECT_EQ(cadre.Appareils[1].Satelites, &d.GetSpectacle().Satelites);
}

// The guide is the frame's to show, under Help, with or without a show.
TEST_F(MainForm, TheUserGuideIsUnderHelpAndAlwaysThere)
{
    EXPECT_TRUE(cadre.Active(Action::Guide));
    logique.FileNew();
    EXPECT_TRUE(cadre.Active(Action::Guide));
    logique.Execute(Action::Guide);
    EXPECT_EQ(cadre.CommandesCadre, std::vector<Action>{Action::Guide});
    const auto& menus = TMainForm::Menus();
    // The guide must be an item of the menu named HelpMenu.
    const auto aide = std::find_if(menus.begin(), menus.end(), [](const MenuPrincipal& m) { return m.Nom == std::string("HelpMenu"); });
    ASSERT_NE(aide, menus.end());
    EXPECT_NE(std::find(aide->Items.begin(), aide->Items.end(), Action::Guide), aide->Items.end());
}

// The console check opens on the active document's show, as it is typed;
// reading a program back needs no document and opens a new, unsaved one.
TEST_F(MainForm, ConsoleCheckAndReadBackOpenOnWhatTheyWorkOn)
{
    // Compare needs a show, while reading back from the console is enabled without one.
    EXPECT_FALSE(cadre.Active(Action::ComparerConsole)) << "nothing to compare without a show";
    EXPECT_TRUE(cadre.Active(Action::LireConsole));
    logique.Execute(Action::ComparerConsole);
    EXPECT_TRUE(cadre.Appareils.empty());

    logique.Execute(Action::LireConsole);
    ASSERT_EQ(cadre.Appareils.size(), 1u);
    EXPECT_EQ(cadre.Appareils[0].Fenetre, FenetreAppareil::Relecture);
    ASSERT_TRUE(cadre.Appareils[0].OuvreRelu);
    // The image of a worked example program is read back, as if it came from console 400000007.
    Spectacle lu;
    ExempleTravaille(lu.Programme);
    lu.Titre = "Relu";
    lu.NumeroSerie = "400000007";
    ContenuEmplacement contenu = ImageDuProgramme(lu.Programme, lu.Titre);
    contenu.Marque = {0, 0, 0}; // a cut upload: the warning goes with the new show
    const ProgrammeRelu relu = RelitProgramme(contenu, 400000007);
    const std::size_t boites = messages.affiches.size();
    // The read-back callback opens a new, unsaved document holding the show that was read.
    cadre.Appareils[0].OuvreRelu(relu);
    ASSERT_EQ(cadre.Ouverts.size(), 1u);
    TFenetreEnfant& d = *cadre.Ouverts.back();
    EXPECT_TRUE(d.FichierModifie());
    EXPECT_TRUE(d.NomFichier().empty());
    EXPECT_EQ(d.GetSpectacle().Titre, "Relu");
    EXPECT_EQ(d.GetSpectacle().NumeroSerie, "400000007");
    EXPECT_EQ(ImageDe(d.GetSpectacle().Programme), ImageDe(relu.Show.Programme));
    // The read-back's remarks are shown in one more message box, which contains the first French
    // remark.
    ASSERT_EQ(messages.affiches.size(), boites + 1) << "the read-back's remarks are shown";
    ASSERT_FALSE(relu.Remarques(Francais).empty());
    EXPECT_NE(messages.affiches.back().texte.find(Cp1252VersUtf8(relu.Remarques(Francais).front().Texte)), std::string::npos);
    EXPECT_TRUE(cadre.Active(Action::ComparerConsole));

    // Compare is now enabled and opens on the active document's show, which is still modified and
    // carries the serial number that was read.
    logique.Execute(Action::ComparerConsole);
    ASSERT_EQ(cadre.Appareils.size(), 2u);
    const PreparationTransfert& p = cadre.Appareils[1];
    EXPECT_EQ(p.Fenetre, FenetreAppareil::Comparaison);
    EXPECT_EQ(p.Show, &d.GetSpectacle());
    EXPECT_TRUE(p.DocumentModifie);
    EXPECT_EQ(p.NumSerie, 400000007u);
}

// The frame's own commands go to it as they are.
TEST_F(MainForm, WindowPrintingAndExitCommandsAreTheFrames)
{
    const std::vector<Action> cadreSeul{Action::ConfigImprimante, Action::Imprimer, Action::Apercu, Action::ExportPdf,
                                        Action::Quitter, Action::Mosaique, Action::Cascade, Action::Reorganiser,
                                        Action::APropos};
    for (Action a : cadreSeul)
        logique.Execute(a);
    // The frame receives these commands in the same order they were executed, and the logic opens
    // no document and shows no message.
    EXPECT_EQ(cadre.CommandesCadre, cadreSeul);
    EXPECT_TRUE(cadre.Ouverts.empty());
    EXPECT_TRUE(messages.affiches.empty());
}

// Print, preview and PDF keep giving the selected tab's report; the press
// sheet has commands of its own, from any tab, and its PDF another name.
TEST_F(MainForm, ThePressSheetHasItsOwnCommandsBesideTheTabsReport)
{
    // The press sheet commands are disabled without a document and enabled once one is open.
    for (Action a : {Action::ImprimerAppuis, Action::ExportAppuis})
        EXPECT_FALSE(cadre.Active(a)) << static_cast<int>(a);
    TFenetreEnfant& doc = logique.FileNew();
    for (Action a : {Action::ImprimerAppuis, Action::ExportAppuis})
        EXPECT_TRUE(cadre.Active(a)) << static_cast<int>(a);

    using R = Impression::Rapport;
    // On the time table tab, print, preview and PDF give that table. The press sheet commands give
    // Appuis on any tab.
    const std::pair<Action, R> tableTemps[] = {{Action::Imprimer, R::TableauTemps},       {Action::Apercu, R::TableauTemps},
                                               {Action::ExportPdf, R::TableauTemps},      {Action::ImprimerAppuis, R::Appuis},
                                               {Action::ExportAppuis, R::Appuis}};
    for (const auto& [action, rapport] : tableTemps)
        EXPECT_EQ(TMainForm::RapportCommande(action, doc), rapport) << static_cast<int>(action);

    // The first satellite added gets index 0. Tab 2 then shows it, and the tab's own report is
    // left for the user to choose.
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 0), 0u);
    doc.TabControlTableauChange(2);
    EXPECT_EQ(TMainForm::RapportCommande(Action::Imprimer, doc), std::nullopt) << "the user chooses a satellite's report";
    EXPECT_EQ(TMainForm::RapportCommande(Action::ImprimerAppuis, doc), R::Appuis);
    EXPECT_EQ(TMainForm::RapportCommande(Action::ExportAppuis, doc), R::Appuis);

    EXPECT_EQ(TMainForm::ExtensionPdf(Action::ExportPdf), ".pdf");
    // The press sheet's PDF name gets ".appuis.pdf", so it differs from the show's ".pdf".
    EXPECT_EQ(TMainForm::ExtensionPdf(Action::ExportAppuis), ".appuis.pdf");
    logique.Execute(Action::ImprimerAppuis);
    logique.Execute(Action::ExportAppuis);
    EXPECT_EQ(cadre.CommandesCadre, (std::vector<Action>{Action::ImprimerAppuis, Action::ExportAppuis}));
    EXPECT_EQ(TMainForm::Texte(Action::ExportAppuis, Anglais).Caption, "Press sheet as P&DF...");
}

TEST(MenusPrincipaux, SatelliteCommandsHaveAnAcceleratorOfTheirOwnInTheirMenu)
{
    // The letter after "&", lower case; 0 without one.
    const auto lettre = [](const std::string& caption) -> char {
        // Returns 0 when there is no "&", or when "&" is the last character.
        const std::size_t et = caption.find('&');
        if (et == std::string::npos || et + 1 >= caption.size())
            return 0;
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[et + 1])));
    };
    // For each satellite command and each language, no other item in a menu that holds the command
    // may share its accelerator letter.
    for (Action voulue : {Action::AjoutSatelite, Action::ProgrammerSatelite, Action::ComparerSatelite}) {
        for (Langue l : {Francais, Anglais}) {
            SCOPED_TRACE(TMainForm::Texte(voulue, l).Caption);
            const char sienne = lettre(TMainForm::Texte(voulue, l).Caption);
            ASSERT_NE(sienne, 0);
            bool trouvee = false;
            for (const MenuPrincipal& m : TMainForm::Menus()) {
                if (std::find(m.Items.begin(), m.Items.end(), voulue) == m.Items.end())
                    continue;
                trouvee = true;
                for (Action autre : m.Items) {
                    if (autre != voulue && autre != SeparateurMenu) {
                        const std::string caption = TMainForm::Texte(autre, l).Caption;
                        EXPECT_NE(lettre(caption), sienne) << caption;
                    }
                }
            }
            EXPECT_TRUE(trouvee);
        }
    }
}

// Comparing with a satellite works on the show's satellites and, like the
// table's write, needs one: the command follows the same states.
TEST_F(MainForm, ComparingWithASatelliteNeedsOneInTheShow)
{
    EXPECT_FALSE(cadre.Active(Action::ComparerSatelite));
    TFenetreEnfant& d = logique.FileNew();
    // A show without satellites is not enough to enable the comparison.
    EXPECT_FALSE(cadre.Active(Action::ComparerSatelite));
    logique.Execute(Action::ComparerSatelite);
    EXPECT_TRUE(cadre.Appareils.empty()) << "no satellite, nothing to compare";
    cadre.Ajout = [](TDialogAjoutSatelite& a) {
        a.Nom = "Nord";
        a.NumSerie = "400000123";
        return true;
    };
    logique.Execute(Action::AjoutSatelite);
    ASSERT_EQ(d.GetSpectacle().Satelites.Nombre(), 1u) << messages.Dernier();
    EXPECT_TRUE(cadre.Active(Action::ComparerSatelite));
    // The language is switched first so the comparison window is checked to receive it.
    logique.SetLangue(Anglais);
    logique.Execute(Action::ComparerSatelite);
    ASSERT_EQ(cadre.Appareils.size(), 1u);
    EXPECT_EQ(cadre.Appareils[0].Fenetre, FenetreAppareil::ComparaisonSatelite);
    EXPECT_EQ(cadre.Appareils[0].Satelites, &d.GetSpectacle().Satelites);
    EXPECT_EQ(cadre.Appareils[0].LaLangue, Anglais);
}

// Show > Choose the music, its offset and its removal act on the current
// document, each one undo step; a cancelled box changes nothing.
TEST_F(MainForm, TheShowMenuChoosesTheMusicAndItsOffset)
{
    const Action musique[] = {Action::ChoisirMusique, Action::DecalageMusique, Action::RetirerMusique};
    for (Action a : musique)
        EXPECT_FALSE(cadre.Active(a));
    TFenetreEnfant& d = logique.FileNew();
    for (Action a : musique)
        EXPECT_TRUE(cadre.Active(a));
    // The music's cache is kept inside the temporary folder.
    d.Musique().SetDossierCache(Chemin("cache"));
    const MusiquePlan& plan = d.GetSpectacle().Plan.Musique;

    // The chosen path is stored as given, and the file dialog's filter lists the audio patterns
    // and an all-files entry.
    cadre.ReponsesDialogue = {Chemin("feu.flac")};
    logique.Execute(Action::ChoisirMusique);
    for (const char* motif : {"*.wav", "*.flac", "*.ogg", "*.mp3", "(*)"})
        EXPECT_NE(cadre.DernierFiltre.find(motif), std::string::npos) << motif;
    EXPECT_EQ(plan.Chemin, Chemin("feu.flac"));
    EXPECT_TRUE(d.FichierModifie());
    // No answer is queued, so the dialog is cancelled and the path stays.
    logique.Execute(Action::ChoisirMusique); // cancelled
    EXPECT_EQ(plan.Chemin, Chemin("feu.flac"));

    struct Cas {
        std::optional<std::string> saisie;
        double decalage;
        bool erreur;
    };
    // "2,5" and " -1.25 " are both accepted, so a comma or a point and surrounding spaces all
    // parse. "abc" and "99999" are refused with an error that quotes the input and leave -1.25 in
    // place. A cancelled box changes nothing and shows nothing.
    const Cas cas[] = {{"2,5", 2.5, false}, {" -1.25 ", -1.25, false}, {"abc", -1.25, true},
                       {"99999", -1.25, true}, {std::nullopt, -1.25, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisie.value_or("(cancelled)"));
        messages.affiches.clear();
        cadre.Saisies = {c.saisie};
        logique.Execute(Action::DecalageMusique);
        EXPECT_DOUBLE_EQ(plan.Decalage, c.decalage);
        EXPECT_EQ(messages.affiches.size(), c.erreur ? 1u : 0u);
        if (c.erreur) {
            EXPECT_EQ(messages.affiches[0].genre, GenreMessage::Erreur);
            EXPECT_NE(messages.Dernier().find(*c.saisie), std::string::npos);
        }
    }
    // The first box showed the offset before any change, which was 0.
    EXPECT_EQ(cadre.ValeursMontrees.front(), "0");
    EXPECT_EQ(cadre.ValeursMontrees.back(), "-1.25") << "the current offset, with the user's decimal mark";

    // Each music change is one undo step. The first Annuler brings back the removed path, and the
    // second undoes the -1.25 entry, going back to 2.5.
    logique.Execute(Action::RetirerMusique);
    EXPECT_TRUE(plan.Chemin.empty());
    logique.Execute(Action::Annuler);
    EXPECT_EQ(plan.Chemin, Chemin("feu.flac"));
    logique.Execute(Action::Annuler);
    EXPECT_DOUBLE_EQ(plan.Decalage, 2.5);
}
