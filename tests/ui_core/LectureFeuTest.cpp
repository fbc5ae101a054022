/*
 * Exercises show playback against a fake clock and a fake sound device, then through the timeline
 * that drives it. Each test sets the device's played time or the clock by hand and checks the
 * playhead that results. While the device plays, only its played count moves the playhead; when it
 * is silent, off or failing, the clock does. The Lecture fixture feeds the playback one fixed
 * music with a 2.5 s offset and two beats, and counts its change notifications. The LigneLecture
 * fixture builds a five-shot document, hands the playback to it and sizes a timeline over it.
 */
#include "Document.h"

#include "support/Programmes.h"
#include "ui/core/ligne/LectureFeu.h"
#include "ui/core/ligne/MusiqueLecture.h"
#include "ui/core/ligne/TLigneTemps.h"
#include "ui/core/ligne/TextesLecture.h"


using namespace Zent;
using namespace Zent::Ligne;

namespace ZentTest {
namespace {

// Clock whose time is whatever the test writes into t; it moves only when a test advances it.
class TempsFactice : public SourceTemps {
public:
    double t = 1000.0;
    double Maintenant() const override { return t; }
};

// A device that plays what it is asked; its played position moves only
// when the test says so.
class SortieFactice : public SortieSon {
public:
    // What every start request answers; a test sets a failure here to make the device refuse.
    ResultatSon reponse = ResultatSon::Joue;
    // Each start request in order, so tests can check the start time, speed, loop bounds and
    // clicks that were sent.
    std::vector<DemandeSon> demandes;
    int arrets = 0;
    // True only after a start answered with Joue, and cleared by each stop.
    bool joue = false;
    bool panne = false;
    // Set back to zero by each start, so a test sets it after starting to say how far the device
    // has played since.
    double ecoule = 0.0;
    ResultatSon Demarre(const DemandeSon& d) override
    {
        demandes.push_back(d);
        joue = reponse == ResultatSon::Joue;
        ecoule = 0.0;
        return reponse;
    }
    void Arrete() override
    {
        ++arrets;
        joue = false;
    }
    double Ecoule() const override { return ecoule; }
    bool EnPanne() const override { return panne; }
};

class Lecture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The playback gets its music through this callback: the fixture's file, offset 2.5 s, and
        // beats at 1.0 and 1.5 s.
        lecture.OnMusique = [this] { return musique; };
        lecture.OnChange = [this] { ++changes; };
    }
    TempsFactice temps;
    SortieFactice son;
    // With the 2.5 s offset, show time t is asked of the device as music time t + 2.5, so 10 s
    // becomes 12.5 s.
    MusiqueLecture musique{"/musique/feu.wav", 2.5, {1.0, 1.5}};
    // Declared after temps and son, so both exist when the playback is built with them.
    LectureSpectacle lecture{temps, &son};
    int changes = 0;
};

TEST_F(Lecture, ThePlayheadIsTheDevicesPlayedPositionOnTheShowsClock)
{
    EXPECT_EQ(lecture.Etat(), EtatLecture::Arret);
    lecture.Place(10.0);
    EXPECT_DOUBLE_EQ(lecture.Position(), 10.0);
    lecture.Joue();
    ASSERT_TRUE(lecture.EnLecture());
    ASSERT_EQ(son.demandes.size(), 1u);
    // Music time = show time + offset; no loop, no clicks unless asked.
    EXPECT_EQ(son.demandes[0].Musique, "/musique/feu.wav");
    EXPECT_DOUBLE_EQ(son.demandes[0].Debut, 12.5);
    EXPECT_DOUBLE_EQ(son.demandes[0].Vitesse, 1.0);
    EXPECT_EQ(son.demandes[0].BoucleFin, son.demandes[0].BoucleDebut);
    EXPECT_TRUE(son.demandes[0].Clics.empty());
    // The window's clock running means nothing: only the device's count moves the playhead.
    temps.t += 5.0;
    EXPECT_DOUBLE_EQ(lecture.Position(), 10.0);
    son.ecoule = 1.25;
    // Playhead = 10 s placed + 1.25 s played at speed 1.
    EXPECT_DOUBLE_EQ(lecture.Position(), 11.25);
    EXPECT_FALSE(lecture.Muette());
    EXPECT_EQ(lecture.Statut(Francais), "");

    lecture.Pause();
    EXPECT_EQ(lecture.Etat(), EtatLecture::Pause);
    EXPECT_FALSE(son.joue);
    son.ecoule = 9.0;
    // Paused, the device's count is ignored and the playhead stays where the pause left it.
    EXPECT_DOUBLE_EQ(lecture.Position(), 11.25);
    // Playing again goes on from the playhead.
    lecture.Bascule();
    ASSERT_EQ(son.demandes.size(), 2u);
    EXPECT_DOUBLE_EQ(son.demandes[1].Debut, 11.25 + 2.5);
    son.ecoule = 0.5;
    EXPECT_DOUBLE_EQ(lecture.Position(), 11.75);
    lecture.Bascule();
    EXPECT_EQ(lecture.Etat(), EtatLecture::Pause);
    // Place, play, pause and the two toggles make five actions; at least that many notifications
    // are expected.
    EXPECT_GE(changes, 5);
}

