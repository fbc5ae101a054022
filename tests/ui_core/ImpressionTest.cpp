/*
 * Tests printing and PDF export of a document through CanvasEnregistre, a canvas that records its
 * texts, pages, title, copies and whether the job ended or aborted. The Impression fixture fills
 * the show and calls Imprimer with a canvas, a number of copies and a report, given by index or by
 * Rapport. The tests check the page layout, the satellite reports, where a channel lands on the
 * board, and the message shown when printing fails. Further tests check that report sources built
 * from the Spectacle match the tables cell for cell, which report each tab prints, the choice
 * dialog, and the paths an export refuses.
 */
#include "Document.h"
#include "support/Programmes.h"
#include "support/CanvasEnregistre.h"
#include "support/DossierTemporaire.h"

#include "files/EcrivainProgramme.h"
#include "print/SourcesRapports.h"
#include "ui/core/dialogues/TDialogChoixTypeImpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace {

using namespace Zent;
using namespace ZentTest;

class Impression : public DocumentFixture {
protected:
    void Programme(int tirs)
    {
        // The first shot's flag differs from the rest, and the A5 test counts 39 "Automatique"
        // rows in 40 shots, so every later shot prints as automatic. Times step by 1.0.
        std::vector<TirVoulu> t = {{0, true, 0.0}};
        for (int i = 1; i < tirs; ++i)
            t.push_back({i, false, 1.0});
        Construit(doc.GetSpectacle().Programme, t);
        doc.GetSpectacle().Titre = "Feu du port";
        // The show was changed directly, so the document is refreshed before it prints.
        doc.Rafraichit();
    }
    CanvasEnregistre c;
};

TEST_F(Impression, OneShotIsOnePageWithItsExtras)
{
    Programme(1);
    doc.SetCaption("NONAME1");
    // Two copies of report 0. The job title is the caption followed by the name of the first tab.
    ASSERT_TRUE(doc.Imprimer(c, 2, 0));
    EXPECT_TRUE(c.fini);
    EXPECT_EQ(c.titre, "NONAME1 : " + doc.Onglets()[0]);
    EXPECT_EQ(c.copies, 2);
    EXPECT_EQ(c.pages, 1);
    // With one shot, the title, the device type, the backup channels for F5 and F8 and the page
    // number all fit on page 1.
    for (const char* t : {"Feu du port", "Temps et voies en fonction des tirs", "Type de l'appareil :", " Zentora",
                          "Voie de secours pour la touche F5 :", " 596", "Voie de secours pour la touche F8 :",
                          "Page n\xB0" "1"})
        EXPECT_TRUE(c.Contient(1, t)) << t;
}

TEST_F(Impression, AnOverflowingTableContinuesWithoutTheExtras)
{
    // 120 shots overflow one page. Page 2 repeats the table title and carries its own number, but
    // not the extras.
    Programme(120);
    ASSERT_TRUE(doc.Imprimer(c, 1, 0));
    ASSERT_GE(c.pages, 2);
    EXPECT_TRUE(c.Contient(2, "Temps et voies en fonction des tirs"));
    EXPECT_FALSE(c.Contient(2, "Type de l'appareil :"));
    EXPECT_TRUE(c.Contient(2, "Page n\xB0" "2"));
}

// On A5 the columns narrow to leave the description its third, but never
// below what the grid's own rows need: no type or time is cut.
TEST_F(Impression, OnA5TheShotRowsKeepTheirWidestTextsWhole)
{
    Programme(40);
    c.chasse = 2;
    // Papier(148, 210) gives the A5 sheet of the test's name.
    c.Papier(148, 210);
    ASSERT_TRUE(doc.Imprimer(c, 1, 0));
    int automatiques = 0;
    for (const auto& t : c.textes) {
        automatiques += t.texte == "Automatique";
        // A text that begins with "Automati" but is not the whole word would be a truncated type.
        EXPECT_FALSE(t.texte != "Automatique" && t.texte.rfind("Automati", 0) == 0) << "cut: " << t.texte;
    }
    EXPECT_EQ(automatiques, 39);
}

