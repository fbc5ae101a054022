/*
 * Drives the transfer dialog through a Banc that pairs it with a fake console and a recorded view.
 * The tests cover whole uploads, the language of texts, the slot choice, the serial-number
 * question, read-back rewrites, faults, connection attempts, port picking, and the search-list
 * read and write modes. Most tests run the Banc to the slot choice (step 9) with JusquAuChoix,
 * validate a slot, then tick until the run ends. They then inspect DerniereFin alongside the
 * console's recorded blocks, writes and memory and the view's lines, boxes, sounds and controls.
 * The dialog only advances on Tick, so tests that must stop at a given step tick in bounded loops
 * and check EtatTransfert themselves.
 */
#include "support/BancTransfert.h"
#include "support/Programmes.h"


#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TDlgTransferProg::IdControle;

// Uploads into slot 2 over a program named Ancien, checks the order of block writes and
// read-backs, then reuses the same dialog for a second upload into slot 0.
TEST(Transfert, UploadWritesTheWholeSlotMarkerLastAndASecondUploadFollows)
{
    Banc b;
    ExempleTravaille(b.programme);
    // A non-zero return would mean the backup channel was refused, and the test stops rather than
    // upload a program missing it.
    ASSERT_EQ(b.programme.SetVoieSecours(0, 597), 0u);
    // Marker 1 with a name makes slot 2 count as programmed, so both the log's old-name line and
    // the radio group show Ancien.
    b.console->SetEmplacement(2, 1, "Ancien");
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Connectez l'appareil Zentora au PC par le port USB.",
                                          "Mettez en marche l'appareil Zentora en appuyant sur le bouton marche.",
                                          "Appuyez sur \"Connecter\" pour lancer le transfert."}));
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonConnection].Actif);
    // The timer interval before any connection is 2000 ms; the silent-console test sees it drop to
    // 1500 once Connect is pressed.
    EXPECT_EQ(b.vue.intervalle, 2000);
    // Envoie is expected to run the upload to its end, since every check below needs a finished
    // run.
    b.Envoie(2);
    ASSERT_TRUE(b.dialogue->DerniereFin());
    EXPECT_TRUE(b.dialogue->DerniereFin()->Reussi);
    b.VerifieEmplacement(2, "Feu du port");
    EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::Reussite);
    EXPECT_EQ(b.dialogue->DerniereFin()->Emplacement, EtatEmplacement::Programme);
    // The marker is cleared first and set last; every block written into
    // the slot is read back before the next one.
    const auto base = static_cast<std::uint16_t>(b.Base(2));
    const auto& blocs = b.console->Blocs;
    // The first write at the slot base is the clearing; any blocks before it belong to the
    // connection and the name reading and are not checked here.
    const auto premier = std::find(blocs.begin(), blocs.end(), std::pair<char, std::uint16_t>{'W', base});
    // With at least 8 blocks from the clearing on, the six-block prefix and the two-block suffix
    // taken next cannot overlap.
    ASSERT_GE(blocs.end() - premier, 8);
    const std::vector<std::pair<char, std::uint16_t>> debut(premier, premier + 6), fin(blocs.end() - 2, blocs.end());
    // base+3 is the name after the three marker bytes; base+28 comes after the 24-byte name and
    // one zero byte, the same layout as the image built in the simulator test.
    EXPECT_EQ(debut, (std::vector<std::pair<char, std::uint16_t>>{{'W', base},
                                                                   {'R', base},
                                                                   {'W', base + 3},
                                                                   {'R', base + 3},
                                                                   {'W', base + 28},
                                                                   {'R', base + 28}}));
    // The run's last two blocks are the final marker's write and its read-back, so the marker is
    // set only after everything else was checked.
    EXPECT_EQ(fin, (std::vector<std::pair<char, std::uint16_t>>{{'W', base}, {'R', base}}));
    // Donnees holds each write's payload in order: the first payload clears all three marker bytes
    // to 0, the last sets them to 1.
    EXPECT_EQ(b.console->Donnees.front(), (std::vector<std::uint8_t>{0, 0, 0}));
    EXPECT_EQ(b.console->Donnees.back(), (std::vector<std::uint8_t>{1, 1, 1}));
    // Two consecutive writes to one address would mean a rewrite after a failed read-back; with no
    // fault armed, none is allowed.
    for (std::size_t i = 1; i < b.console->Ecritures.size(); ++i)
        EXPECT_NE(b.console->Ecritures[i - 1], b.console->Ecritures[i]) << "no block written twice: nothing was rewritten";
    // Progress reaches 606 through the steps, before the final step sets it.
    ASSERT_GE(b.vue.positions.size(), 2u);
    // The last recorded position comes from the final step, so the one before it is the one that
    // must have reached the full 606.
    EXPECT_EQ(b.vue.positions[b.vue.positions.size() - 2], 606);
    EXPECT_EQ(b.vue.maximum, 606);
    // The new name is logged padded with spaces to 24 characters, the width NomProgramme keeps for
    // every name.
    EXPECT_TRUE(b.vue.ContientDansLOrdre(
        {"Recherche de la connexion.", "Appareil connecté", "Vérification du type d'appareil.",
         "Vous avez bien connecté un appareil Zentora.", "Demande du numéro de série",
         "Le numéro de série est : 0400000001.",
         "Lecture des noms des programmes déjà mémorisés de l'appareil Zentora", "       CHOIX DE LA MEMOIRE PROGRAMME",
         "Vous venez de choisir la case mémoire. 2", " - L'ancien programme avait pour nom Ancien.",
         " - Le nouveau programme aura pour nom Feu du port             .", "Transmission réussie"}));
    // The slot list comes from the names read before the upload, so slot 2 still shows Ancien and
    // the empty slots show a blank name.
    EXPECT_EQ(b.vue.elements[IdControle::RadioGroupChoixMemProg],
              (std::vector<std::string>{"n°0 :  ", "n°1 :  ", "n°2 : Ancien", "n°3 :  "}));
    ASSERT_EQ(b.vue.boites.affiches.size(), 1u);
    EXPECT_EQ(b.vue.boites.affiches[0].texte, "La programmation de l'appareil Zentora a réussi.");
    // Success shows exactly one box, with only a Yes button, one default sound, and the port
    // closed afterwards.
    EXPECT_EQ(b.vue.boites.affiches[0].boutons, Boutons::Oui);
    EXPECT_EQ(b.vue.sons, std::vector<Son>{Son::Defaut});
    EXPECT_FALSE(b.console->ouvert);
    // Back in step 0, waiting; the same dialog uploads again into another slot.
    EXPECT_EQ(b.dialogue->EtatTransfert(), 0);
    // The view is active again and the button reads Connecter, so the same dialog object can start
    // another run without being rebuilt.
    EXPECT_TRUE(b.vue.active);
    EXPECT_EQ(b.vue.controles[IdControle::ButtonConnection].Texte, "&Connecter");
    EXPECT_FALSE(b.vue.controles[IdControle::ProgressionBar].Visible);
    // The name carries a single-byte è, passed as is; the log and list compare it byte for byte.
    b.dialogue->SetNomProgramme("Deuxi\xE8me");
    b.Envoie(0);
    EXPECT_TRUE(b.dialogue->DerniereFin()->Reussi);
    b.VerifieEmplacement(0, "Deuxi\xE8me");
    // The second run reads the slot names again, so slot 2 now lists the first upload's padded
    // name.
    EXPECT_EQ(b.vue.elements[IdControle::RadioGroupChoixMemProg][2], "n°2 : Feu du port             ");
}

