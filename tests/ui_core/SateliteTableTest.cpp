/*
 * Drives the channel-table dialog against an in-process satellite and checks what it writes, logs,
 * asks and reports. Each test builds a BancSatelite, picks a satellite in the combo and clicks the
 * write button. It then steps the dialog with Tour or Tick while the fake satellite records its
 * memory words and the command bytes it receives. Faults, serial numbers and versions are set on
 * the fake before the run. The end record from DerniereFin, the view's log lines, its progress
 * replacements and its message boxes are then compared with each case.
 */
#include "support/ConsoleFactice.h"
#include "support/SateliteFactice.h"
#include "support/VueEnregistree.h"

#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TDlgProgrammeVoieSatelite::IdControle;

// The channel-table dialog over an in-process satellite, on a show with two
// satellites: "Nord" (400000123, outputs on channels 60..119 but output 3
// free, output 59 on 599) and "Sud;Est".
struct BancSatelite {
    // One clock shared by the fake satellite and the dialog's port access, so both see the same
    // time as the dialog is ticked.
    HorlogeFactice horloge;
    SourcePontFictive source;
    VueEnregistree vue;
    SateliteFactice satelite{horloge};
    // The devices by path: the satellite on the dialog's only port.
    std::map<std::string, PortSerie*> atelier{{"/dev/ttyFICTIF0", &satelite}};
    Sate::TypeListeSatelites liste;
    // Built after every member it refers to. The port factory lambda reads atelier through this
    // each time it is called, so a test that replaces atelier before writing changes which devices
    // the dialog finds.
    TDlgProgrammeVoieSatelite dialogue{
        vue, AccesPorts{source, horloge, [this] { return std::make_unique<PortAtelier>(atelier); }}};

    explicit BancSatelite(Langue langue = Francais)
    {
        dialogue.MiseEnRoute();
        auto& nord = liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
        // Output 3 is freed (-1), so the written table must carry the no-channel value for it.
        // Output 59 is then given channel 599, so the table is not a plain run of channels.
        nord.SetVoieSortie(3, -1);
        nord.AffecteVoieSortie(599, 59);
        // Second satellite, sixty-group 2, whose name holds the ";" that also appears in the
        // combo's " ; " separator between name and serial number.
        liste.Ajoute(std::make_unique<Sate::CQ31>("Sud;Est", 400000124u, 2));
        dialogue.SetLangue(langue);
        dialogue.SetListeSatelites(&liste);
    }
    // Picks the item at index, clicks write, then steps until Tour returns false. The 200-round
    // cap makes a run that never ends fail its checks instead of hanging the test.
    void Ecrit(int index = 0)
    {
        dialogue.ComboBoxListeSateliteChange(index);
        dialogue.ButtonProgrammerSateliteClick();
        for (int n = 0; n < 200 && Tour(dialogue, vue); ++n) {
        }
    }
};

