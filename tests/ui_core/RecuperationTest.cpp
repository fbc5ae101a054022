#include "support/DossierTemporaire.h"
#include "support/PortScripte.h"
#include "support/PortsBranches.h"
#include "support/Scripts.h"

#include "device/PortSysteme.h"
#include "files/FichierRecuperation.h"
#include "files/VerrouRecuperation.h"
#include "ui/core/principal/ChoixRecuperation.h"
#include "ui/core/principal/TMainForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

using namespace Zent;
using namespace ZentTest;
namespace fs = std::filesystem;

namespace {

// Documents as logic objects, posted work run at once: only what the
// recovery copies need of a frame.
class CadreDocuments : public CadrePrincipal {
public:
    // Only a reference to Messages is kept, so it must outlive the frame; the fixture declares
    // messages before cadre.
    explicit CadreDocuments(Messages& m) : Msg(m) {}
    // Must be set before the first CreeDocument, since each new document is built with it; SetUp
    // sets it before anything else runs.
    TMainForm* Logique = nullptr;
    // Tous owns every document created and never shrinks, so pointers stay valid after a close;
    // Ouverts is the open subset, and its last entry is the current document.
    std::vector<std::unique_ptr<TFenetreEnfant>> Tous;
    std::vector<TFenetreEnfant*> Ouverts;
    std::vector<std::string> Noms; // what the save dialog answers

    void ActiveAction(Action, bool) override {}
    void ActiveMenuEdition(bool) override {}
    void AppliqueTextes() override {}
    void CocheLangue(Langue) override {}
    TFenetreEnfant& CreeDocument(const std::string&) override
    {
        Tous.push_back(std::make_unique<TFenetreEnfant>(Msg, Sonore, '.', Logique));
        Ouverts.push_back(Tous.back().get());
        return *Ouverts.back();
    }
    std::vector<TFenetreEnfant*> DocumentsOuverts() const override { return Ouverts; }
    TFenetreEnfant* DocumentCourant() const override { return Ouverts.empty() ? nullptr : Ouverts.back(); }
    void FermeDocument(TFenetreEnfant& d) override
    {
        // Only a close the document accepts takes it out of the open list; the answer to its
        // unsaved-changes question comes from the scripted messages.
        if (d.FormClose() == ReponseFermeture::Fermer)
            std::erase(Ouverts, &d);
    }
    void RetireDocument(TFenetreEnfant& d) override { std::erase(Ouverts, &d); }
    void ActualiseDocument(TFenetreEnfant&) override {}
    void AfficheListeVerification(TFenetreEnfant&) override {}
    void MarqueModification(TFenetreEnfant&) override {}
    std::string ChoisitOuverture(const std::string&) override { return {}; }
    std::string ChoisitEnregistrement(const std::string&, const std::string&) override
    {
        // Each save dialog takes the next queued name; once the queue is empty it returns an empty
        // name.
        std::string nom = Noms.empty() ? std::string() : Noms.front();
        if (!Noms.empty())
            Noms.erase(Noms.begin());
        return nom;
    }
    std::string ChoisitExport(const std::string&, const std::string&, const std::string&) override { return {}; }
    // Posted work runs synchronously, so anything the logic defers is done by the time the call
    // returns.
    void Differe(std::function<void()> travail) override { travail(); }
    void FermeCadre() override {}
    void RafraichitDocument(TFenetreEnfant&) override {}
    void MontreAppareil(const PreparationTransfert&) override {}
    void MontreSelecteurPort(TConfPort&) override {}
    bool MontreRafale(TGestionRafale&) override { return false; }
    bool MontreAjoutSatelite(TDialogAjoutSatelite&) override { return false; }
    bool MontreSuppressionSatelite(TDialogSupressionSat&) override { return false; }
    void CommandeCadre(Action) override {}

private:
    Messages& Msg;
    SonsScriptes Sonore;
};

// A small show file with one shot row and four backup channels, written to the temporary folder by
// SetUp.
const char* const Finale = "VersionFichier ; 3\nTypeAppareil ; Zentora\nTitreListeTir ; Finale\nNumeroSerie ; 1\n"
                           "Version ; 1\nNbVoieSecours ; 4\nNbTir ; 1\nVoieSecour ; 0 ; 596\nVoieSecour ; 1 ; 597\n"
                           "VoieSecour ; 2 ; 598\nVoieSecour ; 3 ; 599\nNumVoie ; TypeVoie ; Retard ; Description\n"
                           "0 ; 0 ; 0 ; \n";

std::string Lit(const std::string& chemin)
{
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The copies of a running editor on fake clocks: `horloge` for deadlines,
// the wall clock follows it (ns).
class Copies : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The frame needs its logic before any document exists, and recovery is switched on after
        // the no-document state, pointing at a state folder inside the temporary directory.
        cadre.Logique = &logique;
        logique.EtatSansDocument();
        logique.ActiveRecuperation(Etat());
        std::ofstream(Chemin("finale.tir")) << Finale;
    }
    std::string Chemin(const std::string& nom) const { return dossier.Chemin(nom); }
    std::string Etat() const { return dossier.Chemin("etat/zentora-suite"); }
    // Time passes in ticks of the window's timer.
    void Avance(std::int64_t ms)
    {
        // Moves the clock in 100 ms steps with one tick after each, so a deadline fires at the
        // first tick past it; Avance(150) runs two ticks. It then waits for the writer, so the
        // disk holds every copy that was started.
        for (std::int64_t fin = horloge.maintenant + ms; horloge.maintenant < fin;) {
            horloge.maintenant += 100;
            logique.TicRecuperation();
        }
        logique.Recuperation()->Attend();
    }
    std::vector<fs::path> FichiersCopies() const
    {
        std::vector<fs::path> f;
        // The error_code overload gives an empty list, instead of throwing, while the state folder
        // does not exist.
        std::error_code e;
        for (const auto& entree : fs::directory_iterator(Etat(), e))
            if (entree.path().extension() == ".recup")
                f.push_back(entree.path());
        return f;
    }
    // Returns a copy only when exactly one .recup file exists and reads fully; no file, several
    // files or an unreadable file all give nullopt.
    std::optional<Fichier::Recuperation> SeuleCopie() const
    {
        const auto f = FichiersCopies();
        if (f.size() != 1)
            return std::nullopt;
        Fichier::Recuperation r;
        if (Fichier::LitRecuperation(Lit(f[0].string()), r) != Fichier::LectureRecuperation::Lue)
            return std::nullopt;
        return r;
    }