// A Banc built in English shows English control texts from the start; SetLangue rewrites them at
// once, without a new run.
TEST(Transfert, LogLinesAndControlsFollowTheLanguage)
{
    Banc b(Anglais);
    EXPECT_EQ(b.vue.controles[IdControle::Fenetre].Texte, "Zentora Unit programming");
    EXPECT_EQ(b.vue.controles[IdControle::ButtonQuitter].Texte, "&Quit");
    EXPECT_EQ(b.vue.controles[IdControle::EditStatus].Aide, "Transfer status ");
    b.JusquAuChoix();
    EXPECT_TRUE(b.vue.ContientDansLOrdre(
        {"Connect the Zentora unit to the PC by USB port.", "Switch on the Zentora unit with button On.",
         "Click on \"connect\" to start the transfert.", "Searching connection.", "Device connected",
         "Checking of the unit.", "You have connected the Zentora unit.", "Request of the Serial number ",
         "Serial number is : 0400000001.", "Reading of the names already in memory in the Zentora unit",
         " \t   CHOICE OF THE MEMORY PROGRAM", "Choose the location of the memory program.",
         "When the choice is donne, valid to start the transfer."}));
    // At the slot choice Connect turns into Valid and the radio group appears, while the view as a
    // whole is made inactive.
    EXPECT_EQ(b.vue.controles[IdControle::ButtonConnection].Texte, "&Valid");
    EXPECT_TRUE(b.vue.controles[IdControle::RadioGroupChoixMemProg].Visible);
    EXPECT_FALSE(b.vue.active);
    // The language changed back: texts again, in French.
    b.dialogue->SetLangue(Francais);
    // Only the window title is checked after the switch back; it stands for the other control
    // texts.
    EXPECT_EQ(b.vue.controles[IdControle::Fenetre].Texte, "Programmation de l'appareil Zentora");
}

// Validating with no slot chosen keeps step 9 and the choice open, shows an error box and sound,
// and writes nothing; a slot chosen afterwards uploads normally.
TEST(Transfert, ValidatingWithoutASlotKeepsTheChoice)
{
    Banc b;
    b.JusquAuChoix();
    // No ChoisitEmplacement was called before this click, so validation finds no slot.
    b.dialogue->ButtonConnectionClick();
    EXPECT_EQ(b.dialogue->EtatTransfert(), 9);
    EXPECT_TRUE(b.dialogue->ChoixEmplacementEnCours());
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"ATTENTION!!! Vous n'avez pas choisi de mémoire programme.",
                                          "Pour pouvoir programmer vous devez choisir un emplacement mémoire."}));
    ASSERT_EQ(b.vue.boites.affiches.size(), 1u);
    EXPECT_EQ(b.vue.boites.affiches[0].genre, GenreMessage::Erreur);
    EXPECT_EQ(b.vue.boites.affiches[0].texte, "Vous n'avez pas selectionné d'emplacement mémoire.\n\r Selectionnez un "
                                              "emplacement mémoire pour continuer.");
    EXPECT_EQ(b.vue.sons, std::vector<Son>{Son::Erreur});
    // An empty Ecritures proves the refusal comes before the upload's first block write.
    EXPECT_TRUE(b.console->Ecritures.empty());
    // The choice still works afterwards.
    b.dialogue->ChoisitEmplacement(1);
    // Choosing slot 1 and clicking again from the same step 9 is enough; the earlier refusal left
    // nothing to reset.
    b.dialogue->ButtonConnectionClick();
    b.Tourne();
    EXPECT_TRUE(b.dialogue->DerniereFin()->Reussi);
}

// Markers 3, 4, 0 and 0xFF on slots 0 to 3: only slot 0, with marker 3, is listed by name; the
// three others show a blank name despite the names stored.
TEST(Transfert, SlotsWhoseMarkerIsNotOneToThreeAreListedBlank)
{
    Banc c;
    c.console->SetEmplacement(0, 3, "Trois");
    c.console->SetEmplacement(1, 4, "Quatre");
    c.console->SetEmplacement(2, 0, "Zero");
    c.console->SetEmplacement(3, 0xFF, "Vierge");
    c.JusquAuChoix();
    EXPECT_EQ(c.vue.elements[IdControle::RadioGroupChoixMemProg],
              (std::vector<std::string>{"n°0 : Trois", "n°1 :  ", "n°2 :  ", "n°3 :  "}));
}

// A question never waits inside a tick: the tick that asks ends with the
// question pending and the timer off; nothing runs until the answer comes.
TEST(Transfert, TheSerialQuestionIsPendingBetweenTicks)
{
    // A stored serial of 0 differs from the console's 0400000001, which raises the Yes/No question
    // at step 3.
    Banc b;
    b.dialogue->SetNumSerieEnregistre(0);
    b.dialogue->ButtonConnectionClick();
    // The 50-tick bound only guards the test; the loop ends as soon as the tick that asks turns
    // the timer off.
    for (int n = 0; n < 50 && b.dialogue->MinuterieActive(); ++n)
        b.dialogue->Tick();
    ASSERT_TRUE(b.dialogue->QuestionEnAttente());
    EXPECT_EQ(b.dialogue->EtatTransfert(), 3);
    EXPECT_FALSE(b.dialogue->MinuterieActive());
    // The question is held by the dialog and not shown through the view's boxes, so whoever drives
    // the dialog decides how to ask it.
    EXPECT_TRUE(b.vue.boites.affiches.empty()) << "the view was not asked";
    EXPECT_EQ(b.dialogue->QuestionEnAttente()->LesBoutons, Boutons::OuiNon);
    const std::size_t lignes = b.vue.lignes.size();
    // A tick while the question waits must run no step: the log line count stays the same.
    b.dialogue->Tick();
    EXPECT_EQ(b.vue.lignes.size(), lignes) << "no step while the question waits";
    // Yes clears the question, restarts the timer and moves to step 4.
    b.dialogue->Repond(Reponse::Oui);
    EXPECT_FALSE(b.dialogue->QuestionEnAttente());
    EXPECT_TRUE(b.dialogue->MinuterieActive());
    EXPECT_EQ(b.dialogue->EtatTransfert(), 4);
    // With no question pending, an answer is ignored and the step stays at 4.
    b.dialogue->Repond(Reponse::Non); // no question: nothing
    EXPECT_EQ(b.dialogue->EtatTransfert(), 4);
    // Quitting while a question waits drops it and lets the console go.
    Banc c;
    c.dialogue->SetNumSerieEnregistre(0);
    c.dialogue->ButtonConnectionClick();
    for (int n = 0; n < 50 && c.dialogue->MinuterieActive(); ++n)
        c.dialogue->Tick();
    ASSERT_TRUE(c.dialogue->QuestionEnAttente());
    // Arret with the question pending drops it, stops the timer and closes the port, still without
    // any box.
    c.dialogue->Arret();
    EXPECT_FALSE(c.dialogue->QuestionEnAttente());
    EXPECT_FALSE(c.dialogue->MinuterieActive());
    EXPECT_FALSE(c.console->ouvert);
    EXPECT_TRUE(c.vue.boites.affiches.empty());
}

