/*
 * Drives TGestionListeSatelites, a list of satellite serial numbers, through a scripted view that
 * records the grid, control states, message boxes and sounds, and answers file pickers from a
 * queue. Typing, loading and saving files, and reading or writing the list on a console all go
 * through that view. A console transfer runs a real TDlgTransferProg against an in-process
 * ConsoleFactice that shares the view's fake clock. Because the console lives in the view, what
 * one transfer writes is what the next one reads. Tests queue file names and box replies before
 * the click that uses them.
 */
#include "support/DossierTemporaire.h"
#include "support/ConsoleFactice.h"
#include "support/VueEnregistree.h"

#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/core/appareils/TGestionListeSatelites.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TGestionListeSatelites::IdControle;

// The list dialog's view; its transfers run the transfer dialog's logic
// against an in-process console.
class VueListe : public VueListeSatelites {
public:
    // The last rows sent, header row first. With no number it is the header plus one empty row.
    std::vector<std::string> grille;
    ParControle<EtatControle> controles;
    MessagesScriptes boites;
    std::vector<Son> sons;
    // File names handed out oldest first, shared by the open and the save pickers.
    std::deque<std::string> fichiers;
    // Declared before console, which is built from it. Members are initialised in declaration
    // order, so moving this below console would hand it an unbuilt clock.
    HorlogeFactice horloge;
    SourcePontFictive source;
    ConsoleFactice console{horloge};
    // Transfer modes asked for, in order, one per console run.
    std::vector<int> transferts;

    void Controle(std::string_view nom, const EtatControle& e) override { controles[nom] = e; }
    void Grille(const std::vector<std::string>& lignes) override { grille = lignes; }
    Reponse Message(GenreMessage g, const std::string& t, Boutons b) override { return boites.Affiche(g, t, b); }
    void Joue(Son s) override { sons.push_back(s); }
    std::string FichierAOuvrir(const std::string&) override { return Suivant(); }
    std::string FichierAEnregistrer(const std::string&, const std::string&) override { return Suivant(); }
    // Runs one transfer the way the transfer dialog would. Language, mode and the program buffer
    // are set before the connect click, then the timer is ticked until it stops, the state returns
    // to 0, or 500 ticks pass, so a stuck run cannot hang the test. Each port opened is a new
    // relay onto the same console, so its memory carries over from run to run.
    std::optional<FinAppareil> Transfert(int mode, CQ52& programme, Langue langue) override
    {
        transferts.push_back(mode);
        VueEnregistree vue;
        TDlgTransferProg d(vue, AccesPorts{source, horloge, [this] { return std::make_unique<PortRelais>(console); }});
        d.MiseEnRoute();
        d.SetLangue(langue);
        d.SetModeTransfert(mode);
        d.SetConsole(&programme);
        d.ButtonConnectionClick();
        for (int n = 0; n < 500 && d.MinuterieActive() && d.EtatTransfert() != 0; ++n)
            d.Tick();
        return d.DerniereFin();
    }
    void Ferme() override {}

private:
    // Hands out queued names in order. An empty queue yields an empty string.
    std::string Suivant()
    {
        if (fichiers.empty())
            return {};
        std::string f = fichiers.front();
        fichiers.pop_front();
        return f;
    }
};