TEST_F(Impression, SatelliteReportsAndTheBoard)
{
    // 130 shots, so the program has a channel 125 to assign.
    Programme(130);
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 0), 0u);
    Sate::CQ31* nord = doc.GetSpectacle().Satelites.RechSatelite("Nord");
    ASSERT_NE(nord, nullptr);
    nord->AffecteVoieSortie(125, 37);
    nord->SetVoieSortie(59, -1); // a free output: its channel cell stays empty
    // On a satellite's tab, report 1 is the outputs with their channels, the second entry of
    // RapportsSatelite.
    doc.TabControlTableauChange(2);
    // Outputs with channels: 60 rows, a free output's channel cell empty.
    ASSERT_TRUE(doc.Imprimer(c, 1, 1));
    EXPECT_TRUE(c.Contient(1, "Sorties du satellite \"Nord\""));
    EXPECT_TRUE(c.Contient(1, " 400000001"));
    int rangees = 0;
    bool voie125 = false;
    for (const auto& t : c.textes) {
        rangees += t.texte == "59";
        // Channel 125 must appear beside output 37, the output it was assigned to.
        voie125 |= t.texte == "125";
    }
    EXPECT_EQ(rangees, 1) << "output 59 listed once, no channel beside it";
    EXPECT_TRUE(voie125);
    // The board: output 37 (units 7, tens 3) in column 8, row 4.
    CanvasEnregistre b;
    // Report 2 is the board.
    ASSERT_TRUE(doc.Imprimer(b, 1, 2));
    EXPECT_EQ(b.pages, 1);
    const auto it = std::find_if(b.textes.begin(), b.textes.end(), [](const auto& t) { return t.texte == "125"; });
    ASSERT_NE(it, b.textes.end());
    // The frame's cells: x0 + col * cw, y0 + row * ch; the text is centred in its cell.
    const auto u7 = std::find_if(b.textes.begin(), b.textes.end(), [](const auto& t) { return t.texte == "U7"; });
    const auto t3 = std::find_if(b.textes.begin(), b.textes.end(), [](const auto& t) { return t.texte == "T3"; });
    ASSERT_NE(u7, b.textes.end());
    ASSERT_NE(t3, b.textes.end());
    // Estimates a text's horizontal centre as x plus half its width, taking taille per character:
    // "125" at x 100 with taille 10 gives 115.
    const auto centre = [](const auto& t) { return t.x + static_cast<int>(t.texte.size()) * t.taille / 2; };
    // Channel 125 shares its column with the U7 label and its row with T3, within 2 units.
    EXPECT_NEAR(centre(*it), centre(*u7), 2) << "the column of U7";
    EXPECT_NEAR(it->y, t3->y, 2) << "the row of T3";
    // Without the channel column.
    CanvasEnregistre s;
    // Report 0 on this tab lists the outputs without the channel column, so 125 is not printed.
    ASSERT_TRUE(doc.Imprimer(s, 1, 0));
    EXPECT_FALSE(std::any_of(s.textes.begin(), s.textes.end(), [](const auto& t) { return t.texte == "125"; }));
}

TEST_F(Impression, APrinterFailureAbortsTheJobWithTheMessage)
{
    Programme(40);
    // The canvas fails partway through. The job must abort instead of finishing, and Imprimer must
    // return false and show the message.
    c.echecApres = 50;
    EXPECT_FALSE(doc.Imprimer(c, 1, 0));
    EXPECT_TRUE(c.abandonne);
    EXPECT_FALSE(c.fini);
    EXPECT_EQ(messages.Dernier(), "Erreur d'impression");
    doc.AppliqueLangue(Anglais);
    CanvasEnregistre d;
    // This canvas fails from the start. After the language switch the message comes in English.
    d.echecApres = 0;
    EXPECT_FALSE(doc.Imprimer(d, 1, 0));
    EXPECT_EQ(messages.Dernier(), "Printing error");
}