// The serial number question: Yes goes on, No ends with error 9 and only the status line.
TEST(Transfert, SerialNumberQuestion)
{
    // For each answer the recorded view answers the box itself: Yes reaches the slot choice, No
    // ends the run with code 9 at step 3.
    for (const bool oui : {true, false}) {
        SCOPED_TRACE(oui);
        Banc b;
        b.dialogue->SetNumSerieEnregistre(0);
        // boites.reponses is what the recorded view answers when JusquAuChoix shows the question
        // as a box.
        b.vue.boites.reponses = {oui ? Reponse::Oui : Reponse::Non};
        b.JusquAuChoix();
        ASSERT_GE(b.vue.boites.affiches.size(), 1u);
        EXPECT_EQ(b.vue.boites.affiches[0].genre, GenreMessage::Avertissement);
        EXPECT_EQ(b.vue.boites.affiches[0].boutons, Boutons::OuiNon);
        EXPECT_EQ(b.vue.boites.affiches[0].texte,
                  "Le numéro de série (0400000001) de votre appareil Zentora  n'est pasle numéro de série enregistré "
                  "(0000000000)\n\n\rVoulez vous programmer malgré tout votre appareil Zentora ?");
        if (oui) {
            EXPECT_EQ(b.dialogue->EtatTransfert(), 9);
            continue;
        }
        // Only the question's own box was shown: error 9 adds no box, only status lines and the
        // error sound.
        EXPECT_EQ(b.vue.boites.affiches.size(), 1u); // no message for this error
        EXPECT_EQ(b.dialogue->EtatTransfert(), 0);
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_EQ(b.dialogue->DerniereFin()->Code, 9u);
        EXPECT_EQ(b.dialogue->DerniereFin()->Etape, 3);
        // After the abandon line, four blank lines and the first connection hint show the log
        // reset for a new run.
        EXPECT_TRUE(b.vue.ContientDansLOrdre({"Programmation abandonnée! Mauvais numéro de série.", " ", " ", " ",
                                              " ", "Connectez l'appareil Zentora au PC par le port USB."}));
        EXPECT_EQ(b.vue.sons, std::vector<Son>{Son::Erreur});
        EXPECT_FALSE(b.console->ouvert);
    }
}

// Read-backs: four failures in a row are rewritten, the fifth gives the E²PROM error.
TEST(Transfert, ReadBackFailures)
{
    // secours is how many backup-channel read-backs in a row are faked wrong; entrees maps an
    // entry index to how many of its read-backs are faked wrong.
    struct Cas {
        const char* nom;
        int secours;
        std::map<int, int> entrees;
        bool reussi;
    };
    // Four wrong read-backs are each rewritten and the upload succeeds; a fifth ends with code 10
    // at step 12 for the backup channels or at step 14 for a page.
    const Cas cas[] = {
        {"backup channels four times", 4, {}, true},
        {"backup channels five times", 5, {}, false},
        {"one page four times", 0, {{200, 4}}, true},
        {"one page five times", 0, {{200, 5}}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        ExempleTravaille(b.programme);
        b.console->SetEmplacement(1, 2, "Avant");
        b.JusquAuChoix();
        // The faults are armed only once the choice is reached, so they act on the upload's
        // read-backs and not on the connection.
        b.console->RelecturesSecoursFaussees = c.secours;
        b.console->EntreesFaussees = c.entrees;
        b.dialogue->ChoisitEmplacement(1);
        b.dialogue->ButtonConnectionClick();
        b.Tourne();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_EQ(b.dialogue->DerniereFin()->Reussi, c.reussi);
        if (c.reussi) {
            b.VerifieEmplacement(1, "Feu du port");
            continue;
        }
        EXPECT_EQ(b.dialogue->DerniereFin()->Code, 10u);
        // Step 12 is where a backup-channel failure is reported and step 14 where a page failure
        // is; secours being non-zero selects the first.
        EXPECT_EQ(b.dialogue->DerniereFin()->Etape, c.secours ? 12 : 14);
        EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::RelectureEchouee);
        EXPECT_EQ(b.dialogue->DerniereFin()->Emplacement, EtatEmplacement::Vide);
        // The box joins the E²PROM error, a separator and the slot line, which says slot 1 is
        // empty because the clearing had already landed.
        EXPECT_EQ(b.vue.boites.Dernier(), "Une erreur d'écriture en EEPROM est survenue.\n\n\r Vous pouvez essayer de "
                                          "recommencer un autre transfert.\n\r\n\n\rL'emplacement mémoire n° 1 est "
                                          "maintenant vide : recommencez le transfert du programme.");
        EXPECT_TRUE(b.vue.ContientDansLOrdre({"Erreur d'écriture en E²PROM", "L'emplacement mémoire n° 1 est maintenant "
                                                                              "vide : recommencez le transfert du programme."}));
        // The marker cleared by the first write stays 0, since the final marker is only written
        // after every block has been read back correctly.
        EXPECT_EQ(b.console->Programme[b.Base(1)], 0) << "cleared first, never marked after a failure";
        EXPECT_EQ(b.dialogue->EtatTransfert(), 0);
    }
}

// One wrong read-back of entry 40 makes the dialog rewrite from entry 40 rather than from its
// page's start, then go on with the next page.
TEST(Transfert, APageDifferenceIsRewrittenFromTheEntryReturned)
{
    Banc b;
    ExempleTravaille(b.programme);
    b.JusquAuChoix();
    b.console->EntreesFaussees = {{40, 1}};
    b.dialogue->ChoisitEmplacement(0);
    b.dialogue->ButtonConnectionClick();
    b.Tourne();
    ASSERT_TRUE(b.dialogue->DerniereFin()->Reussi);
    // Entry 40 sits in the page of entries 23..54 of slot 0: that page is
    // written from 23, then again from 40, then the next page from 55.
    const auto adresse = [&](int entree) { return static_cast<std::uint16_t>(b.Base(0) + 36 + 4 * entree); };
    const auto& e = b.console->Ecritures;
    // The first write at entry 23 starts the page; the two writes after it must be the rewrite
    // from 40 and the next page from 55.
    const auto i = std::find(e.begin(), e.end(), adresse(23));
    ASSERT_NE(i, e.end());
    ASSERT_LT(i + 2, e.end());
    EXPECT_EQ(*(i + 1), adresse(40));
    EXPECT_EQ(*(i + 2), adresse(55));
    b.VerifieEmplacement(0, "Feu du port");
}

