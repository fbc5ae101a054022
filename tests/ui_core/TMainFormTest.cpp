#include "support/Scripts.h"

#include "files/Configuration.h"
#include "ui/core/principal/TMainForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

using namespace Zent;
using namespace ZentTest;
namespace fs = std::filesystem;

namespace {

// A frame without windows: documents are logic objects, posted work waits
// in a queue until the test pumps it, file dialogs answer from a script.
class CadreScripte : public CadrePrincipal {
public:
    explicit CadreScripte(Messages& m) : Msg(m) {}
    TMainForm* Logique = nullptr;
    std::array<bool, NbActions> Actives{};
    bool MenuEdition = false;
    int TextesAppliques = 0;
    Langue Cochee = Francais;
    std::vector<std::unique_ptr<TFenetreEnfant>> Tous;
    std::vector<TFenetreEnfant*> Ouverts;
    TFenetreEnfant* Actif = nullptr;
    std::vector<std::function<void()>> Differes;
    std::vector<std::string> ReponsesDialogue;
    std::vector<std::string> Propositions;
    bool CadreFerme = false;

    bool Active(Action a) const { return Actives[static_cast<std::size_t>(a)]; }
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
        if (d.FormClose() == ReponseFermeture::Fermer)
            Retire(d);
    }
    void RetireDocument(TFenetreEnfant& d) override { Retire(d); }
    void ActualiseDocument(TFenetreEnfant&) override {}
    void AfficheListeVerification(TFenetreEnfant&) override {}
    std::vector<std::pair<TFenetreEnfant*, bool>> marques;
    void MarqueModification(TFenetreEnfant& d) override { marques.emplace_back(&d, d.FichierModifie()); }
    std::string ChoisitOuverture(const std::string&) override { return Dialogue(); }
    std::string ChoisitEnregistrement(const std::string& proposition, const std::string&) override
    {
        Propositions.push_back(proposition);
        return Dialogue();
    }
    void Differe(std::function<void()> travail) override { Differes.push_back(std::move(travail)); }
    void FermeCadre() override
    {
        Differe([this] { CadreFerme = Logique->FermetureDemandee(); });
    }

private:
    std::string Dialogue()
    {
        if (ReponsesDialogue.empty())
            return {};
        std::string r = ReponsesDialogue.front();
        ReponsesDialogue.erase(ReponsesDialogue.begin());
        return r;
    }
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
        dossier = fs::temp_directory_path() / ("zentora-mainform-" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        cadre.Logique = &logique;
        logique.EtatSansDocument();
    }
    void TearDown() override { fs::remove_all(dossier); }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
    static void Ecrit(const std::string& chemin, const std::string& contenu) { std::ofstream(chemin) << contenu; }
    static std::string Lit(const std::string& chemin)
    {
        std::ifstream f(chemin);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    fs::path dossier;
    MessagesScriptes messages;
    CadreScripte cadre{messages};
    TMainForm logique{cadre, messages};
};

const char* const Spectacle1 = "VersionFichier ; 3\nTypeAppareil ; Zentora\nTitreListeTir ; Finale\nNumeroSerie ; 1\n"
                               "Version ; 1\nNbVoieSecours ; 4\nNbTir ; 1\nVoieSecour ; 0 ; 596\nVoieSecour ; 1 ; 597\n"
                               "VoieSecour ; 2 ; 598\nVoieSecour ; 3 ; 599\nNumVoie ; TypeVoie ; Retard ; Description\n"
                               "0 ; 0 ; 0 ; \n";

} // namespace

TEST_F(MainForm, CommandStatesWithoutADocumentAfterNewAndAfterTheLastClose)
{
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
    EXPECT_FALSE(cadre.Active(Action::ProgrammerSatelite));
    EXPECT_TRUE(cadre.MenuEdition);
    logique.FileFermerItemClick();
    cadre.Pompe();
    etatSansDocument();
}

TEST_F(MainForm, NewDocumentsCountTheOpenOnes)
{
    logique.FileNew();
    logique.FileNew();
    EXPECT_EQ(cadre.Ouverts[0]->Caption(), "NONAME1");
    EXPECT_EQ(cadre.Ouverts[1]->Caption(), "NONAME2");
    cadre.FermeDocument(*cadre.Ouverts[0]);
    EXPECT_EQ(logique.FileNew().Caption(), "NONAME2");
}

TEST_F(MainForm, OpenAppendsTirAndAsksBeforeCreatingAMissingFile)
{
    Ecrit(Chemin("finale.tir"), Spectacle1);
    TFenetreEnfant* d = logique.OuvreFichier("  " + Chemin("finale") + " ");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NomFichier(), Chemin("finale.tir"));
    EXPECT_EQ(d->Titre(), "Finale");
    EXPECT_TRUE(messages.affiches.empty());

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
    Ecrit(Chemin("casse.tir"), "VersionFichier ; 3\nTypeAppareil ; Autre\n");
    EXPECT_EQ(logique.OuvreFichier(Chemin("casse.tir")), nullptr);
    cadre.Pompe();
    EXPECT_TRUE(cadre.Ouverts.empty());
    EXPECT_EQ(messages.affiches.size(), 1u);
    EXPECT_FALSE(cadre.Active(Action::Enregistrer));
}