// The normal run: the write button starts off, and one write stores all sixty words and logs each
// stage in order.
TEST(TableSatelite, TheSixtyWordsAreWrittenWithTheProgressLine)
{
    BancSatelite b;
    EXPECT_EQ(b.vue.elements[IdControle::ComboBoxListeSatelite],
              (std::vector<std::string>{"Nord ; 400000123", "Sud;Est ; 400000124"}));
    EXPECT_TRUE(b.vue.ContientDansLOrdre({" PROGRAMMATION DE LA TABLE DES VOIES ", " ", "Pour programmer votre satellite : ",
                                          "-> Choisir le satellite dans la liste déroulante",
                                          "-> Connecter votre satellite Halvex SII au PC",
                                          "-> Allumer votre satellite Halvex SII.",
                                          "-> Choisir le port serie (si bouton < &Ecriture Voies > inactif).",
                                          "-> Appuyer sur le bouton < &Ecriture Voies >."}));
    // Off until a satellite is picked, although the list is already set.
    EXPECT_FALSE(b.vue.controles[IdControle::ButtonProgrammerSatelite].Actif);
    b.Ecrit();
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_TRUE(b.dialogue.DerniereFin()->Reussi);
    const Sate::CQ31& nord = b.liste[0];
    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
        // A free output (negative channel) is expected as the word 610, any other as its own
        // channel, e.g. 60 for Nord's output 0.
        const int attendu = nord.GetVoieSortie(n) < 0 ? 610 : nord.GetVoieSortie(n);
        EXPECT_EQ(b.satelite.Mot(135 + 2 * n), attendu) << "output " << n;
    }
    // Words are low byte first: output 3 starts at 135 + 2 * 3 = 141, and 610 = 0x262 gives 0x62
    // there and 0x02 at 142.
    EXPECT_EQ(b.satelite.Memoire[135 + 6], 0x62); // output 3, no channel: 610
    EXPECT_EQ(b.satelite.Memoire[136 + 6], 0x02);
    // 135 + 2 * 59 = 253, the last word of the table.
    EXPECT_EQ(b.satelite.Mot(253), 599);          // output 59 at 253 and 254
    // One progress replacement per output: the first is 1/60 = 1.666..% shown as 1.7%, the
    // sixtieth 100.0%.
    ASSERT_EQ(b.vue.remplacements.size(), 60u);
    EXPECT_EQ(b.vue.remplacements.front(), "Le tableau est écrit à 1.7% ");
    EXPECT_EQ(b.vue.remplacements.back(), "Le tableau est écrit à 100.0% ");
    EXPECT_TRUE(b.vue.ContientDansLOrdre(
        {"Appareil connecté", "Vérification du type d'appareil.",
         "Vous avez bien connecté un appareil Satellite de la Halvex SII.", "Le numéro de série est : 0400000123.",
         " La version du circuit est 2 ", " La version du logiciel est 3.6",
         "Nous débutons l'enregistrement du tableau des voies dans le satellite", "Le tableau est écrit à 100.0% ",
         "Transmission réussie", " Le transfert des données est reussi.",
         " Le transfert est fini, vous pouvez déconnecter votre satellite Halvex SII.", "---------------------------",
         "Enregistrer une autre table de voies", "-> Choisir le satellite dans la liste déroulante"}));
    // Programming mode entered, then closed by the disconnection: 0x9B then 0x99.
    const auto& c = b.satelite.Commandes;
    // Only the first 0x9B is looked at; the byte right after it must be the closing command.
    const auto fin = std::find(c.begin(), c.end(), 0x9B);
    ASSERT_NE(fin, c.end());
    EXPECT_EQ(*(fin + 1), 0x99);
    // After the run the port is closed, the state is back to 0, the timer is off, and the port and
    // list controls are enabled again for another table.
    EXPECT_FALSE(b.satelite.ouvert);
    EXPECT_EQ(b.dialogue.EtatSatelite(), 0);
    EXPECT_FALSE(b.dialogue.MinuterieActive());
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonConfigPort].Actif);
    EXPECT_TRUE(b.vue.controles[IdControle::ComboBoxListeSatelite].Actif);
}

