/*
 * Checks the satellite channel-table comparison, first as a plain function and then through the
 * verification dialog. CompareSatelite sets the words read from a module against MotAttendu for
 * each output, and words each mismatch in English and French. BancVerification wires
 * TDlgVerifieSatelite to an in-process SateliteFactice through a fake clock and a port map.
 * Compare selects the satellite, clicks Compare and steps Tour until the run ends. The tests then
 * inspect the dialog's ending, result and labels, plus the module's memory and command log,
 * showing that verifying reads and never writes.
 */
#include "support/ConsoleFactice.h"
#include "support/SateliteFactice.h"
#include "support/VueEnregistree.h"

#include "model/texte/Cp1252.h"
#include "ui/core/appareils/ComparaisonSatelite.h"
#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"
#include "ui/core/appareils/TDlgVerifieSatelite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TDlgVerifieSatelite::IdControle;

// Lines are produced in Cp1252; converting them lets the vectors compare with UTF-8 literals.
std::vector<std::string> EnUtf8(const std::vector<std::string>& lignes)
{
    std::vector<std::string> r;
    for (const auto& l : lignes)
        r.push_back(Cp1252VersUtf8(l));
    return r;
}

// Every kind of difference, worded in both languages; the outputs the show
// gives the words it expects are no difference.
TEST(ComparaisonSatelite, EachKindOfDifferenceIsWorded)
{
    // Only outputs 12, 37 and 50 get channels; every other output stays free.
    Sate::CQ31 nord("Nord", 400000123u, Sate::SoixantaineAucune);
    nord.SetVoieSortie(12, 40);
    nord.SetVoieSortie(37, 126);
    nord.SetVoieSortie(50, 599);
    MotsSatelite mots;
    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n)
        mots[n] = MotAttendu(nord, n);
    EXPECT_EQ(mots[50], 599);
    // A free output is expected as 610, while a channel is stored as its own number (599). The
    // cases below read 600 as no channel at all.
    EXPECT_EQ(mots[0], 610);
    EXPECT_TRUE(CompareSatelite(nord, mots).Identique());

    mots[5] = 7;       // a channel where the show has none
    mots[6] = 0xFFFF;  // a word never written
    mots[12] = 610;    // free where the show has channel 40
    mots[37] = 125;
    mots[50] = 600;    // no channel either, where the show has one
    const ComparaisonSatelite c = CompareSatelite(nord, mots);
    // Five differences, in output order: 5, 6, 12, 37, 50.
    ASSERT_EQ(c.Differences.size(), 5u);
    using G = DifferenceSortie::Genre;
    const std::vector<std::pair<G, std::string_view>> genres{{G::LibreProgramme, "free_in_show"},
                                                             {G::Invalide, "invalid"},
                                                             {G::LibreSatelite, "free_in_satellite"},
                                                             {G::Voie, "channel"},
                                                             {G::Invalide, "invalid"}};
    for (std::size_t i = 0; i < genres.size(); ++i) {
        EXPECT_EQ(c.Differences[i].Type, genres[i].first) << i;
        EXPECT_EQ(NomGenre(c.Differences[i].Type), genres[i].second) << i;
    }
    // VoieSatelite is the channel read from the satellite's word, and Voie is the show's channel.
    // Each is nullopt on the side where the output is free.
    EXPECT_EQ(c.Differences[3].VoieSatelite(), 125);
    EXPECT_EQ(c.Differences[3].Voie, 126);
    EXPECT_EQ(c.Differences[2].VoieSatelite(), std::nullopt);
    EXPECT_EQ(c.Differences[0].Voie, std::nullopt);
    EXPECT_EQ(EnUtf8(c.Lignes(Anglais)),
              (std::vector<std::string>{
                  "output 5: channel 7 in the satellite, free in the show",
                  "output 6: value 65535 in the satellite, which is no channel; free in the show",
                  "output 12: free in the satellite, channel 40 in the show",
                  "output 37: channel 125 in the satellite, 126 in the show",
                  "output 50: value 600 in the satellite, which is no channel; channel 599 in the show",
              }));
    EXPECT_EQ(EnUtf8(c.Lignes(Francais)),
              (std::vector<std::string>{
                  "sortie 5 : voie 7 dans le satellite, libre dans le programme",
                  "sortie 6 : valeur 65535 dans le satellite, qui n'est pas une voie ; libre dans le programme",
                  "sortie 12 : libre dans le satellite, voie 40 dans le programme",
                  "sortie 37 : voie 125 dans le satellite, 126 dans le programme",
                  "sortie 50 : valeur 600 dans le satellite, qui n'est pas une voie ; voie 599 dans le programme",
              }));
    EXPECT_EQ(Cp1252VersUtf8(c.Verdict(Anglais)), "The channel table of satellite Nord differs from the show: 5 output(s) differ.");
    EXPECT_EQ(Cp1252VersUtf8(c.Verdict(Francais)),
              "La table des voies du satellite Nord diffère du programme : 5 sortie(s) différente(s).");
    // A module never written holds zeros: channel 0 everywhere, which the show gives no output.
    EXPECT_EQ(Cp1252VersUtf8(CompareSatelite(nord, MotsSatelite{}).Verdict(Anglais)),
              "The channel table of satellite Nord differs from the show: 60 output(s) differ.");
}