TEST(ListeSatelites, TypingAddingAndRemoving)
{
    VueListe vue;
    TGestionListeSatelites l(vue);
    // A fresh list shows the header and one empty row, and there is nothing to remove.
    EXPECT_EQ(vue.grille, (std::vector<std::string>{"Num\xE9ro de s\xE9rie :", ""}));
    EXPECT_FALSE(vue.controles[IdControle::ButtonSuprNumSerie].Actif);
    // Nine typed digits come back zero-padded to ten.
    l.ButtonAjoutNumSerieClick("412345678");
    EXPECT_EQ(vue.grille.back(), "0412345678");
    EXPECT_TRUE(vue.controles[IdControle::ButtonSuprNumSerie].Actif);
    // 512345678 is refused with a box offering only Abandon, and is not added.
    l.ButtonAjoutNumSerieClick("512345678");
    EXPECT_EQ(vue.boites.affiches.back().texte, "Le numéro de serie que vous venez de rentrer n'est pas un "
                                                          "numéro de série valide pour un satellite Halvex.");
    EXPECT_EQ(vue.boites.affiches.back().boutons, Boutons::Abandon);
    // The same number again is refused with a second box, which brings the count to 2.
    l.ButtonAjoutNumSerieClick("412345678");
    EXPECT_EQ(vue.boites.affiches.size(), 2u);
    EXPECT_EQ(vue.grille.size(), 2u) << "neither changed the grid";
    // Row 0 is the header and cannot be selected. Row 1 copies its number, zeros kept, into the
    // entry.
    EXPECT_FALSE(l.ListeNumeroSerieSelectCell(0));
    EXPECT_TRUE(l.ListeNumeroSerieSelectCell(1));
    EXPECT_EQ(vue.controles[IdControle::LabeledEditSaisieNumSerie].Saisie, "0412345678");
    // Removing the only number leaves row 1 empty and the remove button off.
    l.ButtonSuprNumSerieClick();
    EXPECT_EQ(vue.grille, (std::vector<std::string>{"Num\xE9ro de s\xE9rie :", ""}));
    EXPECT_FALSE(vue.controles[IdControle::ButtonSuprNumSerie].Actif);
    EXPECT_EQ(l.Console().ListeRecherche.Nombre(), 0u);
    // The hundredth number disables adding; removing one in the middle enables it again.
    for (std::uint32_t i = 0; i < 100; ++i)
        l.ButtonAjoutNumSerieClick(std::to_string(400000000 + i));
    EXPECT_FALSE(vue.controles[IdControle::ButtonAjoutNumSerie].Actif);
    EXPECT_FALSE(vue.controles[IdControle::LabeledEditSaisieNumSerie].Actif);
    // Row 50 holds number index 49, 400000049. Once it is gone, 400000050 moves up into row 50 and
    // index 49, leaving the header and 99 rows.
    ASSERT_TRUE(l.ListeNumeroSerieSelectCell(50));
    l.ButtonSuprNumSerieClick();
    EXPECT_TRUE(vue.controles[IdControle::ButtonAjoutNumSerie].Actif);
    EXPECT_EQ(vue.grille[50], "0400000050");
    EXPECT_EQ(l.Console().ListeRecherche.GetNumSerie(49), 400000050u);
    EXPECT_EQ(vue.grille.size(), 100u);
    // Keys.
    EXPECT_TRUE(l.LabeledEditSaisieNumSerieKeyPress('7'));
    EXPECT_FALSE(l.LabeledEditSaisieNumSerieKeyPress('x'));
    EXPECT_EQ(vue.sons, std::vector<Son>{Son::Avertissement});
}

TEST(ListeSatelites, FilesRoundTripWithTheBackupRule)
{
    const DossierTemporaire dossier("zentora-liste");
    const std::string d = dossier.Racine().string();
    const std::string source = d + "/source.csv";
    // Numbers are split on semicolons, commas, line ends, blanks and tabs. The repeated 400000001
    // is kept once, junk is skipped, +400000003 is still read, and 500000000 is dropped, all
    // without any box.
    std::ofstream(source, std::ios::binary) << "400000001;400000002,400000001\n\n  junk;+400000003\t500000000";
    VueListe vue;
    TGestionListeSatelites l(vue);
    vue.fichiers = {source};
    l.ButtonOuvrFichierNumSerieClick();
    EXPECT_EQ(vue.grille, (std::vector<std::string>{"Num\xE9ro de s\xE9rie :", "0400000001", "0400000002", "0400000003"}));
    EXPECT_TRUE(vue.boites.affiches.empty());
    // Saved twice: the first file goes to its .Bak.
    const std::string cible = d + "/liste";
    // The first save goes to a name without extension, the second to the .txt name.
    vue.fichiers = {cible, cible + ".txt"};
    l.ButtonSauvegardeFichierClick();
    // Removes 400000001 straight from the console's list between the two saves.
    l.Console().ListeRecherche.SupprimeNumSerie(0);
    l.ButtonSauvegardeFichierClick();
    std::ifstream a(cible + ".txt", std::ios::binary), b(d + "/liste.Bak", std::ios::binary);
    // Each number is written zero-padded to ten digits and ends with CR LF. The .Bak keeps the
    // first save's three numbers.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), "0400000002\r\n0400000003\r\n");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "0400000001\r\n0400000002\r\n0400000003\r\n");
    // Opening again asks first; Cancel keeps the list.
    vue.boites.reponses = {Reponse::Annuler};
    vue.fichiers = {source};
    l.ButtonOuvrFichierNumSerieClick();
    EXPECT_EQ(l.Console().ListeRecherche.Nombre(), 2u);
    // A missing file: the message, the list as it was.
    vue.boites.reponses = {Reponse::Ok};
    vue.fichiers = {d + "/absent.txt"};
    l.ButtonOuvrFichierNumSerieClick();
    EXPECT_EQ(vue.boites.Dernier(), "Le fichier n'est pas accessible \n\n\r L'opération en cours ne sera pas effectuée");
    EXPECT_EQ(l.Console().ListeRecherche.Nombre(), 2u);
    std::filesystem::remove_all(d);
}