// Serial numbers and versions: what asks, what stops, what passes.
TEST(TableSatelite, SerialNumberAndVersionChecks)
{
    // One run per case: the serial number and version the satellite reports, the answers queued
    // for the box, the question's expected start, whether the table gets written and the end's
    // issue.
    struct Cas {
        const char* nom;
        std::uint32_t serie;
        int majeure, mineure;
        std::deque<Reponse> reponses;
        const char* question; // empty: none
        bool ecrit;
        IssueAppareil issue = IssueAppareil::Reussite;
    };
    // Versions 3.5 and later pass without a question. Version 3.4 and a serial number other than
    // the picked satellite's each ask yes/no, and a no ends the run with its own issue before any
    // word is written.
    const Cas cas[] = {
        {"version 3.5", 400000123, 3, 5, {}, "", true},
        {"version 4.0", 400000123, 4, 0, {}, "", true},
        {"version 3.4, yes", 400000123, 3, 4, {Reponse::Oui},
         " ATTENTION!! La version 3.4 du logiciel du satellite n'est pas compatible avec l'attribution des voies à "
         "chaque sortie.\nLa version nécessaire est la version 3.5. Vous devez faire une mise à jour du satellite pour "
         "que cela fonctionne.\nVoulez vous tout de même effectuer la programmation des voies?",
         true},
        {"another serial number, yes", 400000999, 3, 6, {Reponse::Oui},
         " ATTENTION!! Le numéro de série du satellite est 400000999. Le numéro de série enregistré pour ce programme "
         "est 400000123.\nLes deux numéros de série sont différents.\n Voulez vous programmer le satellite tout de même?",
         true},
        {"another serial number, no", 400000999, 3, 6, {Reponse::Non}, " ATTENTION!! Le numéro de série", false,
         IssueAppareil::NumeroSerieRefuse},
        {"version 3.4, no", 400000123, 3, 4, {Reponse::Non}, " ATTENTION!! La version 3.4", false,
         IssueAppareil::VersionRefusee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancSatelite b;
        b.satelite.SetSerie(c.serie);
        b.satelite.SetVersion(c.majeure, c.mineure);
        b.vue.boites.reponses = c.reponses;
        b.Ecrit();
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_EQ(b.dialogue.DerniereFin()->Reussi, c.ecrit);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, c.issue);
        if (*c.question) {
            ASSERT_EQ(b.vue.boites.affiches.size(), 1u);
            // rfind at position 0 is a starts-with test, so the "no" cases only need to give the
            // question's opening words.
            EXPECT_EQ(b.vue.boites.affiches[0].texte.rfind(c.question, 0), 0u) << b.vue.boites.affiches[0].texte;
            EXPECT_EQ(b.vue.boites.affiches[0].boutons, Boutons::OuiNon);
        } else {
            EXPECT_TRUE(b.vue.boites.affiches.empty());
        }
        // Nord's output 0 holds 60 only if the table was written.
        EXPECT_EQ(b.satelite.Mot(135) == 60, c.ecrit);
        const bool reussi = std::find(b.vue.lignes.begin(), b.vue.lignes.end(), " Le transfert des données est reussi.") !=
                            b.vue.lignes.end();
        EXPECT_EQ(reussi, c.ecrit);
        // The closing line is logged whether or not anything was written, and the port is closed
        // in every case.
        EXPECT_TRUE(b.vue.ContientDansLOrdre({" Le transfert est fini, vous pouvez déconnecter votre satellite Halvex SII."}));
        EXPECT_FALSE(b.satelite.ouvert);
    }
}