TEST(ChoixTypeImpression, ItemsInBothLanguages)
{
    TDialogChoixTypeImpression d;
    // A new dialog starts on type 0.
    EXPECT_EQ(d.GetTypeImpression(), 0);
    d.SetTypeImpression(2);
    d.SetLangue(Anglais);
    EXPECT_EQ(d.Titre(), "Printing mode");
    EXPECT_EQ(d.Items()[2], "Ways addressed view");
    EXPECT_EQ(d.GetTypeImpression(), 2) << "the choice stays";
}

TEST(ChoixTypeImpression, OnlyOkPrints)
{
    TDialogChoixTypeImpression d;
    d.SetTypeImpression(1);
    // TypeRetenu stays empty until the dialog closes with OK, and a cancelled close leaves it
    // empty.
    EXPECT_EQ(d.TypeRetenu(), std::nullopt) << "not closed yet";
    d.Ferme(false); // Escape or the title bar's close
    EXPECT_EQ(d.TypeRetenu(), std::nullopt);
    d.Ferme(true);
    EXPECT_EQ(d.TypeRetenu(), 1);
}

// The reports read the show, not the windows: what they print must still
// be what the document's tables show, cell for cell, in both languages and
// with either decimal mark, a channel refused at load included.
TEST(ImpressionDepuisLeSpectacle, ReportsPrintWhatTheTablesShow)
{
    // Each decimal mark builds its own show, file and document from scratch.
    for (const char separateur : {',', '.'}) {
        Spectacle s;
        s.Titre = "Feu";
        Construit(s.Programme, {{0, true, 0.0}, {1, false, 1.25}, {2, false, 0.1}, {3, true, 12.0}, {4, false, 3605.5},
                                {5, false, 0.3}, {6, false, 60.0}});
        s.Programme.SetDescription(2, "Bombe 75 mm pivoine rouge et verte");
        std::string fichier = Fichier::ContenuProgramme(s, separateur);
        // Shot 1 names a backup channel: the program refuses it, the table shows it.
        const auto ligne = fichier.find("\n1 ; 1 ; ");
        ASSERT_NE(ligne, std::string::npos) << fichier;
        // Replaces the first three characters "\n1 " with "\n597", so "\n1 ; 1 ; " becomes "\n597;
        // 1 ; ".
        fichier.replace(ligne, 3, "\n597");
        MessagesScriptes messages;
        SonsScriptes sons;
        TFenetreEnfant doc(messages, sons, separateur);
        std::istringstream flux(fichier);
        ASSERT_TRUE(doc.LectureFlux(flux));
        // Row 2 is shot 1. The table keeps the refused "597" while the model's shot 1 holds
        // another channel.
        ASSERT_EQ(doc.TableTemps().Cellule(Rang(ColonneTemps::Voie), 2), "597");
        ASSERT_NE(doc.Modele().Tir(1).Voie, 597);
        ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 0), 0u);
        ASSERT_EQ(doc.AjoutSatelite("Sud", 400000002, 1), 0u);
        Sate::CQ31* nord = doc.RechSatelite("Nord");
        nord->SetVoieSortie(5, -1);
        nord->SetVoieSortie(9, 5); // channel 5 moves to output 9
        // Output 5 is freed and channel 5 moves to output 9, while output 3 is left free: shot 5's
        // row must print 9 and shot 3's row nothing.
        nord->SetVoieSortie(3, -1);
        doc.TabControlTableauChange(1);
        for (const Langue l : {Francais, Anglais}) {
            SCOPED_TRACE(std::string(1, separateur) + (l == Francais ? " fr" : " en"));
            doc.AppliqueLangue(l);
            doc.TabControlTableauChange(1);
            const TTabGestTempsTirZent& table = doc.TableTemps();
            // The channel text comes from the table cell at row tir + 1, so the refused 597 prints
            // as the table shows it.
            const Zent::Impression::SourceGrille temps = Zent::Impression::SourceTableauTemps(
                doc.GetSpectacle().Programme, l, separateur,
                [&](std::int32_t tir) { return table.Cellule(Rang(ColonneTemps::Voie), tir + 1); });
            std::vector<std::string> attendu;
            table.TextTitreColone(attendu);
            EXPECT_EQ(temps.Entetes, attendu);
            table.TextPourDefTailleColone(attendu);
            EXPECT_EQ(temps.TextesLargeur, attendu);
            table.TextPlusLongParColone(attendu);
            EXPECT_EQ(temps.TextesDonnees, attendu);
            // Seven shots, 0 to 6.
            ASSERT_EQ(temps.N, 7);
            for (int j = 0; j < temps.N; ++j) {
                ASSERT_TRUE(table.TextLigneDeTir(j, attendu));
                EXPECT_EQ(temps.Ligne(j), attendu) << "shot " << j;
            }

            TTabGestTirVoieSat& grille = *doc.GrilleAffectation();
            const Zent::Impression::SourceGrille sorties = Zent::Impression::SourceSortiesSatelites(doc.GetSpectacle(), l);
            grille.TextPourLeTireDesColones(attendu);
            EXPECT_EQ(sorties.Entetes, attendu);
            ASSERT_EQ(sorties.N, 7);
            for (int j = 0; j < sorties.N; ++j) {
                grille.ListTexteUnTir(j, attendu);
                EXPECT_EQ(sorties.Ligne(j), attendu) << "shot " << j;
            }
            EXPECT_EQ(sorties.Ligne(5)[2], "9") << "the output of the channel";
            EXPECT_EQ(sorties.Ligne(3)[2], "") << "no output on the channel";

            // The header of a satellite's outputs report, with and without the channel column.
            for (const bool avecVoie : {false, true}) {
                doc.TableSortiesSatelite().TextPourLeTireDesColones(attendu, avecVoie);
                EXPECT_EQ(Zent::Impression::EntetesSortiesSatelite(l, avecVoie), attendu) << avecVoie;
            }
        }
    }
}

