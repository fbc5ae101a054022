/*
 * Covers the show's music. DessineOnde draws a waveform band from precomputed peaks on the
 * timeline's scale, the document chooses, loads, offsets, removes and saves its music, and
 * TLigneTemps displays it. Salve builds peak levels by hand so that the expected columns can be
 * worked out, and Colonnes turns recorded lines back into one top and bottom per column. The
 * fixture writes a short WAV into a temporary folder, points the music cache there and builds a
 * small program. Loads run off the window thread, so tests call Attends before reading anything a
 * load sets. Undo and redo move the music choice like any other step.
 */
#include "Document.h"

#include "support/CanvasEnregistre.h"
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "support/SonsGeneres.h"

#include "files/FichierPlan.h"
#include "ui/core/ligne/DessinOnde.h"
#include "ui/core/ligne/TLigneTemps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <fstream>
#include <sstream>

using namespace Zent;
using namespace Zent::Ligne;
using namespace ZentTest;

namespace {

// Peaks of a mono music at 6400 Hz, `secondes` long: silent but for a burst
// at full half scale from music time `debut` to `fin`; every level made from
// the finest as the analysis makes it.
Audio::CretesSon Salve(double secondes, double debut, double fin)
{
    Audio::CretesSon c;
    // 6400 frames a second, one channel, and secondes times 6400 frames in all.
    c.Format = {6400, 1, static_cast<std::int64_t>(secondes * 6400)};
    for (const std::int32_t tpc : Audio::TramesParCreteNiveaux) {
        Audio::NiveauCretes n;
        n.TramesParCrete = tpc;
        // Each peak covers frames [f, f + tpc). It is full when that span overlaps the burst
        // strictly, so a block ending exactly at the burst's start stays silent. At 256 frames,
        // the burst from 3.0 s, frame 19200, starts at block 75.
        for (std::int64_t f = 0; f < c.Format.Trames; f += tpc) {
            const auto t0 = static_cast<double>(f), t1 = static_cast<double>(f + tpc);
            const bool dedans = t1 > debut * 6400 && t0 < fin * 6400;
            n.Cretes.push_back(dedans ? Audio::Crete{-16384, 16384} : Audio::Crete{0, 0});
        }
        c.Niveaux.push_back(std::move(n));
    }
    return c;
}

struct Colonne {
    int haut, bas;
};

// The band's lines by column: x -> (top, bottom).
std::map<int, Colonne> Colonnes(const CanvasEnregistre& canvas)
{
    std::map<int, Colonne> c;
    // Every line must be vertical and alone in its column. Top and bottom are taken whichever end
    // came first.
    for (const auto& t : canvas.traits) {
        EXPECT_EQ(t.x0, t.x1) << "one vertical line per column";
        EXPECT_EQ(c.count(t.x0), 0u) << "column " << t.x0 << " drawn twice";
        c[t.x0] = {std::min(t.y0, t.y1), std::max(t.y0, t.y1)};
    }
    return c;
}

std::string Lit(const std::string& chemin)
{
    // Reads the whole file as bytes, with no line-end conversion.
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

} // namespace

// A band of 65 rows from 100: the middle at 132, half scale 16 rows away.
// The view is 800 columns of trace from x = 90.
TEST(DessinOnde, EachColumnShowsThePeaksItCoversOnTheShowsClock)
{
    struct Cas {
        const char* nom;
        double spp, debutVue, decalage;
        int premiere, derniere;     // columns drawn, both included
        int salveDe, salveA;        // columns at full amplitude
    };
    // The burst is at music time 3.0 to 3.5 s, the music 10 s long.
    const Cas cas[] = {
        // One finest peak a column: the burst exactly at show time 1.0-1.5.
        {"offset 2", 0.01, 0.0, 2.0, 90, 90 + 799, 190, 239},
        // Music starting at show time 1: nothing before.
        {"offset -1", 0.01, 0.0, -1.0, 190, 90 + 799, 490, 539},
        // Scrolled: only the visible part, to the music's end at show time 8.
        {"scrolled", 0.01, 5.0, 2.0, 90, 389, -1, -1},
        // 640 frames a column: the 256-frame level, whose blocks meet the
        // burst from show time 0.98 to 1.52.
        {"zoomed out", 0.1, 0.0, 2.0, 90, 169, 100, 105},
    };
    const Audio::CretesSon cretes = Salve(10.0, 3.0, 3.5);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EchelleLigne echelle;
        echelle.Dimensions(898, 300);
        echelle.Duree(100.0);
        // Place sets seconds per pixel and the view's start. Scrolled to 5.0, the music's end at
        // show time 8 is 300 columns in, so the last column is 389. Zoomed out to 0.1, 8 s take 80
        // columns, 90 to 169.
        echelle.Place(c.spp, c.debutVue);
        ASSERT_DOUBLE_EQ(echelle.SecondesParPixel(), c.spp);
        CanvasEnregistre canvas;
        // The band spans rows 100 to 165.
        DessineOnde(canvas, echelle, cretes, c.decalage, 100, 165);
        const auto colonnes = Colonnes(canvas);
        ASSERT_FALSE(colonnes.empty());
        EXPECT_EQ(colonnes.begin()->first, c.premiere);
        EXPECT_EQ(colonnes.rbegin()->first, c.derniere);
        // Every column from first to last is drawn, silent ones as a point on the middle row 132.
        EXPECT_EQ(colonnes.size(), static_cast<std::size_t>(c.derniere - c.premiere + 1)) << "no gap";
        for (const auto& [x, col] : colonnes) {
            const bool salve = x >= c.salveDe && x <= c.salveA;
            EXPECT_EQ(col.haut, salve ? 116 : 132) << "x " << x;
            EXPECT_EQ(col.bas, salve ? 148 : 132) << "x " << x;
        }
    }
}