// Ends that stop an upload: the error, the step, and nothing marked programmed:
// the slot as it was before the upload wrote, empty after.
TEST(Transfert, FaultsEndWithTheirErrorAndThePortClosed)
{
    // avantChoix arms the fault before the run reaches the slot choice; otherwise it is armed at
    // step 9, just before slot 3 is validated.
    struct Cas {
        const char* nom;
        void (*prepare)(ConsoleFactice&);
        bool avantChoix;
        std::uint32_t code;
        int etape;
        const char* message;
    };
    // The wrong type fails the device check with code 7 at step 2; the early hang-up cuts the name
    // reading with code 8 at step 7; the later one cuts the shots with code 8 at step 13, after
    // the clearing.
    const Cas cas[] = {
        {"wrong type", [](ConsoleFactice& c) { c.Type = "Q31"; }, true, 7, 2,
         "Le type d'appareil ne correspond pas à un appareil Zentora.\n\n\rL'appareil n'est pas un appareil Zentora!"},
        {"hang-up while reading the names", [](ConsoleFactice& c) { c.RaccrocheApres = 60; }, true, 8, 7,
         "Une erreur de transmission est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert."},
        {"hang-up in the middle of the shots", [](ConsoleFactice& c) { c.RaccrocheApres = 3000; }, false, 8, 13,
         "Une erreur de transmission est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.\n\n\r"
         "L'emplacement mémoire n° 3 est maintenant vide : recommencez le transfert du programme."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        ExempleTravaille(b.programme);
        b.console->SetEmplacement(3, 1, "Garde");
        if (c.avantChoix)
            c.prepare(*b.console);
        b.JusquAuChoix();
        if (!c.avantChoix) {
            ASSERT_EQ(b.dialogue->EtatTransfert(), 9);
            b.console->Recus = 0;
            c.prepare(*b.console);
            b.dialogue->ChoisitEmplacement(3);
            b.dialogue->ButtonConnectionClick();
            b.Tourne();
        }
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_FALSE(b.dialogue->DerniereFin()->Reussi);
        EXPECT_EQ(b.dialogue->DerniereFin()->Code, c.code);
        EXPECT_EQ(b.dialogue->DerniereFin()->Etape, c.etape);
        EXPECT_EQ(b.vue.boites.Dernier(), c.message);
        // A fault before the choice leaves marker 1 in place; one after the clearing leaves marker
        // 0 and a slot reported as empty.
        EXPECT_EQ(b.console->Programme[b.Base(3)], c.avantChoix ? 1 : 0);
        EXPECT_EQ(b.dialogue->DerniereFin()->Emplacement, c.avantChoix ? EtatEmplacement::Inchange : EtatEmplacement::Vide);
        // Code 7 is the only case ending as a wrong device; every other case here ends as a
        // transmission error.
        EXPECT_EQ(b.dialogue->DerniereFin()->Issue, c.code == 7 ? IssueAppareil::MauvaisAppareil : IssueAppareil::ErreurTransmission);
        if (c.avantChoix) {
            // Offset 3 is the first byte of the slot's name, so finding 'G' of Garde shows no
            // write reached the slot.
            EXPECT_EQ(b.console->Programme[b.Base(3) + 3], 'G') << "the slot's name untouched";
        }
        EXPECT_FALSE(b.console->ouvert);
        EXPECT_EQ(b.dialogue->EtatTransfert(), 0);
        // Every fault, wherever it struck, leaves the port closed, step 0 and the view active
        // again.
        EXPECT_TRUE(b.vue.active);
    }
}

// What a front end without a window sees between ticks is enough to drive
// a whole upload: the attempts, the question, the slot choice, the end. A
// connection given up ends as no connection, nothing said of the slot.
TEST(Transfert, WhatTheRunWaitsForDrivesItToItsEnd)
{
    using A = AttenteAppareil;
    // A stored serial of 0 forces the serial question, so the Reponse wait appears in the
    // sequence.
    Banc b;
    b.dialogue->SetNumSerieEnregistre(0);
    std::vector<A> vues;
    // note records only changes of Attente, giving the sequence of distinct waits rather than one
    // entry per tick.
    const auto note = [&] {
        if (vues.empty() || vues.back() != b.dialogue->Attente())
            vues.push_back(b.dialogue->Attente());
    };
    b.dialogue->ButtonConnectionClick();
    note();
    // Answers Yes to the question, validates slot 1 at the choice and ticks otherwise, until the
    // run ends or waits for nothing, bounded at 5000 steps.
    for (int n = 0; n < 5000 && b.dialogue->Attente() != A::Fin && b.dialogue->Attente() != A::Rien; ++n) {
        if (b.dialogue->Attente() == A::Reponse)
            b.dialogue->Repond(Reponse::Oui);
        else if (b.dialogue->Attente() == A::Choix)
            b.Valide(1);
        else
            b.dialogue->Tick();
        note();
    }
    // Work follows each wait that the front end satisfies: connection, the question, the slot
    // choice, and finally the end.
    EXPECT_EQ(vues, (std::vector<A>{A::Connexion, A::Travail, A::Reponse, A::Travail, A::Choix, A::Travail, A::Fin}));
    ASSERT_TRUE(b.dialogue->DerniereFin());
    EXPECT_TRUE(b.dialogue->DerniereFin()->Reussi);
    b.VerifieEmplacement(1, "Feu du port");

    Banc c;
    // A silent console keeps the run waiting in Connexion; AbandonneConnexion ends it at once
    // without a further tick.
    c.console->Silencieuse = true;
    c.dialogue->ButtonConnectionClick();
    for (int i = 0; i < 3; ++i)
        c.dialogue->Tick();
    ASSERT_EQ(c.dialogue->Attente(), A::Connexion);
    c.dialogue->AbandonneConnexion();
    EXPECT_EQ(c.dialogue->Attente(), A::Fin);
    ASSERT_TRUE(c.dialogue->DerniereFin());
    const FinAppareil fin = *c.dialogue->DerniereFin();
    EXPECT_FALSE(fin.Reussi);
    EXPECT_EQ(fin.Issue, IssueAppareil::PasDeConnexion);
    EXPECT_EQ(fin.Etape, 1);
    EXPECT_EQ(fin.Code, ErrSilence);
    // ErrSilence is the link's code, not one of the dialog's own, so CodeDuDialogue is false and
    // no slot state is given because nothing was written.
    EXPECT_FALSE(fin.CodeDuDialogue);
    EXPECT_FALSE(fin.Emplacement) << "nothing was written into a slot";
    EXPECT_FALSE(c.dialogue->MinuterieActive());
    EXPECT_FALSE(c.console->ouvert);
}

// An end carries its table's words for scripts: the dialog's own codes
// with their status line, the link's without.
TEST(Transfert, EndsCarryTheirTablesWords)
{
    // duDialogue tells whether the end's code is one of the dialog's own; sens is the status words
    // expected with it.
    struct Cas {
        const char* nom;
        void (*prepare)(ConsoleFactice&);
        Langue langue;
        std::uint32_t code;
        bool duDialogue;
        const char* sens;
    };
    // A refused port ends from the link with no words, so its code is not compared; the two others
    // carry the dialog's codes 7 and 8 with status words in the run's language.
    const Cas cas[] = {
        {"wrong type", [](ConsoleFactice& c) { c.Type = "Q31"; }, Anglais, 7, true, "Wrong unit type"},
        {"hang-up while reading the names", [](ConsoleFactice& c) { c.RaccrocheApres = 60; }, Francais, 8, true,
         "Erreur de transmission"},
        {"the port refused", [](ConsoleFactice& c) { c.OuvertureRefusee = true; }, Francais, 0, false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b(c.langue);
        c.prepare(*b.console);
        b.JusquAuChoix();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        const FinAppareil fin = *b.dialogue->DerniereFin();
        if (c.duDialogue) {
            EXPECT_EQ(fin.Code, c.code);
        }
        // CodeScripts equals Code in every case here, whichever table the code comes from.
        EXPECT_EQ(fin.CodeScripts, fin.Code);
        EXPECT_EQ(fin.CodeDuDialogue, c.duDialogue);
        EXPECT_EQ(fin.Sens, c.sens);
    }
}

TEST(Transfert, ASilentConsoleIsRetriedAndAnUnopenablePortSaysSo)
{
    Banc b;
    b.console->Silencieuse = true;
    b.dialogue->ButtonConnectionClick();
    // The second click finds the button already disabled, so the port is opened only once.
    b.dialogue->ButtonConnectionClick(); // a double click: the button is already disabled
    EXPECT_EQ(b.console->Ouvertures, 1);
    // While attempts are running, the timer interval is 1500 ms instead of the 2000 ms seen before
    // connecting.
    EXPECT_EQ(b.vue.intervalle, 1500);
    EXPECT_FALSE(b.vue.controles[IdControle::ButtonConnection].Actif);
    // Three ticks without an answer keep step 1 with the timer running and no end recorded.
    for (int i = 0; i < 3; ++i)
        b.dialogue->Tick();
    EXPECT_EQ(b.dialogue->EtatTransfert(), 1);
    EXPECT_TRUE(b.dialogue->MinuterieActive());
    EXPECT_FALSE(b.dialogue->DerniereFin());
    // Cancel during the attempts stops the timer, closes the view once and lets the port go.
    b.dialogue->BoutonAnulationClick();
    EXPECT_FALSE(b.dialogue->MinuterieActive());
    EXPECT_EQ(b.vue.fermetures, 1);
    EXPECT_FALSE(b.console->ouvert);

    Banc c;
    // A port that cannot be opened ends the run on the click itself, at step 1, with the port
    // message and no timer.
    c.console->OuvertureRefusee = true;
    c.dialogue->ButtonConnectionClick();
    EXPECT_EQ(c.vue.boites.Dernier(), "Le port série n'est pas valide.");
    EXPECT_FALSE(c.dialogue->MinuterieActive());
    ASSERT_TRUE(c.dialogue->DerniereFin());
    EXPECT_EQ(c.dialogue->DerniereFin()->Etape, 1);
}

// Against a silent console the log names the port tried, counts the
// attempts on one line and, once 10 s have gone by, gives the hint above
// the count, once. Each attempt takes 2.1 s of the fake clock (the 1 s
// purge and one read time-out).
TEST(Transfert, ASilentConsoleShowsTheAttemptsAndAfterTenSecondsTheHint)
{
    // Each language gives the prefixes of the port line and the count line and the whole hint
    // line.
    const struct {
        Langue langue;
        std::string port, compte, conseil;
    } cas[] = {
        {Francais, "Port essayé : ", "Tentatives de connexion : ",
         "Pas de réponse depuis 10 s : vérifiez le câble, le port et que l'appareil est allumé."},
        {Anglais, "Port tried: ", "Connection attempts: ",
         "No answer for 10 s: check the cable, the port and that the device is on."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.langue);
        Banc b(c.langue);
        // The expected label is COM followed by the number the source's registry gives the fake
        // path, then the path in brackets.
        const std::string port = "COM" + std::to_string(b.source.Registre().NumeroDe("/dev/ttyFICTIF0")) +
                                 " (/dev/ttyFICTIF0)";
        b.console->Silencieuse = true;
        b.dialogue->ButtonConnectionClick();
        const std::size_t avant = b.vue.lignes.size();
        // Each tick is one attempt and the count line is replaced in place; at 2.1 s each, four
        // attempts make 8.4 s and the fifth 10.5 s, so from attempt 5 the log holds port, hint and
        // count.
        for (int i = 1; i <= 8; ++i) {
            b.dialogue->Tick();
            EXPECT_EQ(b.vue.lignes.back(), c.compte + std::to_string(i));
            EXPECT_EQ(b.vue.lignes.size(), avant + (i < 5 ? 2 : 3)) << "attempt " << i;
        }
        EXPECT_EQ(b.vue.lignes[avant], c.port + port);
        EXPECT_EQ(std::count(b.vue.lignes.begin(), b.vue.lignes.end(), c.conseil), 1);
        // The hint is inserted above the count line, right after the port line.
        EXPECT_EQ(b.vue.lignes[avant + 1], c.conseil);
        // The console answers again and the run reaches the choice, the count line left at 8.
        b.console->Silencieuse = false;
        b.Tourne();
        EXPECT_EQ(b.dialogue->EtatTransfert(), 9);
        EXPECT_EQ(b.vue.lignes[avant + 2], c.compte + "8");
        // A new run counts from one again.
        b.dialogue->BoutonAnulationClick();
        b.console->Silencieuse = true;
        b.dialogue->FormActivate();
        b.dialogue->ButtonConnectionClick();
        b.dialogue->Tick();
        EXPECT_EQ(b.vue.lignes.back(), c.compte + "1");
    }
}

// Two of the maker's bridges: the port the user picked in the main window
// is the one the dialog connects to; the 2-second searches keep it, and
// two more bridges plugged in at once are named without taking it.
TEST(Transfert, WithTwoBridgesThePortPickedIsTheOneUsed)
{
    // The pick is the bridge listed second, which a search alone never chooses.
    const std::string autre = "/dev/ttyFICTIF0", choisi = "/dev/ttyFICTIF2";
    // Both ports are flagged as the maker's bridges; the pick is the one whose label sorts second.
    Banc b(Francais, ModeEnvoiProgramme, {{autre, true}, {choisi, true}});
    const auto numeroDe = [&b](const std::string& c) { return b.source.Registre().NumeroDe(c); };
    // Checks the label order the pick relies on before going further.
    ASSERT_LT(TConfPort::Libelle(numeroDe(autre), autre), TConfPort::Libelle(numeroDe(choisi), choisi));
    const int numero = numeroDe(choisi);
    b.source.Choisit(choisi); // the main window's port settings
    // The tick after the main window's choice makes it the selector's pick.
    b.dialogue->Tick();
    EXPECT_EQ(b.dialogue->SelecteurPort().GetNumeroPortChoisi(), numero);
    // Two more bridges appear; three more ticks of searching must keep the pick and name the
    // newcomers in the log.
    b.source.ports.push_back({"/dev/ttyFICTIF3", true});
    b.source.ports.push_back({"/dev/ttyFICTIF4", true});
    for (int i = 0; i < 3; ++i)
        b.dialogue->Tick();
    EXPECT_EQ(b.dialogue->SelecteurPort().GetNumeroPortChoisi(), numero);
    const std::string libelle = TConfPort::Libelle(numero, choisi);
    const auto& apparus = b.dialogue->SelecteurPort().PontsApparus();
    // PontsApparus is emptied once the search has logged them.
    EXPECT_TRUE(apparus.empty()) << "named once, at the search that found them";
    // The two new bridges are listed in label order, each with the bridge's maker, followed by the
    // kept pick.
    EXPECT_TRUE(b.vue.ContientDansLOrdre(
        {"Appareils branchés en même temps : " +
         std::min(TConfPort::Libelle(numeroDe("/dev/ttyFICTIF3"), "/dev/ttyFICTIF3"),
                  TConfPort::Libelle(numeroDe("/dev/ttyFICTIF4"), "/dev/ttyFICTIF4")) +
         " : TOVAREX, " +
         std::max(TConfPort::Libelle(numeroDe("/dev/ttyFICTIF3"), "/dev/ttyFICTIF3"),
                  TConfPort::Libelle(numeroDe("/dev/ttyFICTIF4"), "/dev/ttyFICTIF4")) +
         " : TOVAREX. Le port choisi est " + libelle + " : TOVAREX."}));
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonConnection].Actif);
    b.JusquAuChoix();
    EXPECT_EQ(b.dialogue->EtatTransfert(), 9);
    // The console's link was opened on the picked port's number, not on the first bridge found.
    EXPECT_EQ(b.dialogue->Console()->Lien().GetNumeroPort(), numero);
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Recherche de la connexion.", "Port essayé : " + libelle, "Appareil connecté"}));
}

