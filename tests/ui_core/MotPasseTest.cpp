/*
 * Exercises TGestionMotPasseTir, the dialog that writes a four-digit password to a console,
 * through BancMotPasse. The bench joins a recording view, a fake clock and serial source, and a
 * factory that builds a fresh ConsoleFactice each time a port opens. A test sets prepare to shape
 * the next console, clicks Programmer with the two entries, then ticks the dialog's timer until it
 * stops. Entries are checked before any port is opened. A run connects, identifies the device,
 * writes the word at 0x0002, reads it back, and ends with a FinAppareil read through DerniereFin.
 * Stops and cancels are judged by where the run stands, above all between a write and its
 * read-back.
 */
#include "support/ConsoleFactice.h"
#include "support/VueEnregistree.h"

#include "ui/core/appareils/TGestionMotPasseTir.h"

#include <gtest/gtest.h>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TGestionMotPasseTir::IdControle;

struct BancMotPasse {
    // Every member that the dialogue's port factory uses is declared above the dialogue, so all of
    // them are built before it.
    HorlogeFactice horloge;
    SourcePontFictive source;
    VueEnregistree vue;
    std::deque<ConsoleFactice> consoles; // one per run, kept after it
    // Runs on each new console before its relay is returned. By default it leaves the console as
    // built.
    std::function<void(ConsoleFactice&)> prepare = [](ConsoleFactice&) {};
    // The factory appends to a deque, whose existing elements keep their addresses on
    // emplace_back, so relays made for earlier runs still point at live consoles.
    TGestionMotPasseTir dialogue{vue, AccesPorts{source, horloge, [this] {
                                                     consoles.emplace_back(horloge);
                                                     prepare(consoles.back());
                                                     return std::make_unique<PortRelais>(consoles.back());
                                                 }}};
    BancMotPasse()
    {
        // The dialog is started, then pointed at the fake port by the number the registry gives
        // its path.
        dialogue.MiseEnRoute();
        dialogue.SetNumeroPort(source.Registre().NumeroDe("/dev/ttyFICTIF0"));
    }
    // Ticks until the timer stops. The limit keeps a run that never ends from hanging the test.
    void Tourne(int limite = 50)
    {
        for (int n = 0; n < limite && dialogue.MinuterieActive(); ++n)
            dialogue.Tick();
    }
    // Reads the little-endian word at configuration bytes 2 and 3: 0xD2 and 0x04 give 0x04D2,
    // which is 1234.
    int MotEcrit(const ConsoleFactice& c) const { return c.Configuration[2] | c.Configuration[3] << 8; }
};

TEST(MotPasse, EntriesAreCheckedBeforeAnyPortIsTouched)
{
    struct Cas {
        const char *a, *b, *message;
    };
    // The cases are a mismatch, too few digits, no digits, and letters. The last two show that the
    // letter check comes before the length check, since "1a" is also short, and that spaces around
    // " 12a4 " do not make the entries differ.
    const Cas cas[] = {
        {"1234", "1235",
         "Vous venez de saisir deux fois un mot de passe.\nLes deux saisies de ce mot de passe sont differentes.\nPour "
         "Programmer les deux saisies du mot de passe doivent être identiques.\nLa programmation du nouveau mot de passe "
         "est annulée.\nUne fois la correction effectuée vous pourrez programmer le mot de passe"},
        {"123", "123",
         "Le mot de passe que vous avez saisi comporte seulement 3 chiffre(s).\nLe mot de passe doit contenir 4 chiffres "
         "obligatoirement."},
        {"", "",
         "Le mot de passe que vous avez saisi comporte seulement 0 chiffre(s).\nLe mot de passe doit contenir 4 chiffres "
         "obligatoirement."},
        // A pasted letter is named, not counted as a missing digit.
        {"12a4", " 12a4 ", "Le mot de passe ne doit contenir que des chiffres."},
        {"1a", "1a", "Le mot de passe ne doit contenir que des chiffres."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.a);
        BancMotPasse b;
        b.dialogue.ButtonProgrammerClick(c.a, c.b);
        EXPECT_EQ(b.vue.boites.Dernier(), c.message);
        EXPECT_EQ(b.vue.sons, std::vector<Son>{Son::Erreur});
        // An empty deque means the port factory was never called.
        EXPECT_TRUE(b.consoles.empty());
        EXPECT_TRUE(b.dialogue.Inactif());
        EXPECT_FALSE(b.dialogue.MinuterieActive());
    }
    BancMotPasse b;
    b.dialogue.SetLangue(Anglais);
    // In English, the count message comes from the same check.
    b.dialogue.ButtonProgrammerClick("12", "12");
    EXPECT_EQ(b.vue.boites.Dernier(), "The password you enter has only 2 digit.\n\rThe password must have 4 digits.");
    b.dialogue.ButtonProgrammerClick("12.4", "12.4");
    EXPECT_EQ(b.vue.boites.Dernier(), "The password must contain digits only.");
    // The trimmed entries go back into the edits.
    b.dialogue.ButtonProgrammerClick(" 12 ", "12");
    EXPECT_EQ(b.vue.controles[IdControle::LabelEditMotPasse1].Saisie, "12");
}