TEST(DessinOnde, NothingOutsideTheMusicOrWithoutPeaks)
{
    EchelleLigne echelle;
    echelle.Dimensions(898, 300);
    echelle.Duree(100.0);
    echelle.Place(0.01, 20.0);
    CanvasEnregistre canvas;
    // With offset 0, the 10 s music ends before the view starts at 20 s.
    DessineOnde(canvas, echelle, Salve(10.0, 3.0, 3.5), 0.0, 100, 165); // music over before the view
    // Empty peaks draw nothing either.
    DessineOnde(canvas, echelle, Audio::CretesSon{}, 0.0, 100, 165);
    EXPECT_TRUE(canvas.traits.empty());
}

class MusiqueDocumentFixture : public DocumentFixture {
protected:
    // Declared first, because cache and musique are built from it.
    DossierTemporaire dossier;
    std::string cache = dossier.Chemin("cache");
    std::string musique = dossier.Chemin("sons/feu.wav");

    void SetUp() override
    {
        std::filesystem::create_directories(dossier.Racine() / "sons");
        std::filesystem::create_directories(dossier.Racine() / "shows");
        // 2 s of stereo at 8 kHz.
        ASSERT_TRUE(EcritSon(musique, SonWav, 8000, 2, Sinus(440.0, 2.0, 8000, 2, 0.5f)));
        // Loads made through the document keep their analysis here, which later tests check
        // through DuCache.
        doc.Musique().SetDossierCache(cache);
        Construit(doc.Modele(), {{0, true, 0.0}, {1, false, 1.0}});
    }
};

TEST_F(MusiqueDocumentFixture, ChoosingTheMusicIsOneStepAndLoadsItOffTheWindowThread)
{
    int finies = 0;
    // Chains the document's own handler so its reaction to the end still runs, then counts ends.
    doc.Musique().OnFin = [&, avant = doc.Musique().OnFin] {
        avant();
        ++finies;
    };
    // One call records the path, marks the file modified and makes one undo step named in both
    // languages. The load has only started, so progress text already exists.
    doc.ChoisitMusique(musique);
    EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Chemin, musique);
    EXPECT_TRUE(doc.FichierModifie());
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Fr, "musique");
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().En, "music");
    EXPECT_EQ(doc.Musique().CheminAbsolu(), musique);
    EXPECT_FALSE(doc.Musique().TexteProgression(Anglais).empty());

    // Attends blocks until the worker finishes. The first load analyses the file rather than
    // reading the cache.
    doc.Musique().Attends();
    EXPECT_EQ(finies, 1);
    ASSERT_TRUE(doc.Musique().Chargee());
    EXPECT_EQ(doc.Musique().Frequence(), 8000);
    EXPECT_EQ(doc.Musique().Canaux(), 2);
    EXPECT_DOUBLE_EQ(doc.Musique().Duree(), 2.0);
    EXPECT_FALSE(doc.Musique().Cretes().Niveaux.empty());
    EXPECT_FALSE(doc.Musique().DuCache());
    EXPECT_TRUE(messages.affiches.empty());
    EXPECT_FALSE(doc.Musique().Sonde()) << "an end is taken over once";

    // Undo forgets the music, redo loads it again (from the cache now).
    doc.Annuler();
    EXPECT_TRUE(doc.GetSpectacle().Plan.Musique.Chemin.empty());
    EXPECT_EQ(doc.Musique().Etat(), EtatMusique::Aucune);
    doc.Refaire();
    doc.Musique().Attends();
    EXPECT_TRUE(doc.Musique().Chargee());
    EXPECT_TRUE(doc.Musique().DuCache());

    // The same file again is no step.
    const std::size_t etapes = doc.GetHistorique().NbAnnulables();
    doc.ChoisitMusique(musique);
    EXPECT_EQ(doc.GetHistorique().NbAnnulables(), etapes);
}