TEST_F(Lecture, PlacingWhilePlayingStartsTheDeviceAgainFromThere)
{
    lecture.Joue();
    son.ecoule = 3.0;
    // The device had played 3 s; placing stops it once and starts it again at 40 + 2.5 = 42.5 s of
    // music.
    lecture.Place(40.0);
    EXPECT_TRUE(lecture.EnLecture());
    ASSERT_EQ(son.demandes.size(), 2u);
    EXPECT_EQ(son.arrets, 1);
    EXPECT_DOUBLE_EQ(son.demandes[1].Debut, 42.5);
    EXPECT_DOUBLE_EQ(lecture.Position(), 40.0);
    // Not a time: nothing moves.
    lecture.Place(std::nan(""));
    EXPECT_DOUBLE_EQ(lecture.Position(), 40.0);
    EXPECT_EQ(son.demandes.size(), 2u);
}

TEST_F(Lecture, HalfSpeedHalvesTheShowTimeOfEachSecondHeard)
{
    lecture.Place(4.0);
    lecture.Joue();
    son.ecoule = 2.0;
    // The playhead is at 4 + 2 = 6 s when the speed changes, so the new request starts at 6 + 2.5
    // = 8.5 s of music.
    lecture.SetDemiVitesse(true);
    // Switched while playing: the device starts again from the playhead, slower.
    ASSERT_EQ(son.demandes.size(), 2u);
    EXPECT_DOUBLE_EQ(son.demandes[1].Vitesse, 0.5);
    EXPECT_DOUBLE_EQ(son.demandes[1].Debut, 6.0 + 2.5);
    son.ecoule = 2.0;
    // 2 s heard at half speed is 1 s of show: 6 + 1 = 7.
    EXPECT_DOUBLE_EQ(lecture.Position(), 7.0);
    lecture.SetDemiVitesse(false);
    EXPECT_DOUBLE_EQ(son.demandes.back().Vitesse, 1.0);
    EXPECT_FALSE(lecture.DemiVitesse());
}

TEST_F(Lecture, ALoopWrapsThePlayheadAtTheEndOfThePassage)
{
    ASSERT_TRUE(lecture.SetBoucle(10.0, 14.0));
    // Started outside the passage, playback starts at its beginning.
    lecture.Place(30.0);
    lecture.Joue();
    ASSERT_EQ(son.demandes.size(), 1u);
    EXPECT_DOUBLE_EQ(son.demandes[0].Debut, 12.5);
    EXPECT_DOUBLE_EQ(son.demandes[0].BoucleDebut, 12.5);
    EXPECT_DOUBLE_EQ(son.demandes[0].BoucleFin, 16.5);
    struct Cas {
        double ecoule, position;
    } cas[] = {{0.0, 10.0}, {3.5, 13.5}, {4.0, 10.0}, {5.0, 11.0}, {8.5, 10.5}, {41.0, 11.0}};
    for (const Cas& c : cas) {
        son.ecoule = c.ecoule;
        EXPECT_NEAR(lecture.Position(), c.position, 1e-9) << c.ecoule;
    }
    // At half speed a turn takes twice as long.
    lecture.SetDemiVitesse(true);
    son.ecoule = 0.0;
    const double depart = lecture.Position();
    son.ecoule = 8.0;
    // 8 s heard at half speed is 4 s of show, exactly one turn, so the playhead is back where it
    // was.
    EXPECT_NEAR(lecture.Position(), depart, 1e-9);

    // Too short a passage is no loop.
    EXPECT_FALSE(lecture.SetBoucle(5.0, 5.05));
    EXPECT_FALSE(lecture.Boucle());
    // The refused passage also drops the old loop, and the device is restarted with no loop
    // bounds.
    EXPECT_EQ(son.demandes.back().BoucleFin, son.demandes.back().BoucleDebut);
    son.ecoule = 100.0;
    // With no loop, 100 s heard at half speed carries the playhead past the old passage's end.
    EXPECT_GT(lecture.Position(), 14.0);
}