TEST(MotPasse, OnlyDigitsBackspaceAndEnterAreTyped)
{
    BancMotPasse b;
    // Digits, backspace and carriage return are accepted without any sound.
    for (char c : std::string("0129\b\r"))
        EXPECT_TRUE(b.dialogue.LabelEditMotPasse1KeyPress(c)) << int(c);
    EXPECT_TRUE(b.vue.sons.empty());
    // Letter, space, minus and period are each refused with one warning, four in all.
    for (char c : std::string("a -."))
        EXPECT_FALSE(b.dialogue.LabelEditMotPasse1KeyPress(c)) << c;
    EXPECT_EQ(b.vue.sons, std::vector<Son>(4, Son::Avertissement));
}

// The code reaches the word at 0x0002 as its decimal value, at 115200 baud.
TEST(MotPasse, TheCodeIsWrittenAsItsDecimalValue)
{
    // "0042" must reach the console as 42, not as the bytes of its digits. 9999 fits the 16-bit
    // word as 0x270F.
    for (const auto& [texte, valeur] : {std::pair{"0042", 42}, {"0000", 0}, {"9999", 9999}}) {
        SCOPED_TRACE(texte);
        BancMotPasse b;
        b.dialogue.ButtonProgrammerClick(texte, texte);
        // Right after the click the run is under way: the button offers Annuler, the status says
        // connecting, and the timer interval is 1000.
        EXPECT_EQ(b.vue.controles[IdControle::ButtonAnnulerQuitter].Texte, "&Annuler");
        EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, "Connexion à l'appareil Zentora");
        EXPECT_EQ(b.vue.intervalle, 1000);
        b.Tourne();
        ASSERT_EQ(b.consoles.size(), 1u);
        EXPECT_EQ(b.MotEcrit(b.consoles[0]), valeur);
        EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, "Transmission réussie");
        EXPECT_EQ(b.vue.controles[IdControle::ButtonAnnulerQuitter].Texte, "&Quitter");
        EXPECT_TRUE(b.vue.controles[IdControle::ButtonProgrammer].Actif);
        EXPECT_TRUE(b.dialogue.Inactif());
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_TRUE(b.dialogue.DerniereFin()->Reussi);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::Reussite);
        EXPECT_TRUE(b.vue.boites.affiches.empty());
        EXPECT_FALSE(b.consoles[0].ouvert) << "the port closed after the run";
    }
}

// This dialog has no log: its status line names the port, counts the
// attempts and gives the hint after 10 s.
TEST(MotPasse, ASilentConsoleShowsTheAttemptsInTheStatusLine)
{
    BancMotPasse b;
    // A silent console never answers, so the dialog keeps retrying the connection.
    b.prepare = [](ConsoleFactice& c) { c.Silencieuse = true; };
    b.dialogue.ButtonProgrammerClick("1234", "1234");
    // The status names the port as COM plus the registry's number for the path, then the path in
    // brackets, then the attempt count.
    const std::string debut = "Connexion à l'appareil Zentora - Port essayé : COM" +
                              std::to_string(b.source.Registre().NumeroDe("/dev/ttyFICTIF0")) +
                              " (/dev/ttyFICTIF0)\nTentatives de connexion : ";
    b.dialogue.Tick();
    EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, debut + "1");
    // Four more ticks, five attempts in all, bring the hint after the count.
    for (int i = 0; i < 4; ++i)
        b.dialogue.Tick();
    EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte,
              debut + "5\nPas de réponse depuis 10 s : vérifiez le câble, le port et que l'appareil est allumé.");
}