// A load under way is cancelled by the next choice: only the music chosen
// last is taken over and told.
TEST_F(MusiqueDocumentFixture, ANewChoiceCancelsTheLoadUnderWay)
{
    const std::string longue = dossier.Chemin("sons/longue.wav");
    // 120 s of mono, long enough to still be loading at the next call.
    ASSERT_TRUE(EcritSon(longue, SonWav, 8000, 1, Sinus(440.0, 120.0, 8000, 1, 0.5f)));
    std::vector<std::string> finies;
    MusiqueDocument m;
    m.SetDossierCache(cache);
    m.OnFin = [&] { finies.push_back(m.CheminAbsolu()); };
    m.Charge(longue);
    EXPECT_TRUE(m.EnCours());
    // The second Charge cancels the first, so OnFin fires once, for musique only.
    m.Charge(musique);
    m.Attends();
    EXPECT_EQ(finies, std::vector<std::string>{musique});
    EXPECT_TRUE(m.Chargee());
    EXPECT_DOUBLE_EQ(m.Duree(), 2.0);
    // Going away during a load waits for the worker, which stops.
    MusiqueDocument encore;
    encore.SetDossierCache(cache);
    encore.Charge(longue);
}

TEST_F(MusiqueDocumentFixture, TheOffsetIsCheckedAndRemovingKeepsIt)
{
    doc.ChoisitMusique(musique);
    struct Cas {
        double valeur;
        CodeRetour code;
        double garde;
    };
    // Offsets are rounded to three decimals, 12.3456 to 12.346. NaN, infinity and 86401 are
    // refused and leave -4.5 in place. -86400 is accepted.
    const Cas cas[] = {
        {12.3456, Succes, 12.346}, {-4.5, Succes, -4.5}, {std::nan(""), ErrRetardHorsLimites, -4.5},
        {INFINITY, ErrRetardHorsLimites, -4.5}, {86401.0, ErrRetardHorsLimites, -4.5}, {-86400.0, Succes, -86400.0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(doc.SetDecalageMusique(c.valeur), c.code) << c.valeur;
        EXPECT_DOUBLE_EQ(doc.GetSpectacle().Plan.Musique.Decalage, c.garde) << c.valeur;
    }
    // Accepted offsets make undo steps named music. One undo goes from -86400 back to -4.5, so the
    // refused values made no step.
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().En, "music");
    doc.Annuler();
    EXPECT_DOUBLE_EQ(doc.GetSpectacle().Plan.Musique.Decalage, -4.5);

    // Removing the music clears the path but keeps the offset, and one undo brings the path back.
    doc.RetireMusique();
    EXPECT_TRUE(doc.GetSpectacle().Plan.Musique.Chemin.empty());
    EXPECT_DOUBLE_EQ(doc.GetSpectacle().Plan.Musique.Decalage, -4.5);
    EXPECT_EQ(doc.Musique().Etat(), EtatMusique::Aucune);
    doc.Annuler();
    EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Chemin, musique);
}

