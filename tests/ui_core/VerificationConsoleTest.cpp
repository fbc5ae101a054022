/*
 * Tests that a read-only console check gets the right result and never writes, against a fake
 * console kept in memory so its memories and counters can be inspected afterwards.
 * BancVerification wires the machine to a fake clock, a fake bridge source, a recording view and
 * the fake console, then fills each slot with a distinct byte pattern. Demarre copies both console
 * memories before starting the run; Tourne steps the machine until it ends; RienEcrit compares the
 * memories against those copies. Each test injects its fault or sets its mode before Demarre, or
 * between the slot choice and the click that resumes.
 */
#include "support/ConsoleFactice.h"
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "support/VueEnregistree.h"

#include "ui/core/appareils/BilanVerification.h"
#include "ui/core/appareils/TVerificationConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TVerificationConsole::IdControle;

// Start address of slot k; slots are 0xA00 bytes apart, after a 0x80 offset. For example, Base(2)
// = 0x80 + 0x1400 = 0x1480 = 5248.
std::size_t Base(int k) { return 0x80 + 0xA00 * static_cast<std::size_t>(k); }

// The read-only check over an in-process console the test keeps, so that
// its memories and counters can be looked at after the run.
struct BancVerification {
    HorlogeFactice horloge;
    SourcePontFictive source;
    VueEnregistree vue;
    ConsoleFactice console{horloge};
    // Built in the constructor body rather than here, because its port factory captures this to
    // reach the console.
    std::unique_ptr<TVerificationConsole> machine;
    // Filled by Demarre, so RienEcrit only holds for runs started through Demarre.
    std::vector<std::uint8_t> programmeAvant, configurationAvant;

    explicit BancVerification(ModeVerification mode = ModeVerification::Emplacement)
    {
        machine = std::make_unique<TVerificationConsole>(
            vue, AccesPorts{source, horloge, [this] { return std::make_unique<PortRelais>(console); }});
        machine->MiseEnRoute();
        machine->SetMode(mode);
        // Matches the serial number the fake console reports, so no serial question is raised
        // unless a test changes it.
        machine->SetNumSerieAttendu(400000001);
        // Every byte of every slot differs from its neighbours', so a page
        // read at the wrong place or shifted cannot pass for the right one.
        for (int k = 0; k < NbEmplacements; ++k)
            for (std::size_t i = Base(k); i < Base(k) + TailleEmplacementConsole; ++i)
                console.Programme[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
        // The second argument is each slot's marker. Slots 1 and 2 get 1 and are the programmed
        // ones, which is why EmplacementsProgrammes is {1, 2}. Slot 3 gets 0, so reading it back
        // triggers a question.
        console.SetEmplacement(0, 0, "");
        console.SetEmplacement(1, 1, "Bouquet final");
        console.SetEmplacement(2, 1, "Feu du port");
        console.SetEmplacement(3, 0, "Coupé");
    }
    void Demarre()
    {
        // Taken before the first click, so any write during the run shows up as a difference.
        programmeAvant = console.Programme;
        configurationAvant = console.Configuration;
        machine->ButtonConnectionClick();
    }
    void Tourne(int limite = 5000)
    {
        // Stops at the step limit, at the run's end, or when Tour returns false, whichever comes
        // first. The limit keeps a stuck machine from hanging the test.
        for (int n = 0; n < limite && !machine->DerniereFin() && Tour(*machine, vue); ++n) {
        }
    }
    void Lit(int emplacement)
    {
        Demarre();
        Tourne();
        // State 9 is where the run waits for a slot to be chosen. The second click resumes the run
        // with that slot.
        ASSERT_EQ(machine->EtatVerification(), 9);
        machine->ChoisitEmplacement(emplacement);
        machine->ButtonConnectionClick();
        Tourne();
    }
    std::vector<std::uint8_t> Octets(int k) const
    {
        const auto debut = console.Programme.begin() + static_cast<long>(Base(k));
        return {debut, debut + static_cast<long>(TailleEmplacementConsole)};
    }
    static std::vector<std::uint8_t> Octets(const ContenuEmplacement& c)
    {
        // Turns a read result into bytes, so it can be compared with the fake console's memory
        // through the other Octets.
        const auto o = OctetsEmplacement(c);
        return {o.begin(), o.end()};
    }
    // The proof of a read-only run: no write command reached the console,
    // and both memories are what they were.
    void RienEcrit() const
    {
        EXPECT_EQ(console.CommandesEcriture, 0);
        EXPECT_TRUE(console.Ecritures.empty());
        EXPECT_EQ(console.Programme, programmeAvant);
        EXPECT_EQ(console.Configuration, configurationAvant);
    }
    // Returns Aucune while no end has been recorded, so calling it before the run finishes is
    // valid.
    IssueAppareil Issue() const { return machine->DerniereFin() ? machine->DerniereFin()->Issue : IssueAppareil::Aucune; }
};

TEST(VerificationConsole, ReadsTheChosenSlotByteForByteAndWritesNothing)
{
    BancVerification b;
    b.Lit(2);
    ASSERT_EQ(b.Issue(), IssueAppareil::Reussite);
    ASSERT_EQ(b.machine->EmplacementsLus().size(), 1u);
    EXPECT_EQ(b.machine->EmplacementsLus()[0].Numero, 2);
    EXPECT_EQ(BancVerification::Octets(b.machine->EmplacementsLus()[0].Contenu), b.Octets(2));
    EXPECT_EQ(b.machine->NumeroSerieLu(), 400000001u);
    EXPECT_EQ(b.machine->EmplacementsProgrammes(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(b.machine->ListeLue());
    EXPECT_EQ(b.machine->LecturesRejetees(), 0);
    EXPECT_EQ(b.vue.elements[IdControle::RadioGroupChoixMemProg],
              (std::vector<std::string>{"n°0 :  ", "n°1 : Bouquet final", "n°2 : Feu du port", "n°3 :  "}));
    // Each page of the slot is read exactly twice, at most one read a tick,
    // and nothing outside the slot is read after the names.
    std::map<std::uint16_t, int> lectures;
    // Reads at Base(2) + 3 are left out of the count. Every other read address in the slot's range
    // is counted.
    for (const auto& [genre, adresse] : b.console.Blocs)
        if (genre == 'R' && adresse >= Base(2) && adresse < Base(3) && adresse != Base(2) + 3)
            ++lectures[adresse];
    // The 0xA00 bytes from Base(2) to Base(3) give 20 addresses, and 20 is also the progress
    // maximum checked below.
    ASSERT_EQ(lectures.size(), 20u);
    for (const auto& [adresse, fois] : lectures)
        EXPECT_EQ(fois, adresse == Base(2) ? 3 : 2) << "page at " << adresse; // the marker is also read with the names
    // The progress bar ends at its maximum.
    EXPECT_EQ(b.vue.positions.back(), b.vue.maximum);
    EXPECT_EQ(b.vue.maximum, 20);
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Lecture de l'emplacement mémoire n° 2.",
                                          "Lecture terminée : rien n'a été écrit dans la console."}));
    // The port is closed at the end of the run.
    EXPECT_FALSE(b.console.ouvert);
    b.RienEcrit();
}