// The time and outputs tabs print their report at once; a satellite's tab
// asks which of its three, in the choice's order, and only OK gives one.
TEST_F(Impression, WhichTabsAskForTheReport)
{
    using Zent::Impression::Rapport;
    // Tabs 0 and 1 give their fixed report whatever the choice. Tab 2 has none without a choice:
    // choices 0 to 2 index RapportsSatelite, and -1 or 3 fall back to SortiesSatelite.
    Programme(3);
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 0), 0u);
    const struct {
        int onglet;
        std::optional<Rapport> sansChoix;
    } onglets[] = {{0, Rapport::TableauTemps}, {1, Rapport::SortiesSatelites}, {2, std::nullopt}};
    for (const auto& o : onglets) {
        doc.TabControlTableauChange(o.onglet);
        EXPECT_EQ(doc.RapportOnglet(), o.sansChoix) << o.onglet;
        for (int choix = -1; choix <= 3; ++choix) {
            const Rapport choisi =
                choix >= 0 && choix < 3 ? Zent::Impression::RapportsSatelite[static_cast<std::size_t>(choix)] : Rapport::SortiesSatelite;
            EXPECT_EQ(doc.RapportOnglet(choix), o.sansChoix.value_or(choisi)) << o.onglet << " " << choix;
        }
    }
    TDialogChoixTypeImpression d;
    const Rapport attendus[] = {Rapport::SortiesSatelite, Rapport::SortiesEtVoiesSatelite, Rapport::AffectationSatelite};
    for (int k = 0; k < 3; ++k) {
        d.SetTypeImpression(k);
        // A cancelled close gives no report, even after a type was set.
        d.Ferme(false);
        EXPECT_EQ(d.RapportRetenu(), std::nullopt);
        d.Ferme(true);
        EXPECT_EQ(d.RapportRetenu(), attendus[k]) << k;
    }
    // The choice's items name those reports, in that order.
    EXPECT_EQ(d.Items()[1], "Tableau des sorties avec description et voies");
    EXPECT_EQ(d.Items()[2], "Vue affectation des voies");
}