// What scripts are told of an end: the dialog's code 0 stands for the
// link's wrong device, with its status line; a cancel's 0 is no code at
// all; a silent console given up ends at the connection step.
TEST(MotPasse, EndsAsScriptsSeeThem)
{
    struct Cas {
        const char* nom;
        void (*prepare)(ConsoleFactice&);
        void (*arrete)(TGestionMotPasseTir&); // after three ticks; none: run to the end
        IssueAppareil issue;
        std::uint32_t code, codeScripts;
        int etape;
        const char* sens;
    };
    // Wrong type runs to the end and reports code 0, with ErrTypeAppareil for scripts, at step 1.
    // A cancel after three ticks reports no code at step 0. Giving up a silent console while it
    // waits on Connexion reports ErrSilence both ways.
    const Cas cas[] = {
        {"wrong type", [](ConsoleFactice& c) { c.Type = "Q31"; }, nullptr, IssueAppareil::MauvaisAppareil, 0,
         ErrTypeAppareil, 1, "Mauvais type d'appareil"},
        {"cancelled while connecting", [](ConsoleFactice& c) { c.Silencieuse = true; },
         [](TGestionMotPasseTir& d) { d.ButtonAnnulerQuitterClick(); }, IssueAppareil::Annule, 0, 0, 0, ""},
        {"a silent console given up", [](ConsoleFactice& c) { c.Silencieuse = true; },
         [](TGestionMotPasseTir& d) {
             // The give-up is taken only while the dialog is still waiting on the connection.
             ASSERT_EQ(d.Attente(), AttenteAppareil::Connexion);
             d.AbandonneConnexion();
         },
         IssueAppareil::PasDeConnexion, ErrSilence, ErrSilence, 0, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancMotPasse b;
        b.prepare = c.prepare;
        // Both entries are equal and four digits long, so every case gets past the checks and
        // reaches the port.
        b.dialogue.ButtonProgrammerClick("1234", "1234");
        if (c.arrete) {
            for (int i = 0; i < 3; ++i)
                b.dialogue.Tick();
            // Ticks three times, then stops the run in the case's own way.
            c.arrete(b.dialogue);
        } else {
            b.Tourne();
        }
        ASSERT_TRUE(b.dialogue.DerniereFin());
        const FinAppareil fin = *b.dialogue.DerniereFin();
        EXPECT_EQ(fin.Issue, c.issue);
        EXPECT_EQ(fin.Code, c.code);
        EXPECT_EQ(fin.CodeScripts, c.codeScripts);
        EXPECT_EQ(fin.Etape, c.etape);
        // None of these ends carries a code of the dialog's own.
        EXPECT_FALSE(fin.CodeDuDialogue);
        EXPECT_EQ(fin.Sens, c.sens);
        // Every end leaves the dialog waiting on Fin, with the console's port closed.
        EXPECT_EQ(b.dialogue.Attente(), AttenteAppareil::Fin);
        EXPECT_FALSE(b.consoles[0].ouvert);
    }
}

TEST(MotPasse, FailuresAndCancel)
{
    {
        SCOPED_TRACE("wrong type: code 0");
        BancMotPasse b;
        b.prepare = [](ConsoleFactice& c) { c.Type = "Q31"; };
        b.dialogue.ButtonProgrammerClick("1234", "1234");
        b.Tourne();
        EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, "Mauvais type d'appareil");
        EXPECT_EQ(b.vue.boites.Dernier(), "Le type d'appareil ne correspond pas à un appareil de type Zentora.\n\n\r"
                                          "L'appareil n'est pas un Zentora");
        EXPECT_EQ(b.dialogue.DerniereFin()->Code, 0u);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::MauvaisAppareil);
        // The wrong device never gets the code, so its word stays 0.
        EXPECT_EQ(b.MotEcrit(b.consoles[0]), 0);
        EXPECT_TRUE(b.dialogue.Inactif());
    }
    {
        SCOPED_TRACE("a hang-up before the code went out: the link's code, the general message, the status kept");
        BancMotPasse b;
        // The line goes after 18 bytes, before the code is sent.
        b.prepare = [](ConsoleFactice& c) { c.RaccrocheApres = 18; };
        b.dialogue.ButtonProgrammerClick("1234", "1234");
        b.Tourne();
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_FALSE(b.dialogue.DerniereFin()->Reussi);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::ErreurPort);
        EXPECT_EQ(b.vue.boites.Dernier(), "Une erreur s'est produite");
        // The status keeps the last step reached, the connected one.
        EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, "Appareil Zentora connecté");
    }
    {
        SCOPED_TRACE("cancel while a silent console is retried");
        BancMotPasse b;
        b.prepare = [](ConsoleFactice& c) { c.Silencieuse = true; };
        b.dialogue.ButtonProgrammerClick("1234", "1234");
        for (int i = 0; i < 3; ++i)
            b.dialogue.Tick();
        // State 0: still connecting, nothing written yet.
        EXPECT_EQ(b.dialogue.EtatMotPasse(), 0);
        // The first click stops the run but leaves the window open and turns the button into
        // Quitter. Only the second click closes the window.
        b.dialogue.ButtonAnnulerQuitterClick();
        EXPECT_FALSE(b.dialogue.MinuterieActive());
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::Annule);
        EXPECT_EQ(b.vue.controles[IdControle::ButtonAnnulerQuitter].Texte, "&Quitter");
        EXPECT_TRUE(b.vue.controles[IdControle::ButtonProgrammer].Actif);
        EXPECT_EQ(b.vue.fermetures, 0);
        EXPECT_FALSE(b.consoles[0].ouvert);
        b.dialogue.ButtonAnnulerQuitterClick();
        EXPECT_EQ(b.vue.fermetures, 1);
    }
}