// The bridge pulled out during the attempts: the dead port is let go and
// the attempts go on; plugged back under another path, they follow it.
// Another device's bridge, chosen meanwhile because this one went away, is
// never tried instead.
TEST(Transfert, AttemptsFollowTheBridgePluggedBackUnderAnotherPath)
{
    // pont is the bridge pulled out, autre another device's port left plugged, retour the same
    // bridge back under a new path.
    const std::string pont = "/dev/ttyFICTIF0", autre = "/dev/ttyAUTRE", retour = "/dev/ttyFICTIF7";
    Banc b(Francais, ModeEnvoiProgramme, {{pont, true}, {autre, true}});
    const auto numero = [&b](const std::string& c) { return b.source.Registre().NumeroDe(c); };
    b.source.Choisit(pont);
    b.dialogue->Tick();
    b.console->Silencieuse = true;
    b.dialogue->ButtonConnectionClick();
    b.dialogue->Tick();
    // Pulled out.
    b.console->Raccroche = true;
    b.console->OuvertureRefusee = true;
    b.source.ports = {{autre, true}};
    for (int i = 0; i < 3; ++i)
        b.dialogue->Tick();
    EXPECT_EQ(b.dialogue->EtatTransfert(), 1);
    EXPECT_FALSE(b.console->ouvert);
    // The link keeps the lost port's number: the other device's port is not tried instead.
    EXPECT_EQ(b.dialogue->Console()->Lien().GetNumeroPort(), numero(pont));
    EXPECT_EQ(b.vue.lignes.back(), "Tentatives de connexion : 4");
    const std::string parti = "Le port " + TConfPort::Libelle(numero(pont), pont) +
                              " a disparu : rebranchez l'appareil, les essais continuent.";
    EXPECT_EQ(std::count(b.vue.lignes.begin(), b.vue.lignes.end(), parti), 1);
    // The disappearance line is logged once, after attempt 2, and the attempts continue on a new
    // count line that reaches 4.
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Tentatives de connexion : 2", parti, "Tentatives de connexion : 4"}));
    // Plugged back under another path.
    b.console->Raccroche = b.console->OuvertureRefusee = b.console->Silencieuse = false;
    b.source.ports = {{autre, true}, {retour, true}};
    b.Tourne();
    EXPECT_EQ(b.dialogue->EtatTransfert(), 9);
    // The run reaches the choice on retour's port number, logging the port tried before the
    // connection.
    EXPECT_EQ(b.dialogue->Console()->Lien().GetNumeroPort(), numero(retour));
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Tentatives de connexion : 4",
                                          "Port essayé : " + TConfPort::Libelle(numero(retour), retour),
                                          "Appareil connecté"}));
}

