// The music under the timeline: chosen from the Show menu, loaded while the
// window goes on, drawn as a waveform band, saved beside the show and back
// from the peaks' cache on reopening.
#include "Application.h"

#include "support/SonsGeneres.h"

#include "files/FichierPlan.h"
#include "ui/core/ligne/DessinOnde.h"
#include "ui/qt/ligne/VueLigneTemps.h"

#include <QImage>

namespace {

using namespace Zent;
using namespace ZentTest;

// Pixels of the waveform's colour in the band at the bottom of the timeline.
int PixelsOnde(VueLigneTemps& vue)
{
    // Only the bottom band, HautOnde pixels high and right of the names column, is counted.
    const QImage image = vue.grab().toImage();
    const QColor onde(QRgb(Ligne::CouleurOnde));
    int n = 0;
    for (int y = image.height() - Ligne::HautOnde; y < image.height(); ++y)
        for (int x = Ligne::EchelleLigne::LargeurNoms; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when its summed RGB distance to the waveform colour is under 24. For
            // example, differences of 10, 5 and 8 sum to 23 and count.
            n += std::abs(c.red() - onde.red()) + std::abs(c.green() - onde.green()) + std::abs(c.blue() - onde.blue()) < 24;
        }
    return n;
}

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST_F(Application, TheMusicIsDrawnUnderTheTimelineAndComesBackFromTheCache)
{
    const QByteArray cacheAvant = qgetenv("XDG_CACHE_HOME");
    // Points the peaks' cache into the temporary folder so the reopening below finds a cache
    // written by this test; the old value is put back at the end.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(Chemin("cache")));
    ASSERT_TRUE(QDir().mkpath(Chemin("sons")) && QDir().mkpath(Chemin("shows")));
    const QString wav = Chemin("sons/feu.wav");
    // Sets the 3.0 s that Duree is checked against below.
    ASSERT_TRUE(EcritSon(QFile::encodeName(wav).toStdString(), SonWav, 22050, 1, Sinus(220.0, 3.0, 22050, 1, 0.5f)));

    FenetreDocument* doc = fenetre->FileNew();
    ASSERT_NE(doc, nullptr);
    VueLigneTemps& vue = doc->LigneTemps();
    ASSERT_TRUE(AttendQue([&] { return vue.isVisible() && vue.width() > 300; }));
    // Baseline count before any music, because other drawing can match the colour too.
    const int sans = PixelsOnde(vue);

    dialogues.reponses = {wav};
    fenetre->Commande(Action::ChoisirMusique)->trigger();
    Ligne::MusiqueDocument& musique = doc->Document().Musique();
    EXPECT_EQ(musique.CheminAbsolu(), QFile::encodeName(wav).toStdString());
    // Loading goes on after the command returns, so the test waits for it.
    ASSERT_TRUE(AttendQue([&] { return musique.Chargee(); })) << "taken over by the window's own timer";
    // The first load reads the sound itself; no cache exists yet.
    EXPECT_FALSE(musique.DuCache());
    EXPECT_DOUBLE_EQ(musique.Duree(), 3.0);
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();
    const int avec = PixelsOnde(vue);
    EXPECT_GT(avec, sans + 500) << "the waveform band is drawn";
    vue.grab().save(Captures() + "/ligne-musique.png");

    dialogues.reponses = {Chemin("shows/feu.tir")};
    fenetre->Commande(Action::EnregistrerSous)->trigger();
    ASSERT_FALSE(doc->Document().FichierModifie());
    const QByteArray plan = Contenu(Chemin("shows/feu.tir.plan"));
    // The plan file sits beside the show and stores the music relative to it: shows/ up one level
    // to sons/.
    EXPECT_TRUE(plan.contains("\"file\": \"../sons/feu.wav\"")) << plan.toStdString();

    fenetre->Commande(Action::Fermer)->trigger();
    // Closing may finish later, so the test waits until no document is left; the reopening then
    // builds a fresh one.
    ASSERT_TRUE(AttendQue([&] { return fenetre->Documents().empty(); }));
    FenetreDocument* relu = fenetre->OuvreFichier(Chemin("shows/feu.tir"));
    ASSERT_NE(relu, nullptr);
    Ligne::MusiqueDocument& reprise = relu->Document().Musique();
    ASSERT_TRUE(AttendQue([&] { return reprise.Chargee(); }));
    // The second load comes from the peaks written during the first one.
    EXPECT_TRUE(reprise.DuCache());
    EXPECT_EQ(reprise.CheminAbsolu(), QFile::encodeName(wav).toStdString());
    VueLigneTemps& vueRelue = relu->LigneTemps();
    ASSERT_TRUE(AttendQue([&] { return vueRelue.isVisible() && vueRelue.width() > 300; }));
    EXPECT_GT(PixelsOnde(vueRelue), sans + 500);

    // An unset variable is removed instead of being set to an empty value.
    if (cacheAvant.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", cacheAvant);
}

} // namespace