// What scripts are told of an end, from the dialog's table: a question
// answered no is the dialog's own code with no status line; a silent
// satellite given up is the link's silence at the connection step.
TEST(TableSatelite, EndsAsScriptsSeeThem)
{
    // Each case: how to spoil the run, then the code, step and issue the end must carry, whether
    // that code is the dialog's own, and its status text.
    struct Cas {
        const char* nom;
        void (*prepare)(BancSatelite&);
        std::uint32_t code;
        int etape;
        IssueAppareil issue;
        bool duDialogue;
        const char* sens;
    };
    // Refusing a question and a refused programming mode end with the dialog's own code; the
    // silent satellite ends with ErrSilence at step 1 and no status text.
    const Cas cas[] = {
        {"serial number answered no",
         [](BancSatelite& b) {
             b.satelite.SetSerie(400000999);
             b.vue.boites.reponses = {Reponse::Non};
         },
         14, 3, IssueAppareil::NumeroSerieRefuse, true, ""},
        {"version answered no",
         [](BancSatelite& b) {
             b.satelite.SetVersion(3, 4);
             b.vue.boites.reponses = {Reponse::Non};
         },
         2, 6, IssueAppareil::VersionRefusee, true, ""},
        {"programming mode refused", [](BancSatelite& b) { b.satelite.RefuseProgrammation = true; }, 7, 8,
         IssueAppareil::ProgrammationRefusee, true, "Mauvais type d'appareil"},
        {"a silent satellite given up", [](BancSatelite& b) { b.satelite.Silencieux = true; }, ErrSilence, 1,
         IssueAppareil::PasDeConnexion, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancSatelite b;
        c.prepare(b);
        b.dialogue.ComboBoxListeSateliteChange(0);
        b.dialogue.ButtonProgrammerSateliteClick();
        // Stops as soon as an end is recorded. On round 5, if the dialog is still waiting for the
        // connection (the silent case), the wait is abandoned instead of stepping; otherwise a
        // round that Tour reports as idle ends the loop.
        for (int n = 0; n < 200 && !b.dialogue.DerniereFin(); ++n) {
            if (n == 5 && b.dialogue.Attente() == AttenteAppareil::Connexion)
                b.dialogue.AbandonneConnexion();
            else if (!Tour(b.dialogue, b.vue))
                break;
        }
        ASSERT_TRUE(b.dialogue.DerniereFin());
        const FinAppareil fin = *b.dialogue.DerniereFin();
        EXPECT_FALSE(fin.Reussi);
        EXPECT_EQ(fin.Code, c.code);
        // Scripts are given the same code as the end itself in every case.
        EXPECT_EQ(fin.CodeScripts, c.code);
        EXPECT_EQ(fin.Etape, c.etape);
        EXPECT_EQ(fin.Issue, c.issue);
        EXPECT_EQ(fin.CodeDuDialogue, c.duDialogue);
        EXPECT_EQ(fin.Sens, c.sens);
        EXPECT_FALSE(b.satelite.ouvert);
    }
}

// Errors that end the run without a question: nothing is written, so output 0's word stays 0.
TEST(TableSatelite, ErrorsStopTheRun)
{
    {
        SCOPED_TRACE("a serial number of the 500 million range");
        BancSatelite b;
        // Unlike a mismatched serial number, which is asked about, this range is refused outright
        // with code 9 and no box.
        b.satelite.SetSerie(500000000);
        b.Ecrit();
        EXPECT_EQ(b.dialogue.DerniereFin()->Code, 9u);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::NumeroSerieRefuse);
        EXPECT_TRUE(b.vue.ContientDansLOrdre({"Programmation abandonnée! Mauvais numéro de série."}));
        EXPECT_TRUE(b.vue.boites.affiches.empty());
        EXPECT_EQ(b.satelite.Mot(135), 0);
    }
    {
        SCOPED_TRACE("programming mode refused: a wrong device");
        BancSatelite b(Anglais);
        b.satelite.RefuseProgrammation = true;
        b.Ecrit();
        EXPECT_EQ(b.dialogue.DerniereFin()->Code, 7u);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::ProgrammationRefusee);
        EXPECT_TRUE(b.vue.ContientDansLOrdre({"Wrong unit type"}));
        EXPECT_EQ(b.vue.boites.Dernier(), "The device is not a Satellite de la Halvex SII unit.\n\n\rThe device is not a "
                                          "Satellite de la Halvex SII unit.");
        EXPECT_EQ(b.satelite.Mot(135), 0);
        // The view's timer interval is left at 2000 while the timer itself is stopped.
        EXPECT_EQ(b.vue.intervalle, 2000);
        EXPECT_FALSE(b.dialogue.MinuterieActive());
    }
    {
        SCOPED_TRACE("a wrong device type");
        BancSatelite b;
        // A device reporting another type shares code 7 with the refused programming mode but is
        // told apart by its issue.
        b.satelite.Type = "Q52";
        b.Ecrit();
        EXPECT_EQ(b.dialogue.DerniereFin()->Code, 7u);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::MauvaisAppareil);
    }
}