// Faults on the line end with their error or with the right bytes, never
// with a false difference, and never with a write.
TEST(VerificationConsole, FaultsEndWithTheirErrorOrTheRightBytesAndNothingWritten)
{
    struct Cas {
        const char* nom;
        std::function<void(ConsoleFactice&)> faute;
        IssueAppareil issue;
        std::uint32_t code;
        int rejetees;
    };
    const std::vector<Cas> cas = {
        {"one corrupted read of page 7", [](ConsoleFactice& c) { c.PageCorrompue = static_cast<int>(Base(2) / 128) + 7; },
         IssueAppareil::Reussite, 0, 1},
        {"three unstable reads of one page", [](ConsoleFactice& c) { c.LecturesInstables = 3; }, IssueAppareil::Reussite,
         0, 3},
        {"four unstable reads: the fifth has none to agree with", [](ConsoleFactice& c) { c.LecturesInstables = 4; },
         IssueAppareil::ErreurTransmission, Code(CodeFin::LecturesDiscordantes), 5},
        {"five unstable reads of one page", [](ConsoleFactice& c) { c.LecturesInstables = 5; },
         IssueAppareil::ErreurTransmission, Code(CodeFin::LecturesDiscordantes), 5},
        {"hang-up in the slot's reads", [](ConsoleFactice& c) { c.RaccrocheAuBloc = c.NbCommandesBloc + 12; },
         IssueAppareil::ErreurTransmission, Code(CodeFin::Transmission), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancVerification b;
        b.Demarre();
        b.Tourne();
        ASSERT_EQ(b.machine->EtatVerification(), 9);
        // The fault is injected after the choice state is reached, so it only hits the slot's
        // reads and not the names.
        c.faute(b.console);
        b.machine->ChoisitEmplacement(2);
        b.machine->ButtonConnectionClick();
        b.Tourne();
        ASSERT_TRUE(b.machine->DerniereFin());
        EXPECT_EQ(b.Issue(), c.issue);
        EXPECT_EQ(b.machine->DerniereFin()->Code, c.code);
        EXPECT_EQ(b.machine->LecturesRejetees(), c.rejetees);
        if (c.issue == IssueAppareil::Reussite) {
            ASSERT_EQ(b.machine->EmplacementsLus().size(), 1u);
            EXPECT_EQ(BancVerification::Octets(b.machine->EmplacementsLus()[0].Contenu), b.Octets(2));
        }
        b.RienEcrit();
    }
}

TEST(VerificationConsole, SilentConsoleIsGivenUpWithNothingWritten)
{
    BancVerification b;
    b.console.Silencieuse = true;
    b.Demarre();
    // Ticks directly, at most 20 times, while the machine waits for a connection. The silent
    // console never answers, so the machine is still waiting afterwards.
    for (int n = 0; n < 20 && b.machine->Attente() == AttenteAppareil::Connexion; ++n)
        b.machine->Tick();
    ASSERT_EQ(b.machine->Attente(), AttenteAppareil::Connexion);
    // Only this explicit give-up ends the run. It ends as PasDeConnexion.
    b.machine->AbandonneConnexion();
    EXPECT_EQ(b.Issue(), IssueAppareil::PasDeConnexion);
    b.RienEcrit();
}

TEST(VerificationConsole, AnotherConsoleAsksAndARefusalReadsNothing)
{
    for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
        BancVerification b;
        // 1234 differs from the console's 400000001, which raises the question. The imposed slot 2
        // skips the slot choice.
        b.machine->SetNumSerieAttendu(1234);
        b.machine->SetEmplacementImpose(2);
        b.vue.boites.reponses = {reponse};
        b.Demarre();
        b.Tourne();
        ASSERT_EQ(b.vue.boites.affiches.size(), 1u);
        // Both numbers appear zero-padded to ten digits.
        EXPECT_NE(b.vue.boites.affiches[0].texte.find("(0400000001)"), std::string::npos);
        EXPECT_NE(b.vue.boites.affiches[0].texte.find("(0000001234)"), std::string::npos);
        if (reponse == Reponse::Non) {
            EXPECT_EQ(b.Issue(), IssueAppareil::NumeroSerieRefuse);
            // A refusal ends the run before any block command, so no slot bytes were read at all.
            EXPECT_EQ(b.console.NbCommandesBloc, 0) << "nothing read";
            EXPECT_TRUE(b.machine->EmplacementsLus().empty());
        } else {
            EXPECT_EQ(b.Issue(), IssueAppareil::Reussite);
            ASSERT_EQ(b.machine->EmplacementsLus().size(), 1u);
            EXPECT_EQ(b.machine->EmplacementsLus()[0].Numero, 2);
        }
        b.RienEcrit();
    }
}