TEST_F(Lecture, BeatClicksAreAskedOnTheMusicsClock)
{
    lecture.SetClics(true);
    EXPECT_TRUE(son.demandes.empty()); // nothing plays yet
    lecture.Joue();
    // The beats at 1.0 and 1.5 s shifted by the 2.5 s offset.
    EXPECT_EQ(son.demandes.back().Clics, (std::vector<double>{3.5, 4.0}));
    lecture.SetClics(false);
    // Turning clicks off while playing sends a new request without them, and playback goes on.
    EXPECT_TRUE(son.demandes.back().Clics.empty());
    EXPECT_TRUE(lecture.EnLecture());
}

TEST_F(Lecture, WithoutDeviceOrMusicTheSilentClockRunsAndSaysWhy)
{
    // Each row gives whether no device is given at all, the music path, what the device answers,
    // and the reason and status text expected.
    struct Cas {
        const char* nom;
        bool sansSortie;
        std::string chemin;
        ResultatSon reponse;
        RaisonSilence raison;
        TexteBilingue texte;
    } cas[] = {
        {"no music", false, "", ResultatSon::Joue, RaisonSilence::SansMusique, SilenceSansMusique},
        {"no device", false, "/m.wav", ResultatSon::SansSortie, RaisonSilence::SansSortie, SilenceSansSortie},
        {"unreadable", false, "/m.wav", ResultatSon::MusiqueIllisible, RaisonSilence::MusiqueIllisible,
         SilenceMusiqueIllisible},
        {"--no-audio", true, "/m.wav", ResultatSon::Joue, RaisonSilence::Desactivee, SilenceDesactivee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TempsFactice horloge;
        SortieFactice sortie;
        sortie.reponse = c.reponse;
        // A null device stands for audio turned off, whatever the device would answer.
        LectureSpectacle l(horloge, c.sansSortie ? nullptr : &sortie);
        l.OnMusique = [&] { return MusiqueLecture{c.chemin, 1.0, {}}; };
        EXPECT_EQ(l.Statut(Francais), ""); // nothing played yet
        l.Place(3.0);
        l.Joue();
        EXPECT_TRUE(l.EnLecture());
        EXPECT_TRUE(l.Muette());
        EXPECT_EQ(l.Raison(), c.raison);
        EXPECT_EQ(l.Statut(Francais), c.texte.Selon(Francais));
        EXPECT_EQ(l.Statut(Anglais), c.texte.Selon(Anglais));
        horloge.t += 2.0;
        sortie.ecoule = 50.0; // not listened to
        // The silent clock runs from the 3 s placed: 2 s on the clock gives 5 s, and the device's
        // count is not read.
        EXPECT_DOUBLE_EQ(l.Position(), 5.0);
        l.SetDemiVitesse(true);
        horloge.t += 2.0;
        // At half speed, 2 s on the clock adds 1 s of show.
        EXPECT_DOUBLE_EQ(l.Position(), 6.0);
        l.Pause();
        horloge.t += 2.0;
        // Paused, the clock moving changes nothing.
        EXPECT_DOUBLE_EQ(l.Position(), 6.0);
        EXPECT_FALSE(sortie.joue);
    }
}

TEST_F(Lecture, ADeviceThatStopsHandsOverToTheSilentClockAtThePlayhead)
{
    lecture.Place(1.0);
    lecture.Joue();
    son.ecoule = 2.0;
    // While the device works, checking it changes nothing.
    lecture.Surveille();
    EXPECT_FALSE(lecture.Muette());
    son.panne = true;
    lecture.Surveille();
    EXPECT_TRUE(lecture.Muette());
    EXPECT_EQ(lecture.Statut(Anglais), SilencePanne.Selon(Anglais));
    EXPECT_FALSE(son.joue);
    // The takeover happens at 1 + 2 = 3 s, and from there the clock drives the playhead.
    EXPECT_DOUBLE_EQ(lecture.Position(), 3.0);
    temps.t += 1.5;
    EXPECT_DOUBLE_EQ(lecture.Position(), 4.5);
    // Playing again asks the device again.
    son.panne = false;
    lecture.Pause();
    lecture.Joue();
    EXPECT_FALSE(lecture.Muette());
    EXPECT_DOUBLE_EQ(son.demandes.back().Debut, 4.5 + 2.5);
}

// The timeline's keys and ruler drive the document's playback.
class LigneLecture : public DocumentFixture {
protected:
    void SetUp() override
    {
        Construit(doc.Modele(), {{0, true, 0.0}, {1, false, 2.0}, {2, false, 3.0}, {3, true, 10.0}, {4, false, 1.0}});
        doc.Rafraichit();
        doc.SetLecture(&lecture);
        ligne = std::make_unique<TLigneTemps>(doc);
        ligne->Dimensions(1000, 300);
    }
    TempsFactice temps;
    SortieFactice son;
    // Declared after temps and son, so both exist when the playback is built with them.
    LectureSpectacle lecture{temps, &son};
    std::unique_ptr<TLigneTemps> ligne;
};

TEST_F(LigneLecture, SpacePlaysAndPausesAndTheRulerPlacesThePlayhead)
{
    // Space toggles between playing and paused.
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Espace, {}));
    EXPECT_TRUE(lecture.EnLecture());
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Espace, {}));
    EXPECT_EQ(lecture.Etat(), EtatLecture::Pause);

    const auto& e = ligne->Echelle();
    const int x = static_cast<int>(e.X(3.0));
    // A press halfway down the ruler at the pixel of 3 s places the playhead within one pixel's
    // worth of seconds of 3, and starts no drag.
    ligne->Appuie(x, GeometrieLigne::HautRegle / 2, {});
    EXPECT_NEAR(lecture.Position(), 3.0, e.SecondesParPixel());
    EXPECT_FALSE(ligne->GlisseEnCours());
    // Left of the time axis: the axis' first time.
    ligne->Appuie(2, 5, {});
    EXPECT_DOUBLE_EQ(lecture.Position(), e.Debut());
    // Below the ruler a click still selects.
    ligne->Relache(2, 5);
    EXPECT_TRUE(ligne->TirsSelectionnes().empty());

    // Without playback, Space is not the timeline's.
    doc.SetLecture(nullptr);
    EXPECT_FALSE(ligne->Touche(ToucheLigne::Espace, {}));
}