TEST(Transfert, ConnectWaitsForTheMakersBridge)
{
    // Only a port not flagged as the maker's bridge is present: Connect stays disabled and the log
    // holds just the three intro lines.
    Banc c(Francais, ModeEnvoiProgramme, {{"/dev/ttyS0", false}});
    c.dialogue->FormActivate();
    EXPECT_FALSE(c.vue.controles[IdControle::ButtonConnection].Actif);
    EXPECT_EQ(c.vue.lignes.size(), 3u);
    // A bridge showing up on a tick is chosen by default and enables Connect; once it is gone,
    // Connect is disabled again with the no-device line.
    c.source.ports = {{"/dev/ttyS0", false}, {"/dev/ttyFICTIF1", true}};
    c.dialogue->Tick();
    EXPECT_TRUE(c.vue.ContientDansLOrdre({" ", "Un appareil vient d'être connecté.",
                                          "Le port de cet appareil est choisi par défaut."}));
    EXPECT_TRUE(c.vue.controles[IdControle::ButtonConnection].Actif);
    c.source.ports = {{"/dev/ttyS0", false}};
    c.dialogue->Tick();
    EXPECT_EQ(c.vue.lignes.back(), "Il n'y a pas d'appareil Zentora connecté à l'ordinateur.");
    EXPECT_FALSE(c.vue.controles[IdControle::ButtonConnection].Actif);
}