TEST_F(MusiqueDocumentFixture, AFileWithoutSoundIsToldOnceAndItsNameKept)
{
    struct Cas {
        const char* nom;
        std::string contenu; // empty: no file at all
        const char* mot;     // in the English message
    };
    const Cas cas[] = {
        {"absent.wav", "", "absent.wav"},
        {"garbage.wav", std::string(5000, 'x'), "garbage.wav"},
        {"film.m4a", std::string("\0\0\0\x20" "ftypM4A ", 12) + std::string(4000, '\0'), "AAC/M4A"},
    };
    doc.AppliqueLangue(Anglais);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.affiches.clear();
        const std::string chemin = dossier.Chemin(std::string("sons/") + c.nom);
        // An empty contenu means no file is written, which is how absent.wav stays absent.
        if (!c.contenu.empty())
            std::ofstream(chemin, std::ios::binary) << c.contenu;
        doc.ChoisitMusique(chemin);
        doc.Musique().Attends();
        EXPECT_EQ(doc.Musique().Etat(), EtatMusique::Erreur);
        EXPECT_TRUE(doc.Musique().Cretes().Niveaux.empty());
        ASSERT_EQ(messages.affiches.size(), 1u);
        EXPECT_NE(messages.Dernier().find(c.mot), std::string::npos) << messages.Dernier();
        EXPECT_NE(messages.Dernier().find("stays without music"), std::string::npos);
        // Sonde and Rafraichit take the end over again without showing a second box.
        doc.Musique().Sonde();
        doc.Rafraichit();
        EXPECT_EQ(messages.affiches.size(), 1u) << "said once";
        EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Chemin, chemin) << "kept for the next save";
    }
}

TEST_F(MusiqueDocumentFixture, SavedRelativeReopenedFromTheCache)
{
    doc.ChoisitMusique(musique);
    ASSERT_TRUE(doc.GetSpectacle().Plan.Musique.Chemin == musique) << "absolute while never saved";
    const std::string tir = dossier.Chemin("shows/feu.tir");
    doc.SetNomFichier(tir);
    // Saving writes the plan beside the show, with the music named relative to it: from shows,
    // ../sons/feu.wav. The document keeps the absolute path.
    ASSERT_TRUE(doc.EcritureFichier());
    EXPECT_NE(Lit(Fichier::NomFichierPlan(tir)).find("\"file\": \"../sons/feu.wav\""), std::string::npos);
    EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Chemin, musique) << "the document still names the same file";
    doc.Musique().Attends();

    // Saved as into another folder, the music is named from there.
    std::filesystem::create_directories(dossier.Racine() / "shows" / "copie");
    const std::string copie = dossier.Chemin("shows/copie/feu.tir");
    doc.SetNomFichier(copie);
    ASSERT_TRUE(doc.EcritureFichier());
    // From shows/copie, the same file is ../../sons/feu.wav.
    EXPECT_NE(Lit(Fichier::NomFichierPlan(copie)).find("\"file\": \"../../sons/feu.wav\""), std::string::npos);

    // Each saved show, opened in a new window, resolves the relative name back to the absolute
    // path and loads from the shared cache.
    for (const std::string& ouvert : {tir, copie}) {
        TFenetreEnfant autre{messages, sons, ',', nullptr};
        autre.Musique().SetDossierCache(cache);
        autre.SetNomFichier(ouvert);
        ASSERT_TRUE(autre.LectureFichier(ouvert));
        EXPECT_EQ(autre.Musique().CheminAbsolu(), musique);
        autre.Musique().Attends();
        EXPECT_TRUE(autre.Musique().Chargee());
        EXPECT_TRUE(autre.Musique().DuCache());
    }
}

TEST_F(MusiqueDocumentFixture, TheTimelineDrawsTheBandOnceLoadedAndReachesTheMusicsEnd)
{
    TLigneTemps ligne(doc);
    ligne.Dimensions(898, 300);
    int fonds = 0;
    ligne.OnRedessine = [&](bool fond) { fonds += fond ? 1 : 0; };
    // Counts vertical lines lying wholly in the bottom HautOnde rows of the 300-row view, where
    // the band is drawn.
    const auto traitsDansBande = [&] {
        CanvasEnregistre canvas;
        ligne.DessineFond(canvas);
        int n = 0;
        for (const auto& t : canvas.traits)
            n += t.y0 >= 300 - HautOnde && t.y1 >= 300 - HautOnde && t.x0 == t.x1 ? 1 : 0;
        return n;
    };
    const int sans = traitsDansBande();
    ASSERT_EQ(doc.SetDecalageMusique(-20.0), Succes); // the music from show time 20 to 22
    doc.ChoisitMusique(musique);
    doc.Musique().Attends();
    // OnRedessine(true) counts redraws of the cached background.
    EXPECT_GT(fonds, 0) << "the cached background is drawn again";
    EXPECT_GE(ligne.Echelle().DureeSpectacle(), 22.0) << "the view reaches the music's end";
    ligne.Ajuste();
    EXPECT_GT(traitsDansBande(), sans + 50);
    // Removing the music brings the band back to its count before any music was chosen.
    doc.RetireMusique();
    EXPECT_EQ(traitsDansBande(), sans);
}