// The sixty words are read back; what the module holds after a fault is
// said in the log and the box. Output n's word is at 135 + 2n.
TEST(TableSatelite, TheTableIsReadBackAndWhatItHoldsIsSaid)
{
    constexpr const char* Partielle = "la table des voies du satellite est maintenant en partie écrite : écrivez-la à nouveau";
    constexpr const char* NonConfirmee =
        "La table des voies a été écrite mais n'a pas pu être confirmée : le satellite n'a pas répondu à sa relecture.";
    // sortiesBonnes and fausse together say which outputs must hold their expected word: those
    // below sortiesBonnes, except fausse.
    struct Cas {
        const char* nom;
        std::function<void(SateliteFactice&)> panne;
        bool reussi;
        IssueAppareil issue;
        std::vector<std::string> journal; // in this order
        const char* boite;                // empty: none
        int sortiesBonnes;                // outputs 0..n-1 hold their channel ...
        int fausse = -1;                  // ... but this one
    };
    // Address 145 is output 5 (135 + 2 * 5): losing its write twice gives two rewrite lines and
    // then a good readback. Losing it 1000 times gives up after five tries, leaving every output
    // right but 5. RaccrocheA = 175 hangs up at output 20, so only outputs 0..19 hold their
    // channel. A table that cannot be read back still counts as written but unconfirmed.
    const Cas cas[] = {
        {"output 5 lost twice: written again", [](SateliteFactice& s) { s.EcrituresPerdues[145] = 2; }, true,
         IssueAppareil::Reussite,
         {"Relecture de la table des voies", "La sortie 5 est écrite à nouveau", "La sortie 5 est écrite à nouveau",
          "Transmission réussie", " Le transfert des données est reussi."},
         "", 60},
        {"output 5 never kept: given up after five", [](SateliteFactice& s) { s.EcrituresPerdues[145] = 1000; },
         false, IssueAppareil::RelectureEchouee, {"Erreur d'écriture en E²PROM", Partielle},
         "Une erreur d'écriture en EEPROM est survenue.\n\n\r Vous pouvez essayer de recommencer un autre "
         "transfert.\n\r\n\nla table des voies du satellite est maintenant en partie écrite : écrivez-la à nouveau",
         60, 5},
        {"a hang-up at output 20", [](SateliteFactice& s) { s.RaccrocheA = 135 + 40; }, false,
         IssueAppareil::TablePartielle, {"Erreur de transmission", Partielle},
         "Une erreur de transmission est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.\n\n"
         "la table des voies du satellite est maintenant en partie écrite : écrivez-la à nouveau",
         20},
        {"a table that cannot be read: unconfirmed, not failed", [](SateliteFactice& s) { s.TableMuette = true; }, true,
         IssueAppareil::NonConfirme,
         {"Le tableau est écrit à 100.0% ", "Relecture de la table des voies", NonConfirmee,
          " Le transfert est fini, vous pouvez déconnecter votre satellite Halvex SII."},
         NonConfirmee, 60},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        BancSatelite b;
        c.panne(b.satelite);
        b.Ecrit();
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_EQ(b.dialogue.DerniereFin()->Reussi, c.reussi);
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, c.issue);
        EXPECT_TRUE(b.vue.ContientDansLOrdre(c.journal));
        if (*c.boite)
            EXPECT_EQ(b.vue.boites.Dernier(), c.boite);
        else
            EXPECT_TRUE(b.vue.boites.affiches.empty());
        const Sate::CQ31& nord = b.liste[0];
        for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
            const int attendu = nord.GetVoieSortie(n) < 0 ? 610 : nord.GetVoieSortie(n);
            // In the hang-up case n = 19 must match and n = 20 must not; in the give-up case every
            // n but 5 must match.
            const bool bonne = static_cast<int>(n) < c.sortiesBonnes && static_cast<int>(n) != c.fausse;
            EXPECT_EQ(b.satelite.Mot(135 + 2 * n) == attendu, bonne) << "output " << n;
        }
        // Every ending, good or not, leaves the timer off and the state at 0.
        EXPECT_FALSE(b.dialogue.MinuterieActive());
        EXPECT_EQ(b.dialogue.EtatSatelite(), 0);
    }
    // The hang-up again in English, for the translated log lines.
    BancSatelite b(Anglais);
    b.satelite.RaccrocheA = 135 + 40;
    b.Ecrit();
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Transfer error", "the satellite's channel table is now partly written: write it again"}));
}

// The stop that asks nothing (the application quitting, a signal in a verb)
// turns the timer off first: between two words of the table it still says
// that the module's table is partly written.
TEST(TableSatelite, TheStopThatAsksNothingSaysWhatTheTableHolds)
{
    BancSatelite b;
    b.dialogue.ComboBoxListeSateliteChange(0);
    b.dialogue.ButtonProgrammerSateliteClick();
    // Ticks until state 10, capped at 100, then 12 more so the stop falls between two words of the
    // table.
    for (int n = 0; n < 100 && b.dialogue.EtatSatelite() != 10; ++n)
        b.dialogue.Tick();
    for (int i = 0; i < 12; ++i)
        b.dialogue.Tick();
    ASSERT_EQ(b.dialogue.EtatSatelite(), 10);
    // Arret asks nothing; the end must still be a partial table, logged as such, with the port
    // closed.
    b.dialogue.Arret();
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::TablePartielle);
    EXPECT_TRUE(
        b.vue.ContientDansLOrdre({"la table des voies du satellite est maintenant en partie écrite : écrivez-la à nouveau"}));
    EXPECT_FALSE(b.satelite.ouvert);
}