    // Members are built in declaration order: the root needs ports, clock, messages and sounds,
    // the frame needs messages, and the logic needs frame and root.
    DossierTemporaire dossier{"zentora-copies"};
    MessagesScriptes messages;
    SonsScriptes sons;
    PortsBranches ports;
    HorlogeFactice horloge;
    RacineApplication racine{ports, horloge, NouveauPortSysteme, messages, sons, '.', "C"};
    CadreDocuments cadre{messages};
    TMainForm logique{cadre, racine};
};

} // namespace

TEST_F(Copies, UnderContinuousEditsTheCopyIsNeverMoreThanFiveSecondsBehind)
{
    // A new document has no file path, so its copies carry an empty user path.
    TFenetreEnfant& d = logique.FileNew();
    // A title per tenth of a second for 20 s; the copy must always hold a
    // title typed at most 5 s ago, whatever the user keeps doing.
    std::int64_t premiereCopie = -1;
    // 200 edits 100 ms apart cover 20 s, so the writer is never left idle long enough to catch up
    // between edits.
    for (int k = 1; k <= 200; ++k) {
        d.StringTitreChange("T" + std::to_string(k));
        Avance(100);
        const auto copie = SeuleCopie();
        if (!copie) {
            // Before the first copy the clock must still be under DelaiMax; once past it, a
            // missing copy fails here.
            ASSERT_LT(horloge.maintenant, CopiesRecuperation::DelaiMax) << "no copy yet at " << horloge.maintenant;
            continue;
        }
        if (premiereCopie < 0)
            premiereCopie = horloge.maintenant;
        const std::string cle = "TitreListeTir ; T";
        const std::size_t p = copie->Programme.find(cle);
        ASSERT_NE(p, std::string::npos);
        // The title's number tells when it was typed. If DelaiMax is 5000 and the clock reads
        // 8000, the copy must hold T31 or later, since T31 was typed at 3000 ms.
        const int tape = std::stoi(copie->Programme.substr(p + cle.size()));
        // Title k was typed at (k - 1) * 100 ms.
        EXPECT_GE((tape - 1) * 100, horloge.maintenant - CopiesRecuperation::DelaiMax) << "at " << horloge.maintenant;
        EXPECT_EQ(copie->CheminUtilisateur, "") << "never saved";
    }
    // The first copy must land after time 0 and no later than DelaiMax.
    EXPECT_GT(premiereCopie, 0);
    EXPECT_LE(premiereCopie, CopiesRecuperation::DelaiMax);
    EXPECT_EQ(logique.Recuperation()->Echecs(), 0);
}