TEST(VerificationConsole, AllSlotsReadsEveryProgrammedSlotAndNoneWhenNoneIs)
{
    BancVerification b(ModeVerification::TousEmplacements);
    b.Demarre();
    b.Tourne();
    ASSERT_EQ(b.Issue(), IssueAppareil::Reussite);
    ASSERT_EQ(b.machine->EmplacementsLus().size(), 2u);
    EXPECT_EQ(b.machine->EmplacementsLus()[0].Numero, 1);
    EXPECT_EQ(b.machine->EmplacementsLus()[1].Numero, 2);
    EXPECT_EQ(BancVerification::Octets(b.machine->EmplacementsLus()[0].Contenu), b.Octets(1));
    EXPECT_EQ(BancVerification::Octets(b.machine->EmplacementsLus()[1].Contenu), b.Octets(2));
    b.RienEcrit();

    // With both markers cleared, no slot is programmed. The run still succeeds, reading nothing
    // and saying so.
    BancVerification vide(ModeVerification::TousEmplacements);
    vide.console.SetEmplacement(1, 0, "");
    vide.console.SetEmplacement(2, 0, "");
    vide.Demarre();
    vide.Tourne();
    EXPECT_EQ(vide.Issue(), IssueAppareil::Reussite);
    EXPECT_TRUE(vide.machine->EmplacementsLus().empty());
    EXPECT_TRUE(vide.vue.ContientDansLOrdre({"Aucun emplacement mémoire n'est programmé."}));
    vide.RienEcrit();
}