// Quit or the window's close between two words: asked first (by the front
// end), then the log says the table is partly written and nothing more is
// sent but the closing commands.
TEST(TableSatelite, StoppingWhileTheTableIsWritten)
{
    {
        // Quit one tick after the click, before state 10: no question is pending, and the end is a
        // cancel with nothing written.
        SCOPED_TRACE("Quit before the table: a cancel, nothing to say about the table");
        BancSatelite b;
        b.dialogue.ComboBoxListeSateliteChange(0);
        b.dialogue.ButtonProgrammerSateliteClick();
        b.dialogue.Tick();
        EXPECT_TRUE(b.dialogue.QuestionAvantArret().empty());
        b.dialogue.ButtonQuitterClick();
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::Annule);
        EXPECT_EQ(b.satelite.Mot(135), 0);
    }
    // The same stop, by Quit and by closing the window.
    for (const bool fermeture : {false, true}) {
        SCOPED_TRACE(fermeture ? "window closed" : "Quit");
        BancSatelite b;
        EXPECT_TRUE(b.dialogue.QuestionAvantArret().empty());
        b.dialogue.ComboBoxListeSateliteChange(0);
        b.dialogue.ButtonProgrammerSateliteClick();
        // Once state 10 is reached the question is there, even before any word is written.
        while (b.dialogue.EtatSatelite() != 10)
            b.dialogue.Tick();
        EXPECT_TRUE(b.dialogue.QuestionAvantArret().empty() == false);
        // Each tick in state 10 writes one output. After 12 ticks output 11 holds 60 + 11 = 71 and
        // output 12 is still 0, as the last checks show.
        for (int i = 0; i < 12; ++i)
            b.dialogue.Tick();
        // The question is held in the CP1252 code page and converted to UTF-8 to compare with this
        // literal.
        EXPECT_EQ(Cp1252VersUtf8(b.dialogue.QuestionAvantArret()),
                  "La table des voies est en cours d'écriture : l'arrêter maintenant la laisse en partie écrite.\n"
                  "Arrêter quand même ?");
        fermeture ? b.dialogue.FormClose() : b.dialogue.ButtonQuitterClick();
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::TablePartielle);
        EXPECT_EQ(b.vue.lignes.back(), "la table des voies du satellite est maintenant en partie écrite : écrivez-la à nouveau");
        EXPECT_FALSE(b.dialogue.MinuterieActive());
        // Snapshot of the bytes sent so far; one more tick after the stop must add none.
        const auto commandes = b.satelite.Commandes;
        b.dialogue.Tick();
        EXPECT_EQ(b.satelite.Commandes, commandes) << "no step after the stop";
        EXPECT_EQ(std::count(commandes.begin(), commandes.end(), 0x8B), 24); // 12 outputs, two bytes each
        // The byte stream ends with the closing commands.
        EXPECT_EQ(commandes.back(), 0x04);
        EXPECT_EQ(b.satelite.Mot(135 + 2 * 11), 71);
        EXPECT_EQ(b.satelite.Mot(135 + 2 * 12), 0);
    }
}