// The comparison dialog over an in-process satellite, on a show whose
// satellite "Nord" (400000123) has outputs on channels 60..119 but output
// 3 free.
struct BancVerification {
    // One clock shared by the fake satellite and the dialog, so waits and timeouts advance
    // together.
    HorlogeFactice horloge;
    SourcePontFictive source;
    VueEnregistree vue;
    SateliteFactice satelite{horloge};
    // The only port the dialog can reach; the lambda below hands it a new PortAtelier over this
    // map.
    std::map<std::string, PortSerie*> atelier{{"/dev/ttyFICTIF0", &satelite}};
    Sate::TypeListeSatelites liste;
    // Declared after every member it is given, so those members are constructed before it.
    TDlgVerifieSatelite dialogue{
        vue, AccesPorts{source, horloge, [this] { return std::make_unique<PortAtelier>(atelier); }}};

    explicit BancVerification(Langue langue = Francais)
    {
        dialogue.MiseEnRoute();
        auto& nord = liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
        // Output 3 is set free (-1), leaving one free output among channels 60..119.
        nord.SetVoieSortie(3, -1);
        dialogue.SetLangue(langue);
        // liste is declared before dialogue, so it outlives the dialog that keeps this pointer.
        dialogue.SetListeSatelites(&liste);
    }
    // The module's table set to what the show asks.
    void TableDuProgramme()
    {
        // Each expected word is written low byte first, two bytes per output, from address 135.
        // Output 59's high byte lands at 135 + 2 × 59 + 1 = 254.
        for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
            const std::uint16_t mot = MotAttendu(liste[0], n);
            satelite.Memoire[135 + 2 * n] = static_cast<std::uint8_t>(mot);
            satelite.Memoire[136 + 2 * n] = static_cast<std::uint8_t>(mot >> 8);
        }
    }
    void Compare(const std::function<void(int)>& entreTours = {})
    {
        dialogue.ComboBoxListeSateliteChange(0);
        dialogue.ButtonComparerClick();
        // At most 200 turns. The hook runs before each turn and may end the run itself, which is
        // why DerniereFin is checked again before calling Tour.
        for (int n = 0; n < 200 && !dialogue.DerniereFin(); ++n) {
            if (entreTours)
                entreTours(n);
            if (!dialogue.DerniereFin() && !Tour(dialogue, vue))
                break;
        }
    }
};

TEST(VerificationSatelite, ATableThatMatchesIsReadWithoutWritingAnything)
{
    BancVerification b(Anglais);
    b.TableDuProgramme();
    const std::vector<std::uint8_t> avant = b.satelite.Memoire;
    // The Compare button starts inactive, before Compare selects a satellite.
    EXPECT_FALSE(b.vue.controles[IdControle::ButtonComparer].Actif);
    b.Compare();
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_TRUE(b.dialogue.DerniereFin()->Reussi);
    EXPECT_EQ(b.dialogue.DerniereFin()->Issue, IssueAppareil::Reussite);
    ASSERT_TRUE(b.dialogue.Resultat());
    EXPECT_TRUE(b.dialogue.Resultat()->Identique());
    EXPECT_EQ(b.vue.controles[IdControle::LabelVerdict].Texte, "Satellite Nord holds the show's channel table.");
    EXPECT_TRUE(b.vue.elements[IdControle::ListeDifferences].empty());
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Device Connected", "Checking of the unit.", "Serial number is : 0400000123.",
                                          "Reading the satellite's channel table", "The table is read at 100.0% ",
                                          "Satellite Nord holds the show's channel table."}));
    // The first replaced progress line is 16.7%, 10 of the 60 outputs.
    EXPECT_EQ(b.vue.remplacements.front(), "The table is read at 16.7% ");
    // Reads only: no programming mode, no byte write, the memory as it was.
    EXPECT_EQ(b.satelite.EcrituresMemoire(), 0);
    EXPECT_EQ(b.satelite.Memoire, avant);
    const auto& c = b.satelite.Commandes;
    EXPECT_EQ(std::count(c.begin(), c.end(), 0x82), 0);
    // Four reads for the serial number, then two bytes for each of 60 words.
    EXPECT_EQ(std::count(c.begin(), c.end(), 0x89), 4 + 120) << "serial number, then 60 words";
    EXPECT_EQ(b.satelite.Vitesse(), 9600);
    // At the end the port is closed, the timer stopped, the state back to 0 and the controls
    // usable for another run.
    EXPECT_FALSE(b.satelite.ouvert);
    EXPECT_FALSE(b.dialogue.MinuterieActive());
    EXPECT_EQ(b.dialogue.EtatVerification(), 0);
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonComparer].Actif);
    EXPECT_TRUE(b.vue.controles[IdControle::ComboBoxListeSatelite].Actif);
}