// The search list modes end by closing the dialog, their errors in the log.
TEST(Transfert, SearchListModes)
{
    {
        // A count byte of 0xFF is taken as more than 100 numbers: nothing is read, the local
        // one-number list is kept and the dialog is not closed.
        SCOPED_TRACE("read, a count of 0xFF: not read, the list left as it was");
        Banc b(Francais, ModeLectureListe);
        b.programme.ListeRecherche.AjouteNumSerie(400000007);
        b.console->SetListe(0xFF, {});
        b.JusquAuChoix();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_FALSE(b.dialogue->DerniereFin()->Reussi);
        EXPECT_TRUE(b.vue.ContientDansLOrdre({"Erreur de transmission", "La console annonce plus de 100 numéros de "
                                              "série : sa liste n'a pas été lue, rien n'en est gardé."}));
        ASSERT_EQ(b.programme.ListeRecherche.Nombre(), 1u);
        EXPECT_EQ(b.programme.ListeRecherche.GetNumSerie(0), 400000007u);
        EXPECT_EQ(b.vue.fermetures, 0);
    }
    {
        SCOPED_TRACE("read, 70 numbers in two chunks; then an empty list");
        std::vector<std::uint32_t> numeros;
        for (std::uint32_t i = 0; i < 70; ++i)
            numeros.push_back(400000100 + i);
        // 70 numbers are read in two chunks, the first of 63 as the hang-up case below relies on;
        // the last one read must be 400000169.
        Banc b(Anglais, ModeLectureListe);
        b.console->SetListe(70, numeros);
        b.JusquAuChoix();
        ASSERT_TRUE(b.dialogue->DerniereFin()->Reussi);
        ASSERT_EQ(b.programme.ListeRecherche.Nombre(), 70u);
        EXPECT_EQ(b.programme.ListeRecherche.GetNumSerie(69), 400000169u);
        EXPECT_TRUE(b.vue.ContientDansLOrdre(
            {"You are currently retrieving the research list of the satellites of Zentora",
             "The download of the checklist of the Zentora satellites has successfull.", "Transfer successfully",
             " Le transfert est reussi "}));
        Banc c(Francais, ModeLectureListe);
        // With no list set on the console, the read still succeeds and leaves the local list
        // empty.
        c.JusquAuChoix();
        ASSERT_TRUE(c.dialogue->DerniereFin());
        EXPECT_TRUE(c.dialogue->DerniereFin()->Reussi);
        EXPECT_EQ(c.programme.ListeRecherche.Nombre(), 0u);
    }
    {
        // Writing an empty list ends with code 8 as a list left empty, logged without any box, and
        // the dialog stays open.
        SCOPED_TRACE("write an empty list: error 8 in the log, no box; the count was zeroed");
        Banc b(Francais, ModeEcritureListe);
        b.JusquAuChoix();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_EQ(b.dialogue->DerniereFin()->Code, 8u);
        EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::ListeLaisseeVide);
        EXPECT_TRUE(b.vue.boites.affiches.empty());
        EXPECT_TRUE(b.vue.ContientDansLOrdre(
            {"Erreur de transmission", " ",
             "La liste de recherche de la console est maintenant vide : écrivez-la à nouveau.",
             " ", " ", " ", " ", "Connectez l'appareil Zentora au PC par le port USB."}));
        // 0x2804 is the byte these tests read as the console's list count.
        EXPECT_EQ(b.console->Programme[0x2804], 0);
        EXPECT_EQ(b.vue.fermetures, 0);
    }
    {
        SCOPED_TRACE("write three numbers");
        Banc b(Francais, ModeEcritureListe);
        for (std::uint32_t n : {400000011u, 400000012u, 400000013u})
            ASSERT_EQ(b.programme.ListeRecherche.AjouteNumSerie(n), 0u);
        b.JusquAuChoix();
        ASSERT_TRUE(b.dialogue->DerniereFin()->Reussi);
        // The numbers follow the count from 0x2805, 4 bytes each, low byte first: the third starts
        // at 0x2805+8 and must read 400000013.
        EXPECT_EQ(b.console->Programme[0x2804], 3);
        EXPECT_EQ(b.console->Programme[0x2805 + 8] | b.console->Programme[0x2806 + 8] << 8 |
                      b.console->Programme[0x2807 + 8] << 16 | b.console->Programme[0x2808 + 8] << 24,
                  400000013);
        EXPECT_TRUE(b.vue.ContientDansLOrdre({" Vous êtes en train d'écrire la nouvelle liste de recherche des "
                                              "satellites dans votre Zentora.",
                                              " L'écriture de la nouvelle liste de recherche des satellites dans "
                                              "votre Zentora a réussi.",
                                              " Le transfert est reussi "}));
    }
}

// A read cut halfway, or one that drops numbers, is never taken for the
// console's whole list.
TEST(Transfert, SearchListReadsThatDoNotGiveTheWholeList)
{
    std::vector<std::uint32_t> numeros;
    for (std::uint32_t i = 0; i < 70; ++i)
        numeros.push_back(400000100 + i);
    {
        SCOPED_TRACE("a hang-up in the second chunk");
        Banc b(Francais, ModeLectureListe);
        b.programme.ListeRecherche.AjouteNumSerie(400000007);
        b.console->SetListe(70, numeros);
        // The read is cut at the third block, so a partial list of 63 numbers never replaces the
        // local one.
        b.console->RaccrocheAuBloc = 3; // the count, the first 63, then the cut
        b.JusquAuChoix();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_FALSE(b.dialogue->DerniereFin()->Reussi);
        EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::ErreurTransmission);
        EXPECT_TRUE(b.vue.ContientDansLOrdre(
            {"Erreur de transmission", "La liste de la console n'a pas été lue entièrement : rien n'en est gardé."}));
        // The local list keeps its single earlier number: a cut read keeps nothing.
        ASSERT_EQ(b.programme.ListeRecherche.Nombre(), 1u);
        EXPECT_EQ(b.programme.ListeRecherche.GetNumSerie(0), 400000007u);
    }
    {
        SCOPED_TRACE("Cancel between the two chunks");
        Banc b(Francais, ModeLectureListe);
        b.programme.ListeRecherche.AjouteNumSerie(400000007);
        b.console->SetListe(70, numeros);
        b.dialogue->ButtonConnectionClick();
        // Step 18 comes before the chunks; one more tick reads the first 63, then Cancel arrives
        // between chunks.
        while (b.dialogue->EtatTransfert() != 18)
            b.dialogue->Tick();
        b.dialogue->Tick(); // the first 63
        b.dialogue->BoutonAnulationClick();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::Annule);
        ASSERT_EQ(b.programme.ListeRecherche.Nombre(), 1u);
        // Even with 63 numbers already read, Cancel keeps the earlier local list whole.
        EXPECT_EQ(b.programme.ListeRecherche.GetNumSerie(0), 400000007u);
    }
    {
        SCOPED_TRACE("numbers out of range and repeated: how many, and not the whole list");
        Banc b(Anglais, ModeLectureListe);
        // 500000000 and 999999999 are out of the accepted ranges and the second 400000001 repeats:
        // 3 left out, 2 kept, and the run succeeds with a warning box and log line.
        b.console->SetListe(5, {400000001, 500000000, 400000001, 400000002, 999999999});
        b.JusquAuChoix();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_TRUE(b.dialogue->DerniereFin()->Reussi);
        ASSERT_EQ(b.programme.ListeRecherche.Nombre(), 2u);
        EXPECT_EQ(b.programme.ListeRecherche.GetNumSerie(1), 400000002u);
        const std::string ecartes = "3 number(s) of the console's list were left out (out of the accepted ranges or "
                                    "repeated): the list shown is not the console's whole list.";
        EXPECT_EQ(b.vue.boites.Dernier(), ecartes);
        EXPECT_TRUE(b.vue.ContientDansLOrdre({ecartes, " Le transfert est reussi "}));
    }
}