// The word at 0x0002 is read back after the write. The console held 1234
// (0x04D2) and is given 5678 (0x162E): cut between the two bytes, it holds
// 0x042E, neither code.
TEST(MotPasse, TheWordIsReadBackAndWrittenAgain)
{
    constexpr const char* Inconnu =
        "Le mot de passe de la console n'est peut-être plus ni l'ancien ni le nouveau.\nÉcrivez à nouveau le "
        "nouveau mot de passe.";
    struct Cas {
        const char* nom;
        long raccroche;  // bytes the console takes before the line goes
        int perdues;     // byte writes acknowledged but not kept
        bool reussi;
        IssueAppareil issue;
        int mot;         // what the console holds after the run
        const char* statut;
        const char* boite; // empty: none
    };
    // Two lost writes are caught by the read-back and written again. With every write lost, the
    // dialog stops after five tries and the console keeps 1234. A hang-up at byte 20 splits the
    // word. At byte 27 the word is written but the read-back gets no answer, which counts as done
    // but unconfirmed.
    const Cas cas[] = {
        {"two writes lost: written again", -1, 2, true, IssueAppareil::Reussite, 5678, "Transmission réussie", ""},
        {"every write lost: given up after five", -1, 1000, false, IssueAppareil::MotPasseInconnu, 1234,
         "Mot de passe inconnu : écrivez-le à nouveau", Inconnu},
        {"a hang-up between the two bytes", 20, 0, false, IssueAppareil::MotPasseInconnu, 0x042E,
         "Mot de passe inconnu : écrivez-le à nouveau", Inconnu},
        {"a hang-up before the read-back: unconfirmed, not failed", 27, 0, true, IssueAppareil::NonConfirme, 5678,
         "Mot de passe écrit, non confirmé",
         "Le mot de passe a été écrit mais n'a pas pu être confirmé : la console n'a pas répondu à sa relecture."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancMotPasse b;
        // Each console starts holding 1234 in the word, little-endian, and takes the case's
        // hang-up point and lost writes.
        b.prepare = [&](ConsoleFactice& console) {
            console.Configuration[2] = 0xD2;
            console.Configuration[3] = 0x04;
            console.RaccrocheApres = c.raccroche;
            console.EcrituresConfigPerdues = c.perdues;
        };
        b.dialogue.ButtonProgrammerClick("5678", "5678");
        b.Tourne();
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_EQ(b.dialogue.DerniereFin()->Reussi, c.reussi);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, c.issue);
        EXPECT_EQ(b.MotEcrit(b.consoles[0]), c.mot);
        EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, c.statut);
        if (*c.boite)
            EXPECT_EQ(b.vue.boites.Dernier(), c.boite);
        else
            EXPECT_TRUE(b.vue.boites.affiches.empty());
        // Every case, success or not, leaves the dialog idle and the port closed.
        EXPECT_TRUE(b.dialogue.Inactif());
        EXPECT_FALSE(b.consoles[0].ouvert);
    }
    BancMotPasse b;
    b.dialogue.SetLangue(Anglais);
    // The split-word case again, in English, checking both the box and the status text.
    b.prepare = [](ConsoleFactice& console) { console.RaccrocheApres = 20; };
    b.dialogue.ButtonProgrammerClick("5678", "5678");
    b.Tourne();
    EXPECT_EQ(b.vue.boites.Dernier(),
              "The console's password may now be neither the old nor the new one.\nWrite the new password again.");
    EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, "Password unknown: write it again");
}