// In the dialog, "All slots" during the choice reads every programmed slot.
TEST(VerificationConsole, AllSlotsButtonDuringTheChoice)
{
    BancVerification b;
    b.Demarre();
    b.Tourne();
    ASSERT_EQ(b.machine->Attente(), AttenteAppareil::Choix);
    // The "All slots" button is shown while the machine waits for the choice. Clicking it reads
    // slots 1 and 2.
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonTous].Visible);
    b.machine->ButtonTousClick();
    b.Tourne();
    ASSERT_EQ(b.Issue(), IssueAppareil::Reussite);
    EXPECT_EQ(b.machine->EmplacementsLus().size(), 2u);
    b.RienEcrit();
}

TEST(VerificationConsole, ReadingBackASlotThatIsNotProgrammedAsksFirst)
{
    for (const Reponse reponse : {Reponse::Non, Reponse::Oui}) {
        BancVerification b(ModeVerification::Relecture);
        // No expected serial number, so the only question shown is the one about the unprogrammed
        // slot.
        b.machine->SetNumSerieAttendu(std::nullopt);
        b.machine->SetEmplacementImpose(3);
        b.vue.boites.reponses = {reponse};
        b.Demarre();
        b.Tourne();
        ASSERT_EQ(b.vue.boites.affiches.size(), 1u);
        // The question names slot 3 and its marker 0. Answering no cancels the run; answering yes
        // reads the slot's bytes anyway.
        EXPECT_NE(b.vue.boites.affiches[0].texte.find("n° 3 n'est pas programmé (marque 0)"), std::string::npos);
        if (reponse == Reponse::Non) {
            EXPECT_EQ(b.Issue(), IssueAppareil::Annule);
            EXPECT_TRUE(b.machine->EmplacementsLus().empty());
        } else {
            ASSERT_EQ(b.Issue(), IssueAppareil::Reussite);
            ASSERT_EQ(b.machine->EmplacementsLus().size(), 1u);
            EXPECT_EQ(BancVerification::Octets(b.machine->EmplacementsLus()[0].Contenu), b.Octets(3));
        }
        b.RienEcrit();
    }
    // A programmed slot is read back without a question, whatever the serial number.
    BancVerification b(ModeVerification::Relecture);
    // A serial number mismatch in Relecture mode raises no question either. The list of shown
    // boxes stays empty.
    b.machine->SetNumSerieAttendu(1234);
    b.machine->SetEmplacementImpose(1);
    b.Demarre();
    b.Tourne();
    EXPECT_EQ(b.Issue(), IssueAppareil::Reussite);
    EXPECT_TRUE(b.vue.boites.affiches.empty());
}

TEST(VerificationConsole, SearchListAloneOrAfterASlot)
{
    const std::vector<std::uint32_t> numeros{400000101, 400000102, 400000250};
    for (const bool avecEmplacement : {false, true}) {
        BancVerification b(avecEmplacement ? ModeVerification::Emplacement : ModeVerification::ListeSeule);
        b.machine->SetAvecListe(true);
        b.machine->SetEmplacementImpose(2);
        // The fake console holds a search list of 3 numbers. Without a slot, one unstable read of
        // the list's count is rejected and retried.
        b.console.SetListe(3, numeros);
        if (!avecEmplacement)
            b.console.LecturesInstables = 1; // the list's count comes back wrong once
        b.Demarre();
        b.Tourne();
        ASSERT_EQ(b.Issue(), IssueAppareil::Reussite);
        ASSERT_TRUE(b.machine->ListeLue());
        EXPECT_EQ(*b.machine->ListeLue(), numeros);
        // In Emplacement mode the imposed slot 2 is read along with the list; in ListeSeule mode
        // no slot is read.
        EXPECT_EQ(b.machine->EmplacementsLus().size(), avecEmplacement ? 1u : 0u);
        EXPECT_EQ(b.machine->LecturesRejetees(), avecEmplacement ? 0 : 1);
        b.RienEcrit();
    }
    // With no list set on the console, the list is still read and comes back empty, not absent.
    BancVerification vide(ModeVerification::ListeSeule);
    vide.Demarre();
    vide.Tourne();
    ASSERT_EQ(vide.Issue(), IssueAppareil::Reussite);
    ASSERT_TRUE(vide.machine->ListeLue());
    EXPECT_TRUE(vide.machine->ListeLue()->empty());
    vide.RienEcrit();
}