// A write of the show cut at output 21 leaves the module half written: the
// comparison names exactly the outputs the write never reached.
TEST(VerificationSatelite, ATableHalfWrittenByACutWriteIsFound)
{
    BancVerification b;
    {
        VueEnregistree vue;
        // A separate write dialog, with its own view, shares the bench's clock, source and
        // satellite, so the cut write lands in the memory the comparison reads.
        TDlgProgrammeVoieSatelite ecriture{
            vue, AccesPorts{b.source, b.horloge, [&b] { return std::make_unique<PortAtelier>(b.atelier); }}};
        ecriture.MiseEnRoute();
        ecriture.SetListeSatelites(&b.liste);
        ecriture.ComboBoxListeSateliteChange(0);
        // The line hangs up at the low byte of output 21, after outputs 0 to 20 have both bytes
        // written.
        b.satelite.RaccrocheA = 135 + 2 * 21;
        ecriture.ButtonProgrammerSateliteClick();
        for (int n = 0; n < 200 && Tour(ecriture, vue); ++n) {
        }
        ASSERT_TRUE(ecriture.DerniereFin());
        ASSERT_EQ(ecriture.DerniereFin()->Issue, IssueAppareil::TablePartielle);
    }
    // Reconnects the satellite and clears the hang-up, so the comparison can read the whole table.
    b.satelite.RaccrocheA = -1;
    b.satelite.Rebranche();
    b.satelite.Raccroche = false;
    const long ecritures = b.satelite.EcrituresMemoire();
    // 2 × 21 = 42 bytes for outputs 0 to 20, plus the cut write: 43.
    EXPECT_EQ(ecritures, 2 * 21 + 1) << "the counter sees every byte write, the cut one included";
    const std::vector<std::uint8_t> avant = b.satelite.Memoire;
    b.Compare();
    ASSERT_TRUE(b.dialogue.DerniereFin());
    EXPECT_TRUE(b.dialogue.DerniereFin()->Reussi);
    ASSERT_TRUE(b.dialogue.Resultat());
    const auto& d = b.dialogue.Resultat()->Differences;
    // Outputs 21 to 59 keep the zeros they held before the write, while the show wants 60 + 21 =
    // 81 up to 119. Output 3, free in the show, was written before the cut and does not differ.
    ASSERT_EQ(d.size(), 39u);
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].Sortie, 21 + i);
        EXPECT_EQ(d[i].Type, DifferenceSortie::Genre::Voie);
        EXPECT_EQ(d[i].VoieSatelite(), 0) << "the module's memory before the write";
    }
    const auto& lignes = b.vue.elements[IdControle::ListeDifferences];
    ASSERT_EQ(lignes.size(), 39u);
    EXPECT_EQ(lignes[0], "sortie 21 : voie 0 dans le satellite, 81 dans le programme");
    EXPECT_EQ(b.vue.controles[IdControle::LabelVerdict].Texte,
              "La table des voies du satellite Nord diffère du programme : 39 sortie(s) différente(s).");
    EXPECT_EQ(lignes[38], "sortie 59 : voie 0 dans le satellite, 119 dans le programme");
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"La table des voies du satellite Nord diffère du programme : 39 sortie(s) "
                                          "différente(s)."}));
    // The comparison itself adds no write.
    EXPECT_EQ(b.satelite.EcrituresMemoire(), ecritures);
    EXPECT_EQ(b.satelite.Memoire, avant);
}