// Any report prints from any tab: the job names its view, a satellite's
// report its satellite (the selected tab's).
TEST_F(Impression, AReportChosenByValuePrintsFromAnyTab)
{
    using Zent::Impression::Rapport;
    Programme(3);
    doc.SetCaption("NONAME1");
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 0), 0u);
    // The satellite's tab is selected, yet each report given by value prints its own view.
    doc.TabControlTableauChange(2);
    const struct {
        Rapport rapport;
        const char *titre, *texte;
    } cas[] = {
        {Rapport::TableauTemps, "NONAME1 : Temps ", "Temps et voies en fonction des tirs"},
        {Rapport::SortiesSatelites, "NONAME1 : Sorties", "Sorties des satellites en fonction des tirs"},
        {Rapport::SortiesEtVoiesSatelite, "NONAME1 : Nord", "Sorties du satellite \"Nord\""},
        {Rapport::AffectationSatelite, "NONAME1 : Nord", "Affectation des sorties du satellite \"Nord\""},
    };
    for (const auto& x : cas) {
        CanvasEnregistre r;
        ASSERT_TRUE(doc.Imprimer(r, 1, x.rapport)) << x.titre;
        // The job title is the caption followed by the view, and a satellite report is named after
        // the selected satellite, "Nord".
        EXPECT_EQ(r.titre, x.titre);
        EXPECT_TRUE(r.Contient(1, x.texte)) << x.texte;
    }
}

// A PDF canvas that writes its file when the job ends, or writes nothing.
class CanvasPdf : public CanvasEnregistre {
public:
    // With ecrit false, Fin ends the job but leaves no file, like an export that produced nothing.
    CanvasPdf(std::string chemin, bool ecrit) : Chemin(std::move(chemin)), Ecrit(ecrit) {}
    void Fin() override
    {
        // The base Fin runs first, so the recorded job is marked finished whether or not the file
        // is written.
        CanvasEnregistre::Fin();
        if (Ecrit)
            std::ofstream(Chemin, std::ios::binary) << "%PDF-1.4";
    }

private:
    std::string Chemin;
    bool Ecrit;
};

// An export never lands on the show's own file, and a PDF that could not
// be written is told.
TEST_F(Impression, APdfExportNeverReplacesTheShowAndToldWhenNotWritten)
{
    Programme(3);
    const ZentTest::DossierTemporaire temporaire("zentora-export");
    const std::filesystem::path& dossier = temporaire.Racine();
    const std::string show = (dossier / "finale.tir").string();
    // The show file's content is read back at the end to prove no export overwrote it.
    std::ofstream(show) << "show";
    doc.SetNomFichier(show);
    const struct {
        const char* nom;
        std::string chemin;
        bool ecrit, attendu;
        const char* message; // "" when none
    } cas[] = {
        {"the show itself", show, true, false, "est le spectacle lui-même"},
        {"the show under another spelling", (dossier / "." / "finale.tir").string(), true, false,
         "est le spectacle lui-même"},
        {"a missing folder", (dossier / "absent" / "finale.pdf").string(), true, false, "n'a pas pu être écrit"},
        {"a job that wrote nothing", (dossier / "vide.pdf").string(), false, false, "n'a pas pu être écrit"},
        {"written", (dossier / "finale.pdf").string(), true, true, ""},
    };
    for (const auto& x : cas) {
        SCOPED_TRACE(x.nom);
        // Cleared for each case, so a case that expects no message sees only its own.
        messages.affiches.clear();
        CanvasPdf pdf(x.chemin, x.ecrit);
        // ExporterPdf returns true only when the target is not the show, its folder exists and the
        // job left a file.
        EXPECT_EQ(doc.ExporterPdf(pdf, x.chemin, 0), x.attendu);
        if (*x.message) {
            EXPECT_NE(messages.Dernier().find(x.message), std::string::npos) << messages.Dernier();
        } else {
            EXPECT_TRUE(messages.affiches.empty());
        }
    }
    std::ifstream f(show);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "show") << "the show untouched";
    // ExportPossibleVers refuses the show's own path but accepts another file in the same folder.
    EXPECT_FALSE(doc.ExportPossibleVers(show));
    EXPECT_TRUE(doc.ExportPossibleVers((dossier / "finale.csv").string()));
}

} // namespace