TEST(VerificationConsole, CancelDuringTheReadsEndsCancelledWithNothingWritten)
{
    BancVerification b;
    b.machine->SetEmplacementImpose(2);
    b.Demarre();
    // Steps with Tour until state 11, which is reached during the reads, checking at each step.
    for (int n = 0; n < 200 && b.machine->EtatVerification() != 11; ++n)
        Tour(*b.machine, b.vue);
    ASSERT_EQ(b.machine->EtatVerification(), 11);
    EXPECT_TRUE(b.machine->QuestionAvantArret().empty()) << "a read-only run stops without asking";
    // Cancelling there ends the run at once without a question, and stops the timer.
    b.machine->BoutonAnulationClick();
    EXPECT_EQ(b.Issue(), IssueAppareil::Annule);
    EXPECT_FALSE(b.machine->MinuterieActive());
    b.RienEcrit();
}

// With the show given, a run ends with its verdict in the dialog's controls;
// the record is saved as text.
TEST(VerificationConsole, TheVerdictIsShownInTheControlsAndSavedAsText)
{
    Spectacle show;
    ExempleTravaille(show.Programme);
    show.Titre = "Feu du port";
    show.NumeroSerie = "400000001";
    for (const bool different : {false, true}) {
        SCOPED_TRACE(different ? "one channel differs" : "the same");
        BancVerification b;
        // The worked example show's image is placed in slot 2, so an unchanged run finds no
        // difference.
        const auto image = OctetsEmplacement(ImageDuProgramme(show.Programme, show.Titre));
        std::copy(image.begin(), image.end(), b.console.Programme.begin() + static_cast<long>(Base(2)));
        if (different)
            b.console.Programme[Base(2) + 36 + 4 * 3 + 2] = 7;
        b.machine->SetSpectacle(show, true, "/tmp/feu.tir");
        // The verdict stays hidden until a run has produced a result.
        EXPECT_FALSE(b.vue.controles[IdControle::LabelVerdict].Visible);
        b.Lit(2);
        ASSERT_EQ(b.Issue(), IssueAppareil::Reussite);
        ASSERT_TRUE(b.machine->Bilan());
        const auto& verdict = b.vue.controles[IdControle::LabelVerdict];
        EXPECT_TRUE(verdict.Visible);
        // The verdict label shows the result's French text, converted from CP1252 to UTF-8.
        EXPECT_EQ(verdict.Texte, Cp1252VersUtf8(b.machine->Bilan()->UnEmplacement->Texte(Francais)));
        EXPECT_NE(verdict.Texte.find("2"), std::string::npos) << verdict.Texte;
        const auto& differences = b.vue.elements[IdControle::ListeDifferences];
        if (different) {
            ASSERT_EQ(differences.size(), 1u);
            EXPECT_EQ(differences[0], "tir 3 : voie 7 dans la console, 3 dans le spectacle");
        } else {
            EXPECT_TRUE(differences.empty());
        }
        EXPECT_FALSE(b.vue.controles[IdControle::LabelListe].Visible) << "no list read";
        EXPECT_TRUE(b.vue.controles[IdControle::ButtonEnregistrer].Actif);

        DossierTemporaire dossier("verification");
        const std::string chemin = dossier.Chemin("verdict.txt");
        // Saving to a writable path shows no box.
        b.machine->ButtonEnregistrerClick(chemin);
        EXPECT_TRUE(b.vue.boites.affiches.empty());
        std::ifstream f(chemin);
        const std::string texte{std::istreambuf_iterator<char>(f), {}};
        // Every result line is in the file, converted to UTF-8 and followed by a newline.
        for (const std::string& ligne : b.machine->LignesBilan())
            EXPECT_NE(texte.find(Cp1252VersUtf8(ligne) + "\n"), std::string::npos) << ligne;
        EXPECT_NE(texte.find("/tmp/feu.tir"), std::string::npos);
        EXPECT_NE(texte.find("400000001"), std::string::npos);
        // The folder "absent" does not exist, so the save fails and one error box is shown.
        b.machine->ButtonEnregistrerClick(dossier.Chemin("absent/verdict.txt"));
        ASSERT_EQ(b.vue.boites.affiches.size(), 1u);
        EXPECT_NE(b.vue.boites.affiches[0].texte.find("n'a pas pu être écrit"), std::string::npos);
        b.RienEcrit();
        // A new run hides the old verdict until its own.
        b.machine->ButtonConnectionClick();
        EXPECT_FALSE(b.vue.controles[IdControle::LabelVerdict].Visible);
        EXPECT_FALSE(b.machine->Bilan());
    }
}

} // namespace