// Every way a run ends, faults included: what it ends with, whether a
// comparison came out of it, and never a write.
TEST(VerificationSatelite, FaultsEndWithTheirErrorAndNothingWritten)
{
    struct Cas {
        const char* nom;
        std::function<void(BancVerification&)> prepare;
        IssueAppareil issue;
        // The numeric code carried by the run's ending; 0 for the endings below that succeed or
        // are cancelled.
        std::uint32_t code;
        bool compare;          // a comparison came out
        // Checked only when a comparison came out.
        std::size_t differences = 0;
        std::function<void(BancVerification&, int)> entreTours = {};
    };
    const Cas cas[] = {
        {"another serial number, answered no",
         [](BancVerification& b) {
             b.satelite.SetSerie(400000999);
             b.vue.boites.reponses = {Reponse::Non};
         },
         IssueAppareil::NumeroSerieRefuse, 14, false},
        {"another serial number, answered yes",
         [](BancVerification& b) {
             b.satelite.SetSerie(400000999);
             b.vue.boites.reponses = {Reponse::Oui};
         },
         IssueAppareil::Reussite, 0, true},
        {"one read corrected by the next",
         [](BancVerification& b) {
             // One bad read of output 7's low byte is outvoted by the reread, so the run succeeds
             // with no difference.
             b.satelite.LectureFaussee = 135 + 2 * 7;
             b.satelite.Faussees = 1;
         },
         IssueAppareil::Reussite, 0, true},
        {"a real difference, read twice alike",
         [](BancVerification& b) { b.satelite.Memoire[135 + 2 * 7] = 90; },
         IssueAppareil::Reussite, 0, true, 1},
        {"five reads that never agree",
         [](BancVerification& b) {
             // Reads that never agree end in ErreurTransmission, code 8, with no result.
             b.satelite.LectureFaussee = 135 + 2 * 7;
             b.satelite.Faussees = 5;
         },
         IssueAppareil::ErreurTransmission, 8, false},
        {"not a satellite", [](BancVerification& b) { b.satelite.Type = "Z52"; }, IssueAppareil::MauvaisAppareil, 7,
         false},
        {"a table that does not answer", [](BancVerification& b) { b.satelite.TableMuette = true; },
         IssueAppareil::ErreurTransmission, 8, false},
        {"a hang-up in the reads", [](BancVerification& b) { b.satelite.RaccrocheApres = 200; },
         IssueAppareil::ErreurTransmission, 8, false},
        {"a silent satellite given up", [](BancVerification& b) { b.satelite.Silencieux = true; },
         IssueAppareil::PasDeConnexion, ErrSilence, false, 0,
         [](BancVerification& b, int n) {
             // At turn 5 the connection to the silent satellite is abandoned, ending in
             // PasDeConnexion with ErrSilence.
             if (n == 5)
                 b.dialogue.AbandonneConnexion();
         }},
        {"quit while reading", [](BancVerification&) {}, IssueAppareil::Annule, 0, false, 0,
         [](BancVerification& b, int) {
             // When the dialog reaches state 5, the hook clicks Quit, and the run ends as Annule
             // with no result.
             if (b.dialogue.EtatVerification() == 5)
                 b.dialogue.ButtonQuitterClick();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case gets a fresh bench with a matching table, so only prepare sets up its fault.
        BancVerification b;
        b.TableDuProgramme();
        c.prepare(b);
        const std::vector<std::uint8_t> avant = b.satelite.Memoire;
        // The case's two-argument hook is bound to this bench; an empty function makes Compare
        // skip the hook.
        b.Compare(c.entreTours ? [&](int n) { c.entreTours(b, n); } : std::function<void(int)>());
        ASSERT_TRUE(b.dialogue.DerniereFin());
        EXPECT_EQ(b.dialogue.DerniereFin()->Issue, c.issue);
        EXPECT_EQ(b.dialogue.DerniereFin()->Code, c.code);
        EXPECT_EQ(b.dialogue.Resultat().has_value(), c.compare);
        if (c.compare) {
            EXPECT_EQ(b.dialogue.Resultat()->Differences.size(), c.differences);
        }
        // Whatever the ending, no byte was written and the memory is unchanged.
        EXPECT_EQ(b.satelite.EcrituresMemoire(), 0);
        EXPECT_EQ(b.satelite.Memoire, avant);
        EXPECT_FALSE(b.dialogue.MinuterieActive());
    }
}

TEST(VerificationSatelite, TheRefusedSerialNumberReadsNoOutput)
{
    BancVerification b(Anglais);
    b.TableDuProgramme();
    b.satelite.SetSerie(400000999);
    b.vue.boites.reponses = {Reponse::Non};
    b.Compare();
    // Exactly one message box: the serial-number warning, answered No.
    ASSERT_EQ(b.vue.boites.affiches.size(), 1u);
    EXPECT_EQ(b.vue.boites.affiches[0].texte,
              "Warning! The satellite's serial number is 400000999. The number recorded for this show is 400000123.\n"
              "The two serial numbers differ.\nCompare anyway?");
    const auto& c = b.satelite.Commandes;
    // Only the serial number's four reads: no output word is read after the refusal.
    EXPECT_EQ(std::count(c.begin(), c.end(), 0x89), 4) << "the serial number's bytes only";
    // No comparison was made, so no verdict is shown.
    EXPECT_TRUE(b.vue.controles[IdControle::LabelVerdict].Texte.empty());
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"The comparison is finished, you can unplug your satellite Halvex SII."}));
}

} // namespace