// The stop that asks nothing (the application quitting, a signal in a verb)
// between a write and its read-back still says the password is not known.
TEST(MotPasse, TheStopThatAsksNothingSaysThePasswordIsUnknown)
{
    BancMotPasse b;
    b.prepare = [](ConsoleFactice& console) { console.EcrituresConfigPerdues = 1000; };
    b.dialogue.ButtonProgrammerClick("5678", "5678");
    // Since every write is lost, four ticks reach state 5, with the code sent but not yet
    // confirmed.
    for (int i = 0; i < 4; ++i)
        b.dialogue.Tick();
    ASSERT_EQ(b.dialogue.EtatMotPasse(), 5);
    b.dialogue.Arret();
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::MotPasseInconnu);
    EXPECT_TRUE(b.dialogue.Inactif());
    EXPECT_FALSE(b.consoles[0].ouvert);
}

// A stop is asked about only while a code went out and was not yet read
// back good; taken then, it says the password is not known.
TEST(MotPasse, StoppingBetweenAWriteAndItsReadBack)
{
    BancMotPasse b;
    b.prepare = [](ConsoleFactice& console) { console.EcrituresConfigPerdues = 1000; };
    // Before any run there is nothing to ask.
    EXPECT_TRUE(b.dialogue.QuestionAvantArret().empty());
    b.dialogue.ButtonProgrammerClick("5678", "5678");
    for (int i = 0; i < 3; ++i) // connected, identified, fast
        b.dialogue.Tick();
    // Three ticks cover connecting, identifying and the speed change, so nothing is written yet.
    EXPECT_TRUE(b.dialogue.QuestionAvantArret().empty()) << "nothing written yet";
    b.dialogue.Tick();
    EXPECT_EQ(b.dialogue.EtatMotPasse(), 5);
    // The question is held as CP1252 text, so it is converted before its start is compared. rfind
    // at position 0 tests only the prefix.
    EXPECT_EQ(Cp1252VersUtf8(b.dialogue.QuestionAvantArret()).rfind("Le mot de passe est en cours d'écriture", 0), 0u);
    // Cancel at this point takes the stop, which ends as MotPasseInconnu with the matching status.
    b.dialogue.ButtonAnnulerQuitterClick();
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::MotPasseInconnu);
    EXPECT_EQ(b.vue.controles[IdControle::StaticTextStatus].Texte, "Mot de passe inconnu : écrivez-le à nouveau");
    EXPECT_FALSE(b.dialogue.MinuterieActive());
    // Once the run has ended, a stop asks nothing again.
    EXPECT_TRUE(b.dialogue.QuestionAvantArret().empty());
}

} // namespace