TEST_F(LigneLecture, TheViewPagesOnToKeepThePlayheadInSight)
{
    ligne->Touche(ToucheLigne::Plus, {});
    ligne->Touche(ToucheLigne::Plus, {});
    ligne->Touche(ToucheLigne::Debut, {});
    const auto& e = ligne->Echelle();
    const double page = e.Fin() - e.Debut();
    ASSERT_LT(page, 8.0);
    // Half a page from the start is already in sight, so the view keeps its start.
    ligne->SuitTete(page / 2);
    EXPECT_DOUBLE_EQ(e.Debut(), 0.0); // in sight: no move
    const double t = page + 0.5;
    ligne->SuitTete(t);
    EXPECT_GT(e.Fin(), t);
    EXPECT_LT(e.Debut(), t);
    // Back before the view (a loop's wrap).
    ligne->SuitTete(0.2);
    EXPECT_LE(e.Debut(), 0.2);
    EXPECT_GT(e.Fin(), 0.2);
}

TEST_F(LigneLecture, TheSelectedShotsGiveTheLoopsPassage)
{
    EXPECT_FALSE(ligne->PassageSelectionne().has_value());
    ligne->Selectionne({1, 4});
    const auto passage = ligne->PassageSelectionne();
    ASSERT_TRUE(passage.has_value());
    // The passage runs from the earliest selected shot's time less the margin to the latest's time
    // plus the margin.
    EXPECT_DOUBLE_EQ(passage->first, ligne->Temps().TempsTir(1) - TLigneTemps::MargePassage);
    EXPECT_DOUBLE_EQ(passage->second, ligne->Temps().TempsTir(4) + TLigneTemps::MargePassage);
}

} // namespace
} // namespace ZentTest