// A workshop: the console and the satellite each on a maker's bridge. The
// port the user picks in the dialog's settings stays chosen through the
// 2-second searches and is the one written to.
TEST(TableSatelite, ThePortPickedInTheSettingsIsTheOneProgrammed)
{
    // A fake console on the bench's clock. Both fakes go on two bridges whose labels carry their
    // registry numbers.
    BancSatelite b;
    ConsoleFactice console(b.horloge);
    // Builds the label a path has in the port list from its registry number and the path.
    const auto libelle = [&b](const std::string& c) {
        return TConfPort::Libelle(b.source.Registre().NumeroDe(c), c) + " : TOVAREX";
    };
    // The satellite on the bridge listed second, which a search alone never chooses.
    std::string cheminConsole = "/dev/ttyATELIER0", cheminSatelite = "/dev/ttyATELIER1";
    // Labels compare as strings; the swap puts the satellite on the bridge whose label sorts
    // second.
    if (libelle(cheminSatelite) < libelle(cheminConsole))
        std::swap(cheminConsole, cheminSatelite);
    // Replacing atelier is enough: the dialog's port factory reads it at each call.
    b.atelier = {{cheminConsole, &console}, {cheminSatelite, &b.satelite}};
    b.source.ports = {{cheminConsole, true}, {cheminSatelite, true}};
    // The log names both bridges and says the first label was chosen.
    b.dialogue.Tick(); // the 2-second search: both bridges plugged in at once
    const std::vector<std::string> noms{libelle(cheminConsole), libelle(cheminSatelite)};
    EXPECT_EQ(b.vue.lignes.back(), "Appareils branchés en même temps : " + noms[0] + ", " + noms[1] +
                                       ". Le port choisi est " + noms[0] + ".");
    const auto& ports = b.dialogue.SelecteurPort().ListePorts();
    // The user picks the satellite's bridge, as the port dialog does.
    b.dialogue.SelecteurPort().ValidationClick(
        static_cast<int>(std::find(ports.begin(), ports.end(), noms[1]) - ports.begin()));
    // Three more searches must leave the user's choice in place.
    for (int i = 0; i < 3; ++i)
        b.dialogue.Tick();
    EXPECT_EQ(b.dialogue.SelecteurPort().ListePorts()[static_cast<std::size_t>(b.dialogue.SelecteurPort().IndexPortChoisi())],
              noms[1]);
    b.Ecrit();
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_TRUE(b.dialogue.DerniereFin()->Reussi);
    EXPECT_EQ(b.satelite.Mot(135), b.liste[0].GetVoieSortie(0)) << "written into the satellite";
    // The console saw no write and was never opened.
    EXPECT_TRUE(console.Ecritures.empty());
    EXPECT_EQ(console.Ouvertures, 0) << "the console's port is never opened";
    // The attempt line names the port by the label's part before " : ".
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Port essayé : " + noms[1].substr(0, noms[1].find(" : "))}));
}

// The attempts and the hint are the same in the channel-table dialog.
TEST(TableSatelite, ASilentSatelliteShowsTheAttemptsAndTheHint)
{
    // With a silent satellite, six ticks add three log lines: the port tried, the no-answer hint
    // and the attempt count, while the dialog stays in state 1.
    BancSatelite b(Anglais);
    b.satelite.Silencieux = true;
    b.dialogue.ComboBoxListeSateliteChange(0);
    b.dialogue.ButtonProgrammerSateliteClick();
    const std::size_t avant = b.vue.lignes.size();
    for (int i = 0; i < 6; ++i)
        b.dialogue.Tick();
    ASSERT_EQ(b.vue.lignes.size(), avant + 3);
    EXPECT_EQ(b.vue.lignes[avant].rfind("Port tried: COM", 0), 0u) << b.vue.lignes[avant];
    EXPECT_EQ(b.vue.lignes[avant + 1], "No answer for 10 s: check the cable, the port and that the device is on.");
    EXPECT_EQ(b.vue.lignes[avant + 2], "Connection attempts: 6");
    EXPECT_EQ(b.dialogue.EtatSatelite(), 1);
}

// The user picks an item: that satellite's table is written, whatever its
// name holds (its text before ";" matches no name).
TEST(TableSatelite, ANameWithASemicolonIsWrittenAsPicked)
{
    BancSatelite b;
    // The fake reports Sud;Est's serial number, so picking item 1 must raise no serial-number
    // question.
    b.satelite.SetSerie(400000124);
    b.Ecrit(1);
    EXPECT_EQ(b.dialogue.SateliteChoisi(), &b.liste[1]);
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_TRUE(b.dialogue.DerniereFin()->Reussi);
    EXPECT_TRUE(b.vue.boites.affiches.empty()) << "the serial number is the picked satellite's";
    EXPECT_EQ(b.satelite.Mot(135), 120) << "Sud;Est's sixty-group 2, not Nord's 60";
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonConfigPort].Actif);
    // No item: the write button goes off.
    b.dialogue.ComboBoxListeSateliteChange(-1);
    EXPECT_FALSE(b.vue.controles[IdControle::ButtonProgrammerSatelite].Actif);
}

} // namespace