TEST_F(MainForm, PathsWithAccentsAreFileSystemBytesAndCaptionsAreTexts)
{
    fs::create_directories(dossier / "T\xC3\xA9l\xC3\xA9" "chargements");
    const std::string chemin = Chemin("T\xC3\xA9l\xC3\xA9" "chargements/Feu d'\xC3\xA9t\xC3\xA9.tir");
    Ecrit(chemin, Spectacle1);
    TFenetreEnfant* d = logique.OuvreFichier(chemin);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->NomFichier(), chemin);
    EXPECT_EQ(d->Caption(), "Feu d'\xE9t\xE9"); // Windows-1252 like every text of the window
    d->StringTitreChange("Bal d'\xE9t\xE9");
    logique.FileSave();
    EXPECT_NE(Lit(chemin).find("TitreListeTir ; Bal d'\xE9t\xE9"), std::string::npos);
    EXPECT_TRUE(fs::exists(Chemin("T\xC3\xA9l\xC3\xA9" "chargements/Feu d'\xC3\xA9t\xC3\xA9.Bak")));
}

TEST_F(MainForm, SaveAsProposesTheShowNameAndAsksBeforeReplacing)
{
    TFenetreEnfant& d = logique.FileNew();
    d.StringTitreChange("Grand feu");
    logique.FileSaveAs();
    EXPECT_EQ(cadre.Propositions.back(), "Grand feu");
    EXPECT_EQ(d.NomFichier(), "") << "a cancelled dialog leaves no file name";

    Ecrit(Chemin("pris.tir"), "ancien");
    cadre.ReponsesDialogue = {Chemin("pris.tir")};
    messages.reponses = {Reponse::Annuler};
    logique.FileSaveAs();
    EXPECT_EQ(Lit(Chemin("pris.tir")), "ancien");
    cadre.ReponsesDialogue = {Chemin("pris.tir")};
    messages.reponses = {Reponse::Ok};
    logique.FileSaveAs();
    EXPECT_EQ(Lit(Chemin("pris.bak")).size() + Lit(Chemin("pris.Bak")).size(), 6u);
    EXPECT_NE(Lit(Chemin("pris.tir")).find("Grand feu"), std::string::npos);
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
    EXPECT_FALSE(logique.FermetureDemandee());
    cadre.Pompe();
    EXPECT_TRUE(fs::exists(Chemin("premier.tir")));
    EXPECT_FALSE(fs::exists(Chemin("second.tir")));
    EXPECT_EQ(cadre.Ouverts, (std::vector<TFenetreEnfant*>{&second}));
    EXPECT_FALSE(cadre.CadreFerme);
    EXPECT_FALSE(logique.FermetureEnCours());
    EXPECT_EQ(messages.affiches.size(), 2u);

    messages.reponses = {Reponse::Non};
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
    EXPECT_EQ(Lit(Chemin("ZentoraV1.CFG")), "Langue=1;\n\r");
    EXPECT_EQ(cadre.TextesAppliques, avant + 1);
    EXPECT_EQ(cadre.Cochee, Anglais);
    EXPECT_EQ(d.GetLangue(), Anglais);
    EXPECT_EQ(d.Onglets()[0], "Time");
    logique.SetLangue(Anglais);
    EXPECT_EQ(cadre.TextesAppliques, avant + 1);
    logique.SetLangue(7);
    EXPECT_EQ(logique.GetLangue(), Anglais);
}

TEST_F(MainForm, TextsOfTheActionsSplitTheirHints)
{
    const TexteAction nouveau = TMainForm::Texte(Action::Nouveau, Anglais);
    EXPECT_EQ(nouveau.Caption, "&New");
    EXPECT_EQ(nouveau.Bulle, "New File");
    EXPECT_EQ(nouveau.Statut, "New ");
    const TexteAction fermer = TMainForm::Texte(Action::Fermer, Francais);
    EXPECT_EQ(fermer.Bulle, "Fermer");
    EXPECT_EQ(fermer.Statut, "Fermer");
    EXPECT_EQ(Cp1252VersUtf8(TMainForm::Texte(Action::InsererTir, Francais).Statut),
              "Insertion d'un tir en dessous du tir selectionné.");
    std::size_t items = 0;
    for (const MenuPrincipal& m : TMainForm::Menus())
        for (Action a : m.Items)
            items += a != SeparateurMenu;
    EXPECT_EQ(items, NbActions) << "every action is in exactly one menu";
}

TEST(MenusPrincipaux, SatelliteCommandsHaveAnAcceleratorOfTheirOwnInTheirMenu)
{
    // The letter after "&", lower case; 0 without one.
    const auto lettre = [](const std::string& caption) -> char {
        const std::size_t et = caption.find('&');
        if (et == std::string::npos || et + 1 >= caption.size())
            return 0;
        return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[et + 1])));
    };
    for (Action voulue : {Action::AjoutSatelite, Action::ProgrammerSatelite}) {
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