TEST_F(Copies, AShowOnlyOpenedHasNoCopyUntilEditedAndSavingRemovesIt)
{
    TFenetreEnfant* d = logique.OuvreFichier(Chemin("finale.tir"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->FichierModifie()) << "a loaded show counts as modified";
    // A freshly loaded show already counts as modified, yet 12 s of ticks write no copy; only a
    // real edit starts one.
    Avance(12000);
    EXPECT_TRUE(FichiersCopies().empty());

    d->StringTitreChange("Finale bis");
    Avance(CopiesRecuperation::DelaiMax);
    const auto copie = SeuleCopie();
    ASSERT_TRUE(copie);
    EXPECT_EQ(copie->CheminUtilisateur, Chemin("finale.tir"));
    // Empreinte records the user's file as it was when the copy was made, and the recovery list
    // later compares it with the file on disk.
    EXPECT_EQ(copie->Empreinte, Fichier::EmpreinteDe(Chemin("finale.tir")));
    EXPECT_NE(copie->Programme.find("Finale bis"), std::string::npos);
    // The copy's path is kept so the test can check that its lock file goes with it.
    const std::string fichier = FichiersCopies()[0].string();

    // Saving removes the copy and its lock once the writer has caught up.
    logique.FileSave();
    logique.Recuperation()->Attend();
    EXPECT_TRUE(FichiersCopies().empty());
    EXPECT_FALSE(fs::exists(Fichier::NomVerrou(fichier)));
    Avance(12000);
    EXPECT_TRUE(FichiersCopies().empty()) << "nothing changed since the save";

    // Edits after a save come back in a copy, and closing without saving removes it.
    d->StringTitreChange("Finale ter");
    Avance(CopiesRecuperation::DelaiMax);
    ASSERT_TRUE(SeuleCopie());
    EXPECT_NE(SeuleCopie()->Programme.find("Finale ter"), std::string::npos);
    // Closing asks about unsaved changes, and the scripted No closes without saving, so the file
    // on disk still holds the earlier saved title.
    messages.reponses = {Reponse::Non};
    logique.FileFermerItemClick();
    logique.Recuperation()->Attend();
    EXPECT_TRUE(cadre.Ouverts.empty());
    EXPECT_TRUE(FichiersCopies().empty());
    EXPECT_NE(Lit(Chemin("finale.tir")).find("Finale bis"), std::string::npos);
}

TEST_F(Copies, AFailedSaveKeepsTheCopy)
{
    TFenetreEnfant& d = logique.FileNew();
    d.StringTitreChange("Perdu");
    Avance(CopiesRecuperation::DelaiMax);
    ASSERT_TRUE(SeuleCopie());
    // Save As into a folder that does not exist fails, and Ok answers the error box; the copy must
    // stay because the edit never reached a file.
    cadre.Noms = {Chemin("absent/perdu.tir")};
    messages.reponses = {Reponse::Ok};
    logique.FileSaveAs();
    logique.Recuperation()->Attend();
    EXPECT_TRUE(SeuleCopie());
}

// A disk that refuses the copies: said once, in the user's language, tried
// again every 5 s without waiting for an edit; said again only after copies
// came back and failed anew. The folder is blocked by a file of its name
// (permissions do not stop root, who runs the tests in CI).
TEST_F(Copies, FailedCopiesAreSaidOnceAndTriedAgainWithoutAnEdit)
{
    // etat is the parent of the state folder. A plain file in its place makes creating the folder
    // fail with "Not a directory", even for root.
    const fs::path etat = fs::path(Etat()).parent_path();
    std::ofstream(etat.string()) << "in the way";
    TFenetreEnfant& d = logique.FileNew();
    d.StringTitreChange("Sans disque");
    Avance(CopiesRecuperation::DelaiMax);
    ASSERT_EQ(messages.affiches.size(), 1u);
    EXPECT_EQ(messages.affiches[0].genre, GenreMessage::Avertissement);
    // rfind with position 0 tests that the text starts with the prefix; the message is French
    // because no language has been set yet.
    EXPECT_EQ(messages.affiches[0].texte.rfind("Les copies de récupération ne peuvent pas être écrites dans " + Etat(), 0),
              0u)
        << messages.affiches[0].texte;
    EXPECT_NE(messages.affiches[0].texte.find("Not a directory"), std::string::npos) << messages.affiches[0].texte;
    Avance(3 * CopiesRecuperation::DelaiMax);
    EXPECT_EQ(messages.affiches.size(), 1u) << "said once";
    // The retries keep failing, and each one counts, without another message box.
    EXPECT_GE(logique.Recuperation()->Echecs(), 3) << "tried again every 5 s";

    // The way clears: the next try writes the show as it is, with no edit.
    fs::remove(etat);
    // Once the way is clear, the periodic retry writes the current show without any new edit.
    Avance(CopiesRecuperation::DelaiMax);
    ASSERT_TRUE(SeuleCopie());
    EXPECT_NE(SeuleCopie()->Programme.find("Sans disque"), std::string::npos);

    // The folder goes under the copy's feet: the write fails, is said again
    // (in English now) and tried again until it lands.
    logique.SetLangue(Anglais);
    const int avant = logique.Recuperation()->Echecs();
    // The state folder is moved aside and a file put in its place after copies had landed, so the
    // next failure starts a new run and is reported again.
    fs::rename(etat, etat.string() + ".ailleurs");
    std::ofstream(etat.string()) << "in the way";
    d.StringTitreChange("Toujours sans disque");
    Avance(CopiesRecuperation::DelaiMax);
    EXPECT_GT(logique.Recuperation()->Echecs(), avant);
    Avance(100); // the worker's failure reaches the next tick
    ASSERT_EQ(messages.affiches.size(), 2u);
    EXPECT_EQ(messages.affiches[1].texte.rfind("The recovery copies cannot be written to ", 0), 0u)
        << messages.affiches[1].texte;
    // Restoring the folder lets the next retry land with the latest title and no third message.
    fs::remove(etat);
    fs::rename(etat.string() + ".ailleurs", etat);
    Avance(CopiesRecuperation::DelaiMax);
    ASSERT_TRUE(SeuleCopie());
    EXPECT_NE(SeuleCopie()->Programme.find("Toujours sans disque"), std::string::npos);
    EXPECT_EQ(messages.affiches.size(), 2u);
}

// One show's copy refused while another's lands: one box for the streak,
// not one every 5 s; the streak ends when that show is closed.
TEST_F(Copies, ACopyRefusedWhileAnotherLandsIsSaidOnce)
{
    TFenetreEnfant& refusee = logique.FileNew();
    refusee.StringTitreChange("Refusee");
    Avance(CopiesRecuperation::DelaiMax);
    // CheminDe gives the file this document's copy is written to.
    const std::string chemin = logique.Recuperation()->CheminDe(refusee);
    ASSERT_FALSE(chemin.empty());
    // A folder where the copy goes: its rename is refused, the folder's other copies land.
    fs::remove(chemin);
    fs::create_directory(chemin);
    TFenetreEnfant& ecrite = logique.FileNew();
    // Four rounds with both documents edited: the refused copy fails every time, and the other
    // keeps landing in between.
    for (int k = 0; k < 4; ++k) {
        refusee.StringTitreChange("Refusee " + std::to_string(k));
        ecrite.StringTitreChange("Ecrite " + std::to_string(k));
        Avance(CopiesRecuperation::DelaiMax);
        // The extra tick lets the logic see the writer's failure from the round just ended.
        Avance(100);
    }
    EXPECT_GE(logique.Recuperation()->Echecs(), 4);
    EXPECT_EQ(messages.affiches.size(), 1u);
    // The copy that kept landing holds the last round's title.
    const Fichier::Recuperation copie = [&] {
        Fichier::Recuperation r;
        Fichier::LitRecuperation(Lit(logique.Recuperation()->CheminDe(ecrite)), r);
        return r;
    }();
    EXPECT_NE(copie.Programme.find("Ecrite 3"), std::string::npos);

    // Closed without saving: nothing is left failing, so the next refusal,
    // of the other show, is a new streak and said again.
    messages.reponses = {Reponse::Non};
    // Closing through the frame with No discards the refused show, which ends its run of failures.
    cadre.FermeDocument(refusee);
    Avance(100);
    const std::size_t avant = messages.affiches.size();
    const std::string autre = logique.Recuperation()->CheminDe(ecrite);
    // The other document's copy is now blocked the same way, which starts a new run and so brings
    // one more message.
    fs::remove(autre);
    fs::create_directory(autre);
    ecrite.StringTitreChange("Ecrite 4");
    Avance(CopiesRecuperation::DelaiMax);
    Avance(100);
    EXPECT_EQ(messages.affiches.size(), avant + 1);
}

TEST_F(Copies, TheMusicOfTheCopyIsNamedAbsolutely)
{
    TFenetreEnfant* d = logique.OuvreFichier(Chemin("finale.tir"));
    ASSERT_NE(d, nullptr);
    MusiquePlan musique;
    musique.Chemin = "sons/finale.wav";
    // The music path is relative to the show's folder. The copy must name it in full, as the
    // temporary folder's path, while the show's own plan keeps the relative path.
    d->GetSpectacle().Plan.SetMusique(musique);
    d->StringTitreChange("Avec musique");
    // CopieRecuperation builds the copy in memory, with no tick and no disk write.
    const Fichier::Recuperation copie = d->CopieRecuperation();
    EXPECT_NE(copie.Plan.find(Chemin("sons/finale.wav")), std::string::npos) << copie.Plan;
    EXPECT_EQ(d->GetSpectacle().Plan.Musique.Chemin, "sons/finale.wav") << "the show itself keeps its name";
}

TEST_F(Copies, RecoverOpensAModifiedShowOnItsOwnFileAndWritesNothingUntilSave)
{
    // An editor edits and dies: its copy is on disk, its lock gone.
    {
        // A second TMainForm on the same root and state folder plays the editor that dies.
        CadreDocuments autreCadre{messages};
        TMainForm autre{autreCadre, racine};
        autreCadre.Logique = &autre;
        autre.ActiveRecuperation(Etat());
        TFenetreEnfant* d = autre.OuvreFichier(Chemin("finale.tir"));
        ASSERT_NE(d, nullptr);
        d->StringTitreChange("Recuperee");
        // 60 ticks of 100 ms make 6 s, enough for the edit's copy to be written.
        for (int k = 0; k < 60; ++k) {
            horloge.maintenant += 100;
            autre.TicRecuperation();
        }
        autre.Recuperation()->Attend();
        ASSERT_EQ(FichiersCopies().size(), 1u);
        // A crash: nothing closes, the copy and its lock file stay.
        autreCadre.Ouverts.clear();
    }
    const std::string copie = FichiersCopies()[0].string();
    const std::string avant = Lit(Chemin("finale.tir"));

    // A copy whose lock is gone is offered in the list. While one list holds it, a second scan of
    // the same folder finds nothing.
    ChoixRecuperation choix(logique, Etat(), Anglais);
    ASSERT_EQ(choix.Lignes().size(), 1u);
    EXPECT_EQ(choix.Lignes()[0].Nom, "finale");
    EXPECT_EQ(choix.Lignes()[0].Fichier, Chemin("finale.tir"));
    EXPECT_FALSE(choix.Lignes()[0].Heure.empty());
    EXPECT_EQ(choix.Lignes()[0].Remarque, "") << "the file did not change after the copy";
    EXPECT_TRUE(ChoixRecuperation(logique, Etat(), Anglais).Vide()) << "the list owns it while it is shown";

    // Recovering opens the copy as a modified document on the user's path and shows the edited
    // title, with the copy still on disk.
    ASSERT_TRUE(choix.Recupere(0));
    EXPECT_TRUE(choix.Vide());
    ASSERT_EQ(cadre.Ouverts.size(), 1u);
    TFenetreEnfant& d = *cadre.Ouverts[0];
    EXPECT_TRUE(d.FichierModifie());
    EXPECT_EQ(d.NomFichier(), Chemin("finale.tir"));
    EXPECT_EQ(d.Titre(), "Recuperee");
    EXPECT_EQ(Lit(Chemin("finale.tir")), avant) << "nothing written over the user's file";
    EXPECT_TRUE(fs::exists(copie)) << "kept until saved";
    EXPECT_TRUE(ChoixRecuperation(logique, Etat(), Anglais).Vide()) << "owned by the document now";

    // Saving writes the recovered title into the user's file and deletes the copy.
    logique.FileSave();
    logique.Recuperation()->Attend();
    EXPECT_NE(Lit(Chemin("finale.tir")).find("TitreListeTir ; Recuperee"), std::string::npos);
    EXPECT_FALSE(fs::exists(copie));
}

TEST_F(Copies, TheListWarnsOfAChangedFileAndKeepsWhatItCannotRecover)
{
    // Writes a copy with the lock from NouvelleRecuperation; the lock is dropped when the lambda
    // returns, so the copy looks left behind.
    auto ecrit = [this](const Fichier::Recuperation& r) {
        auto [chemin, verrou] = Fichier::NouvelleRecuperation(Etat());
        EXPECT_TRUE(Fichier::EcritRecuperation(chemin, r));
        return chemin; // the lock goes: as after a crash
    };
    Fichier::Recuperation changee;
    changee.Nom = "finale";
    changee.CheminUtilisateur = Chemin("finale.tir");
    changee.Empreinte = {1, 2}; // not the file as it is now
    changee.Programme = Finale;
    const std::string cheminChangee = ecrit(changee);
    Fichier::Recuperation refusee = changee;
    refusee.Nom = "refusee";
    refusee.CheminUtilisateur.clear();
    // A never-saved copy whose content does not load as a show.
    refusee.Programme = "not a show";
    const std::string cheminRefusee = ecrit(refusee);
    // A copy cut to its first 50 bytes: it is listed under its file name, cannot be recovered, and
    // its remark names the path.
    const std::string abimee = Etat() + "/feu-zz-abimee.recup";
    std::ofstream(abimee) << Fichier::ContenuRecuperation(changee).substr(0, 50);

    ChoixRecuperation choix(logique, Etat(), Francais);
    ASSERT_EQ(choix.Lignes().size(), 3u);
    // Rows are looked up by name, so the test does not depend on the order of the scan.
    std::map<std::string, LigneRecuperation> lignes;
    for (const LigneRecuperation& l : choix.Lignes())
        lignes[l.Nom] = l;
    EXPECT_EQ(Cp1252VersUtf8(lignes["finale"].Remarque),
              "Attention : le fichier a changé sur le disque après cette copie.");
    EXPECT_TRUE(lignes["finale"].Recuperable);
    EXPECT_EQ(Cp1252VersUtf8(lignes["refusee"].Fichier), "(jamais enregistré)");
    EXPECT_FALSE(lignes["feu-zz-abimee.recup"].Recuperable);
    EXPECT_NE(lignes["feu-zz-abimee.recup"].Remarque.find(abimee), std::string::npos);

    std::size_t indexRefusee = 0;
    while (choix.Lignes()[indexRefusee].Nom != "refusee")
        ++indexRefusee;
    // A failed recovery tells the user and opens nothing; the row stays but is marked not
    // recoverable, with a note.
    EXPECT_FALSE(choix.Recupere(indexRefusee));
    EXPECT_FALSE(messages.affiches.empty()) << "the load's refusal is told";
    EXPECT_TRUE(cadre.Ouverts.empty());
    ASSERT_EQ(choix.Lignes().size(), 3u);
    EXPECT_FALSE(choix.Lignes()[indexRefusee].Recuperable);
    EXPECT_NE(Cp1252VersUtf8(choix.Lignes()[indexRefusee].Remarque).find("ne se charge pas"), std::string::npos);

    std::size_t indexChangee = 0;
    while (choix.Lignes()[indexChangee].Nom != "finale")
        ++indexChangee;
    // Abandonne deletes that copy. PlusTard leaves the rest on disk, so a later scan finds the
    // refused and the damaged copies.
    choix.Abandonne(indexChangee);
    EXPECT_FALSE(fs::exists(cheminChangee));
    choix.PlusTard();
    EXPECT_TRUE(fs::exists(cheminRefusee));
    EXPECT_TRUE(fs::exists(abimee));
    EXPECT_EQ(ChoixRecuperation(logique, Etat(), Francais).Lignes().size(), 2u) << "kept for a later start";
}
