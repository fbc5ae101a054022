// An upload cut short: what the console's slot holds, what the run's end
// says (outcome and slot state), and what the user reads, in both languages.
#include "support/BancTransfert.h"
#include "support/Programmes.h"

#include <gtest/gtest.h>

namespace {

using namespace Zent;
using namespace ZentTest;

const TexteBilingue Vide{"L'emplacement mémoire n° 3 est maintenant vide : recommencez le transfert du programme.",
                         "slot n° 3 is now empty: upload the show again"};
const TexteBilingue VideOuInchange{
    "L'emplacement mémoire n° 3 est maintenant vide ou inchangé : recommencez le transfert du programme.",
    "slot n° 3 is now empty or unchanged: upload the show again"};
const TexteBilingue ProgrammeOuVide{
    "L'emplacement mémoire n° 3 est maintenant programmé ou vide : recommencez le transfert du programme.",
    "slot n° 3 is now programmed or empty: upload the show again"};
const TexteBilingue Inchange{"L'emplacement mémoire n° 3 n'a pas changé.", "slot n° 3 is unchanged"};
const TexteBilingue Nouveau{"L'emplacement mémoire n° 3 contient le nouveau programme.", "slot n° 3 holds the new show"};
const TexteBilingue Aucune{"", ""};
const TexteBilingue Transmission{
    "Une erreur de transmission est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.",
    "A error transfer  occured.\n\n\r Try again another transfer"};

// Slot 3 holds a program; the test's console faults strike once it is chosen.
void Prepare(Banc& b)
{
    ExempleTravaille(b.programme);
    b.console->SetEmplacement(3, 1, "Garde");
    b.JusquAuChoix();
    ASSERT_EQ(b.dialogue->EtatTransfert(), 9);
}

// Block writes of an upload: 1 the clearing, 2 the name, 3 the backup
// channels, 4 to 23 the pages, 24 the final marker.
TEST(TransfertCoupe, EachFailedWriteEndsWithWhatTheSlotHolds)
{
    struct Cas {
        const char* nom;
        void (*faute)(ConsoleFactice&);
        int etape;
        EtatEmplacement etat;
        std::uint8_t marque; // the console's marker afterwards
        TexteBilingue ligne;
    };
    const Cas cas[] = {
        {"clearing refused, the line works: read again", [](ConsoleFactice& c) { c.EcritureRefusee = 1; }, 23,
         EtatEmplacement::Inchange, 1, Inchange},
        {"line gone before the clearing landed", [](ConsoleFactice& c) { c.EcritureCoupee = 1; }, 23,
         EtatEmplacement::Inconnu, 1, VideOuInchange},
        {"line gone once the clearing landed", [](ConsoleFactice& c) { c.AckCoupe = 1; }, 23, EtatEmplacement::Inconnu,
         0, VideOuInchange},
        {"name refused", [](ConsoleFactice& c) { c.EcritureRefusee = 2; }, 10, EtatEmplacement::Vide, 0, Vide},
        {"line gone in the backup channels", [](ConsoleFactice& c) { c.EcritureCoupee = 3; }, 11,
         EtatEmplacement::Vide, 0, Vide},
        {"line gone in a page", [](ConsoleFactice& c) { c.EcritureCoupee = 12; }, 13, EtatEmplacement::Vide, 0, Vide},
        {"final marker refused, the line works: read again", [](ConsoleFactice& c) { c.EcritureRefusee = 24; }, 15,
         EtatEmplacement::Vide, 0, Vide},
        {"final marker landed, its acknowledgement wrong: read again", [](ConsoleFactice& c) { c.AckFaux = 24; }, 15,
         EtatEmplacement::Programme, 1, Nouveau},
        {"line gone before the final marker landed", [](ConsoleFactice& c) { c.EcritureCoupee = 24; }, 15,
         EtatEmplacement::Inconnu, 0, ProgrammeOuVide},
        {"line gone once the final marker landed", [](ConsoleFactice& c) { c.AckCoupe = 24; }, 15,
         EtatEmplacement::Inconnu, 1, ProgrammeOuVide},
    };
    for (const Cas& c : cas) {
        for (const Langue langue : {Francais, Anglais}) {
            SCOPED_TRACE(std::string(c.nom) + (langue == Francais ? " (fr)" : " (en)"));
            Banc b(langue);
            Prepare(b);
            c.faute(*b.console);
            b.Valide(3);
            b.Tourne();
            const auto& fin = b.dialogue->DerniereFin();
            ASSERT_TRUE(fin);
            EXPECT_FALSE(fin->Reussi);
            EXPECT_EQ(fin->Code, 8u);
            EXPECT_EQ(fin->Etape, c.etape);
            EXPECT_EQ(fin->Issue, IssueAppareil::ErreurTransmission);
            EXPECT_EQ(fin->Emplacement, c.etat);
            EXPECT_EQ(b.console->Programme[b.Base(3)], c.marque);
            const std::string ligne = Cp1252VersUtf8(c.ligne.Selon(langue));
            EXPECT_TRUE(b.vue.ContientDansLOrdre({langue == Francais ? "Erreur de transmission" : "Transfer error", ligne}));
            EXPECT_EQ(b.vue.boites.Dernier(), Cp1252VersUtf8(Transmission.Selon(langue)) + "\n\n\r" + ligne);
            EXPECT_TRUE(b.dialogue->QuestionAvantArret().empty()) << "the run is over";
            EXPECT_EQ(b.dialogue->EtatTransfert(), 0);
        }
    }
}

// The cleared marker, the name and the final marker are read back like the
// pages: four differences are rewritten, the fifth in a row gives error 10.
TEST(TransfertCoupe, NameAndMarkersAreReadBack)
{
    struct Cas {
        const char* nom;
        void (*faute)(ConsoleFactice&, int);
        std::uint16_t decalage; // of the block rewritten
        int etape;
        EtatEmplacement etat;
        TexteBilingue ligne;
    };
    const Cas cas[] = {
        {"cleared marker", [](ConsoleFactice& c, int n) { c.RelecturesVidageFaussees = n; }, 0, 24,
         EtatEmplacement::Vide, Vide},
        {"name", [](ConsoleFactice& c, int n) { c.RelecturesNomFaussees = n; }, 3, 25, EtatEmplacement::Vide, Vide},
        // Read once more at the end, the console holds the marker after all.
        {"final marker", [](ConsoleFactice& c, int n) { c.RelecturesMarqueFaussees = n; }, 0, 26,
         EtatEmplacement::Programme, Nouveau},
    };
    for (const Cas& c : cas) {
        for (const int fois : {4, 5}) {
            SCOPED_TRACE(std::string(c.nom) + " x" + std::to_string(fois));
            Banc b;
            Prepare(b);
            c.faute(*b.console, fois);
            b.Valide(3);
            b.Tourne();
            const auto& fin = b.dialogue->DerniereFin();
            ASSERT_TRUE(fin);
            const auto adresse = static_cast<std::uint16_t>(b.Base(3) + c.decalage);
            const auto ecritures = std::count(b.console->Ecritures.begin(), b.console->Ecritures.end(), adresse);
            if (fois == 4) {
                EXPECT_TRUE(fin->Reussi);
                EXPECT_EQ(fin->Emplacement, EtatEmplacement::Programme);
                // The marker's address takes the clearing and the final marker.
                EXPECT_EQ(ecritures, 5 + (c.decalage == 0 ? 1 : 0));
                b.VerifieEmplacement(3, "Feu du port");
                EXPECT_EQ(b.vue.positions[b.vue.positions.size() - 2], 606) << "rewrites do not move the progress";
                continue;
            }
            EXPECT_FALSE(fin->Reussi);
            EXPECT_EQ(fin->Code, 10u);
            EXPECT_EQ(fin->Etape, c.etape);
            EXPECT_EQ(fin->Issue, IssueAppareil::RelectureEchouee);
            EXPECT_EQ(fin->Emplacement, c.etat);
            EXPECT_TRUE(b.vue.ContientDansLOrdre({"Erreur d'écriture en E²PROM", Cp1252VersUtf8(c.ligne.Selon(Francais))}));
            EXPECT_LT(b.vue.positions.back(), 606);
        }
    }
}

// After five read-backs of a marker that disagreed, the marker read once
// more may be as wrong as they were: it is read until two reads agree, so
// a console whose reads of the marker stay wrong a sixth time is not said
// to hold its old show when it was cleared, nor to be empty once marked.
TEST(TransfertCoupe, AfterFailedReadBacksTheMarkerIsReadUntilTwoReadsAgree)
{
    struct Cas {
        const char* nom;
        void (*faute)(ConsoleFactice&, int);
        EtatEmplacement etat;
        std::uint8_t marque; // what the console's slot then holds
    };
    const Cas cas[] = {
        {"cleared marker", [](ConsoleFactice& c, int n) { c.RelecturesVidageFaussees = n; }, EtatEmplacement::Vide, 0},
        {"final marker", [](ConsoleFactice& c, int n) { c.RelecturesMarqueFaussees = n; }, EtatEmplacement::Programme, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc b;
        Prepare(b);
        c.faute(*b.console, 6);
        b.Valide(3);
        b.Tourne();
        const auto& fin = b.dialogue->DerniereFin();
        ASSERT_TRUE(fin);
        EXPECT_EQ(fin->Issue, IssueAppareil::RelectureEchouee);
        EXPECT_EQ(b.console->Programme[b.Base(3)], c.marque);
        EXPECT_EQ(fin->Emplacement, c.etat);
    }
    // Reads that never agree leave the slot unknown.
    Banc b;
    Prepare(b);
    b.console->RelecturesVidageFaussees = 5;
    b.Valide(3);
    for (int n = 0; n < 5000 && b.dialogue->MinuterieActive() && b.dialogue->EtatTransfert() != 24; ++n)
        b.dialogue->Tick();
    b.console->LecturesInstables = 100;
    b.Tourne();
    ASSERT_TRUE(b.dialogue->DerniereFin());
    EXPECT_EQ(b.dialogue->DerniereFin()->Emplacement, EtatEmplacement::Inconnu);
    EXPECT_TRUE(b.vue.ContientDansLOrdre({Cp1252VersUtf8(VideOuInchange.Selon(Francais))}));
}

// Cancel, Quit and the window's close during an upload: the timer stops
// at once and no step runs after; the run ends as cancelled with what the
// slot holds, said in the log (and in a box for the buttons).
TEST(TransfertCoupe, StoppingAnUploadSaysWhatTheSlotHolds)
{
    enum class Arret { Annuler, Quitter, Fermer };
    struct Point {
        const char* nom;
        int etape; // the step due when the user stops
        bool pages; // ... once the pages are well under way
        bool question;
        EtatEmplacement etat;
        std::uint8_t marque;
        TexteBilingue ligne;
    };
    const Point points[] = {
        {"at the slot choice", 9, false, false, EtatEmplacement::Inchange, 1, Aucune},
        {"validated, nothing written yet", 23, false, true, EtatEmplacement::Inchange, 1, Aucune},
        {"cleared, not yet read back", 24, false, true, EtatEmplacement::Vide, 0, Vide},
        {"in the pages", 13, true, true, EtatEmplacement::Vide, 0, Vide},
        {"final marker written, not yet read back", 26, false, true, EtatEmplacement::Programme, 1, Nouveau},
        {"final marker read back", 16, false, false, EtatEmplacement::Programme, 1, Nouveau},
    };
    for (const Point& p : points) {
        for (const Arret arret : {Arret::Annuler, Arret::Quitter, Arret::Fermer}) {
            SCOPED_TRACE(std::string(p.nom) + " / " + std::to_string(static_cast<int>(arret)));
            Banc b;
            Prepare(b);
            if (p.etape != 9) {
                b.Valide(3);
                for (int n = 0; n < 5000 && b.dialogue->MinuterieActive(); ++n) {
                    if (b.dialogue->EtatTransfert() == p.etape && (!p.pages || b.dialogue->PositionProgression() > 300))
                        break;
                    b.dialogue->Tick();
                }
                ASSERT_EQ(b.dialogue->EtatTransfert(), p.etape);
            }
            EXPECT_EQ(!b.dialogue->QuestionAvantArret().empty(), p.question);
            const std::size_t blocs = b.console->Blocs.size();
            const std::size_t boites = b.vue.boites.affiches.size();
            switch (arret) {
            case Arret::Annuler: b.dialogue->BoutonAnulationClick(); break;
            case Arret::Quitter: b.dialogue->ButtonQuitterClick(); break;
            case Arret::Fermer: b.dialogue->FormClose(); break;
            }
            for (int n = 0; n < 5; ++n)
                b.dialogue->Tick();
            EXPECT_FALSE(b.dialogue->MinuterieActive());
            // At most the marker read again; nothing written.
            for (std::size_t i = blocs; i < b.console->Blocs.size(); ++i)
                EXPECT_EQ(b.console->Blocs[i], (std::pair<char, std::uint16_t>{'R', static_cast<std::uint16_t>(b.Base(3))}));
            EXPECT_LE(b.console->Blocs.size(), blocs + 1);
            const auto& fin = b.dialogue->DerniereFin();
            ASSERT_TRUE(fin);
            EXPECT_FALSE(fin->Reussi);
            EXPECT_EQ(fin->Issue, IssueAppareil::Annule);
            EXPECT_EQ(fin->Emplacement, p.etat);
            EXPECT_EQ(b.console->Programme[b.Base(3)], p.marque);
            EXPECT_TRUE(b.dialogue->QuestionAvantArret().empty());
            const std::string ligne = Cp1252VersUtf8(p.ligne.Selon(Francais));
            if (!ligne.empty()) {
                EXPECT_EQ(b.vue.lignes.back(), ligne);
            }
            const bool boite = arret != Arret::Fermer && !ligne.empty();
            ASSERT_EQ(b.vue.boites.affiches.size(), boites + (boite ? 1 : 0));
            if (boite) {
                EXPECT_EQ(b.vue.boites.affiches.back().genre, GenreMessage::Avertissement);
                EXPECT_EQ(b.vue.boites.Dernier(), ligne);
            }
            if (arret == Arret::Quitter) {
                EXPECT_FALSE(b.console->ouvert);
            }
            // The dialog's close after a button changes nothing of the end.
            const FinAppareil avant = *fin;
            b.dialogue->FormClose();
            EXPECT_EQ(b.dialogue->DerniereFin()->Emplacement, avant.Emplacement);
            EXPECT_EQ(b.dialogue->DerniereFin()->Etape, avant.Etape);
        }
    }
}

TEST(TransfertCoupe, TheQuestionBeforeAStopNamesTheSlotInEachLanguage)
{
    const std::pair<Langue, const char*> cas[] = {
        {Francais, "Si vous arrêtez maintenant, l'emplacement mémoire n° 3 restera vide.\n\n\rVoulez-vous vraiment "
                   "arrêter le transfert ?"},
        {Anglais, "If you stop now, slot n° 3 will be left empty.\n\n\r Do you really want to stop the transfer?"},
    };
    for (const auto& [langue, texte] : cas) {
        Banc b(langue);
        Prepare(b);
        EXPECT_EQ(b.dialogue->QuestionAvantArret(), "");
        b.Valide(3);
        for (int n = 0; n < 10; ++n)
            b.dialogue->Tick();
        EXPECT_EQ(Cp1252VersUtf8(b.dialogue->QuestionAvantArret()), texte);
        b.Tourne();
        EXPECT_TRUE(b.dialogue->DerniereFin()->Reussi);
        EXPECT_EQ(b.dialogue->QuestionAvantArret(), "");
    }
}

} // namespace