// The stop that asks nothing (the application quitting, a signal in a verb)
// turns the timer off first: in the middle of a list write it still says
// that the console's list is left empty.
TEST(Transfert, TheStopThatAsksNothingSaysTheListIsLeftEmpty)
{
    // 70 numbers make a write long enough for step 21 to be reached in the middle of it.
    Banc b(Francais, ModeEcritureListe);
    for (std::uint32_t i = 0; i < 70; ++i)
        b.programme.ListeRecherche.AjouteNumSerie(400000100 + i);
    b.dialogue->ButtonConnectionClick();
    for (int n = 0; n < 100 && b.dialogue->EtatTransfert() != 21; ++n)
        b.dialogue->Tick();
    ASSERT_EQ(b.dialogue->EtatTransfert(), 21);
    // Arret asks no question, yet still ends as a list left empty, logs that line and closes the
    // port.
    b.dialogue->Arret();
    ASSERT_TRUE(b.dialogue->DerniereFin());
    EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::ListeLaisseeVide);
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"La liste de recherche de la console est maintenant vide : écrivez-la à nouveau."}));
    EXPECT_FALSE(b.console->ouvert);
}

// From the count zeroed to the count written last, a cut or a stop says the
// console's list is empty (or, at the count's own write, may be).
TEST(Transfert, SearchListWriteCutOrStopped)
{
    struct Cas {
        const char* nom;
        // compte is the count byte expected after the cut: the old 9 if the zeroing never landed,
        // otherwise 0.
        int bloc; // the block command the line goes at: 1 the zeroing, 2..4 the numbers, 5 the count
        const char* ligne;
        int compte; // what the console's count then holds
    };
    // A cut at the zeroing or at the count's own write leaves the count unsure, hence the perhaps
    // line; a cut among the numbers follows the landed zeroing, so the list is surely empty.
    const Cas cas[] = {
        {"at the zeroing", 1, "La liste de recherche de la console est peut-être vide maintenant : écrivez-la à nouveau.", 9},
        {"in the numbers", 3, "La liste de recherche de la console est maintenant vide : écrivez-la à nouveau.", 0},
        {"at the count", 5, "La liste de recherche de la console est peut-être vide maintenant : écrivez-la à nouveau.", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b(Francais, ModeEcritureListe);
        for (std::uint32_t i = 0; i < 70; ++i)
            b.programme.ListeRecherche.AjouteNumSerie(400000100 + i);
        b.dialogue->ButtonConnectionClick();
        // The old count of 9 is set after Connect, so a cut before the zeroing lands leaves it
        // visible.
        b.console->SetListe(9, {});
        b.console->RaccrocheAuBloc = c.bloc;
        b.Tourne();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_FALSE(b.dialogue->DerniereFin()->Reussi);
        EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::ListeLaisseeVide);
        EXPECT_TRUE(b.vue.ContientDansLOrdre({"Erreur de transmission", c.ligne}));
        EXPECT_EQ(b.console->Programme[0x2804], c.compte);
    }
    // Cancel and the window's close in the middle of the numbers both stop the timer and report
    // the list left empty, the count already zeroed.
    for (const bool annule : {true, false}) {
        SCOPED_TRACE(annule ? "Cancel in the numbers" : "window closed in the numbers");
        Banc b(Anglais, ModeEcritureListe);
        for (std::uint32_t i = 0; i < 70; ++i)
            b.programme.ListeRecherche.AjouteNumSerie(400000100 + i);
        b.dialogue->ButtonConnectionClick();
        while (b.dialogue->EtatTransfert() != 21)
            b.dialogue->Tick();
        // One tick after step 21 is reached puts the run among the numbers before the stop.
        b.dialogue->Tick();
        annule ? b.dialogue->BoutonAnulationClick() : b.dialogue->FormClose();
        ASSERT_TRUE(b.dialogue->DerniereFin());
        EXPECT_EQ(b.dialogue->DerniereFin()->Issue, IssueAppareil::ListeLaisseeVide);
        EXPECT_TRUE(b.vue.ContientDansLOrdre({"The console's search list is now empty: write it again."}));
        EXPECT_EQ(b.console->Programme[0x2804], 0);
        EXPECT_FALSE(b.dialogue->MinuterieActive());
    }
}

TEST(Transfert, ProgramNameAndSerialNumberField)
{
    Banc b;
    // An empty name becomes 24 spaces; a longer one keeps only its first 24 characters.
    b.dialogue->SetNomProgramme("");
    EXPECT_EQ(b.dialogue->NomProgramme(), std::string(24, ' '));
    b.dialogue->SetNomProgramme("Un nom bien plus long que vingt-quatre");
    EXPECT_EQ(b.dialogue->NomProgramme(), "Un nom bien plus long qu");
    // Surrounding spaces are dropped; empty, non-digit, negative or too large text gives 0, and
    // 99999999999 is beyond the 32-bit range of the result.
    const std::pair<const char*, std::uint32_t> numeros[] = {
        {"", 0}, {"123", 123}, {" 400000001 ", 400000001}, {"12a", 0}, {"-5", 0}, {"99999999999", 0}};
    for (const auto& [texte, valeur] : numeros)
        EXPECT_EQ(TDlgTransferProg::NumSerieDeTexte(texte), valeur) << texte;
    // A mode the dialog does not know leaves it in ModeAucun.
    b.dialogue->SetModeTransfert(7);
    EXPECT_EQ(b.dialogue->GetModeTransfert(), ModeAucun);
}

} // namespace