TEST(ListeSatelites, AByteOrderMarkDoesNotHideTheFirstNumber)
{
    struct Cas {
        const char* texte;
        std::vector<std::uint32_t> attendus;
    };
    // Each case pairs a text with the numbers it must yield, in order.
    const Cas cas[] = {
        {"\xEF\xBB\xBF" "400000001;400000002\r\n", {400000001, 400000002}},
        {"\xEF\xBB\xBF" "400000001", {400000001}},
        {"\xEF\xBB\xBF", {}},
        // Only at the start: further on it is no digit.
        {"400000001;\xEF\xBB\xBF" "400000002", {400000001}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        VueListe vue;
        TGestionListeSatelites l(vue);
        // ChargeTexte parses a string as a file's contents, with no picker involved.
        l.ChargeTexte(c.texte);
        std::vector<std::uint32_t> lus;
        // Reads the list back by index so that order is compared as well as content.
        for (std::size_t i = 0; i < l.Console().ListeRecherche.Nombre(); ++i)
            lus.push_back(l.Console().ListeRecherche.GetNumSerie(i));
        EXPECT_EQ(lus, c.attendus);
    }
}

TEST(ListeSatelites, AFileOfMoreThanAHundredStopsAtTheHundredth)
{
    const DossierTemporaire dossier("zentora-liste");
    const std::string d = dossier.Racine().string();
    std::ofstream f(d + "/grand.txt", std::ios::binary);
    // 150 numbers, 400000000 to 400000149, one per CR LF line.
    for (int i = 0; i < 150; ++i)
        f << 400000000 + i << "\r\n";
    f.close();
    VueListe vue;
    TGestionListeSatelites l(vue);
    // Loading stops at the hundredth number, 400000099, and one box names it as the last one
    // included. Adding is then off, as it is for a full list typed by hand.
    ASSERT_TRUE(l.ChargeFichier(d + "/grand.txt"));
    EXPECT_EQ(l.Console().ListeRecherche.Nombre(), 100u);
    ASSERT_EQ(vue.boites.affiches.size(), 1u);
    EXPECT_NE(vue.boites.affiches[0].texte.find("0400000099 inclus"), std::string::npos);
    EXPECT_FALSE(vue.controles[IdControle::ButtonAjoutNumSerie].Actif);
    // Delete all leaves adding off until a removal, a file or a console read.
    l.ButtonVideTableauClick();
    EXPECT_FALSE(vue.controles[IdControle::ButtonAjoutNumSerie].Actif);
    std::filesystem::remove_all(d);
}

TEST(ListeSatelites, ConsoleReadAndWriteWithTheEmptyListMarker)
{
    VueListe vue;
    TGestionListeSatelites l(vue);
    // An empty list is written as the single number 400000000, and read back empty.
    l.ButtonSauvNumSerieVexaZentoraClick();
    // The write goes through Transfert exactly once, in ModeEcritureListe.
    EXPECT_EQ(vue.transferts, std::vector<int>{ModeEcritureListe});
    // The console's byte at 0x2804 is 1 after the empty list, matching the single marker number.
    // Further down it is 3 after three numbers are written.
    EXPECT_EQ(vue.console.Programme[0x2804], 1);
    // Writing the marker does not add it to the user's list.
    EXPECT_EQ(l.Console().ListeRecherche.Nombre(), 0u);
    l.ButtonLectNumSerieVexaZentoraClick();
    EXPECT_EQ(l.Console().ListeRecherche.Nombre(), 0u);
    // The header and one empty row.
    EXPECT_EQ(vue.grille.size(), 2u);
    // Numbers read show without leading zeros.
    vue.console.SetListe(2, {412345678, 412345679});
    l.ButtonLectNumSerieVexaZentoraClick();
    EXPECT_EQ(vue.grille, (std::vector<std::string>{"Num\xE9ro de s\xE9rie :", "412345678", "412345679"}));
    EXPECT_TRUE(vue.controles[IdControle::ButtonSuprNumSerie].Actif);
    // Written back with one more.
    l.ButtonAjoutNumSerieClick("412345680");
    l.ButtonSauvNumSerieVexaZentoraClick();
    EXPECT_EQ(vue.console.Programme[0x2804], 3);
    // The low byte of 412345680, the third number, is expected 8 bytes past 0x2805.
    EXPECT_EQ(vue.console.Programme[0x2805 + 8], static_cast<std::uint8_t>(412345680 & 0xFF));
}

// The user's list is replaced only by a whole read; a cut write is named
// once the transfer window is gone.
TEST(ListeSatelites, AConsoleRunCutShortLeavesTheUsersListAndSaysSo)
{
    // 70 numbers, 400000100 to 400000169, enough to need more than one chunk.
    std::vector<std::uint32_t> numeros;
    for (std::uint32_t i = 0; i < 70; ++i)
        numeros.push_back(400000100 + i);
    {
        SCOPED_TRACE("read cut in its second chunk");
        VueListe vue;
        TGestionListeSatelites l(vue);
        l.ButtonAjoutNumSerieClick("412345678");
        const auto grille = vue.grille;
        vue.boites.reponses = {Reponse::Ok}; // the list shown may be lost
        vue.console.SetListe(70, numeros);
        // The console hangs up at block 3, in the middle of the read.
        vue.console.RaccrocheAuBloc = 3;
        l.ButtonLectNumSerieVexaZentoraClick();
        // The grid and the list still hold only the number typed before.
        EXPECT_EQ(vue.grille, grille);
        ASSERT_EQ(l.Console().ListeRecherche.Nombre(), 1u);
        EXPECT_EQ(l.Console().ListeRecherche.GetNumSerie(0), 412345678u);
        EXPECT_EQ(vue.boites.Dernier(),
                  "La liste de la console n'a pas été lue entièrement : rien n'en est gardé, votre liste est inchangée.");
        // A cut read is reported as information, not as an error.
        EXPECT_EQ(vue.boites.affiches.back().genre, GenreMessage::Information);
    }
    {
        SCOPED_TRACE("write cut in the numbers");
        VueListe vue;
        TGestionListeSatelites l(vue);
        // AjouteNumSerieGrille adds each number to both the grid and the list without a click.
        for (std::uint32_t n : numeros)
            l.AjouteNumSerieGrille(std::to_string(n));
        vue.console.RaccrocheAuBloc = 3;
        l.ButtonSauvNumSerieVexaZentoraClick();
        EXPECT_EQ(vue.boites.Dernier(), "La liste de recherche de la console est peut-être vide maintenant : écrivez-la "
                                        "à nouveau.");
        // A cut write ends with the error sound. The user's 70 numbers are kept, and the console's
        // byte at 0x2804 is left at 0.
        EXPECT_EQ(vue.sons.back(), Son::Erreur);
        EXPECT_EQ(l.Console().ListeRecherche.Nombre(), 70u);
        EXPECT_EQ(vue.console.Programme[0x2804], 0);
    }
}

} // namespace
