// zentora-cli timeline: the whole show's timeline as a PNG or a one-page
// PDF, drawn by zentora-pdf without a window.
#include "support/DossierTemporaire.h"

#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "model/FeuArtifice.h"
#include "ui/core/ligne/ExportLigne.h"
#include "ui/core/ligne/GeometrieLigne.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

using namespace Zent;

// Every call returns a path inside one directory that is made on the first call, because the
// object is a function-local static, and shared by every test of this file; a name reused across
// cases, as "-exemple.png" is, must be removed before each run so a file left from earlier can't
// pass.
std::string Temporaire(const std::string& nom)
{
    static const ZentTest::DossierTemporaire dossier("zentora-ligne");
    return dossier.Chemin(nom);
}

const std::string Cli = ZENTORA_CLI;
const std::string Exemple = std::string(ZENTORA_SOURCES) + "/examples/feu-du-port.tir";

// The arguments are pasted unquoted into a shell line, so paths must hold no spaces. stderr is
// dropped and only the exit code comes back, or -1 when the process didn't exit normally (for
// instance killed by a signal), so a crash never matches an expected code.
int Lance(const std::string& arguments)
{
    const int r = std::system((Cli + " timeline " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

// A failed load is only a non-fatal expectation: the test goes on with whatever show came back and
// fails later on its sizes.
Spectacle Lit(const std::string& chemin)
{
    Spectacle show;
    EXPECT_TRUE(Fichier::ChargeSpectacle(chemin, show, Francais, ',').Charge);
    return show;
}

// The picture's height is a fixed band for the header plus one fixed height per lane. For example,
// a show with two satellites has three lanes and gives HautCouloirs + 3 × HauteurParCouloir.
int HauteurAttendue(std::size_t couloirs)
{
    return Ligne::GeometrieLigne::HautCouloirs + static_cast<int>(couloirs) * Ligne::ExportLigne::HauteurParCouloir;
}

TEST(Ligne, TheSampleShowAsAPictureOfTheAskedSize)
{
    const Spectacle show = Lit(Exemple);
    struct Cas {
        const char* options;
        int largeur, hauteur;
    };
    // The default and --width cases draw one lane per satellite plus one, and --width changes only
    // the width, never the height. With --lanes groups the sample gives 10 lanes whatever its
    // satellites.
    const Cas cas[] = {
        {"", 1600, HauteurAttendue(show.Satelites.Nombre() + 1)},
        {"--width 900", 900, HauteurAttendue(show.Satelites.Nombre() + 1)},
        {"--lanes groups --lang en", 1600, HauteurAttendue(10)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.options);
        const std::string png = Temporaire("-exemple.png");
        // The old PNG is removed so that, if the CLI writes nothing, QImage finds no file and
        // isNull() fails instead of reading the previous case's picture.
        std::remove(png.c_str());
        ASSERT_EQ(Lance(Exemple + " -o " + png + " " + c.options), 0);
        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), c.largeur);
        EXPECT_EQ(image.height(), c.hauteur);
    }
}

TEST(Ligne, MovingOneShotChangesThePictureWhereItWasAndWhereItGoes)
{
    Spectacle show = Lit(Exemple);
    // Shot 3 from 4 s to 5 s; shot 4 (5.5 s) keeps its time, the show its length.
    ASSERT_DOUBLE_EQ(show.Programme.Tir(3).RetardAbsolu, 4.0);
    // The in-process export gives the x where shot 3 is drawn before and after the move. Its width
    // of 1600 is the width the first test checks for the CLI with no options, which the PNGs below
    // use.
    const Ligne::ExportLigne avant(show, 1600, ModeCouloirs::Satelites, Francais, ',');
    const double xAvant = avant.Vue().X(4.0);
    show.Programme.SetRetardAbsolu(3, 5.0, true);
    const Ligne::ExportLigne apres(show, 1600, ModeCouloirs::Satelites, Francais, ',');
    // If the duration changed, the time scale would change and every x would move, so the whole
    // picture would differ and the neighbourhood check below would mean nothing.
    ASSERT_DOUBLE_EQ(apres.Contenu().Duree(), avant.Contenu().Duree());
    const double xApres = apres.Vue().X(5.0);
    // Each place is checked within ±15 px (Voisinage), so the two bands overlap unless the two x
    // are more than 30 px apart; 40 leaves a margin.
    ASSERT_GT(xApres - xAvant, 40.0) << "far enough apart to tell the two places";

    const std::string deplace = Temporaire("-deplace.tir");
    ASSERT_TRUE(Fichier::EcritFichierProgramme(deplace, show, ','));
    const std::string png0 = Temporaire("-avant.png"), png1 = Temporaire("-apres.png");
    ASSERT_EQ(Lance(Exemple + " -o " + png0), 0);
    ASSERT_EQ(Lance(deplace + " -o " + png1), 0);
    const QImage i0(QString::fromStdString(png0)), i1(QString::fromStdString(png1));
    ASSERT_EQ(i0.size(), i1.size());
    constexpr int Voisinage = 15;
    bool pres0 = false, pres1 = false;
    // The scan goes column by column and breaks at a column's first differing pixel, so each
    // changed column is tested once against the two bands. For example, a change at xAvant + 20 is
    // in neither band and fails.
    for (int x = 0; x < i0.width(); ++x)
        for (int y = 0; y < i0.height(); ++y) {
            if (i0.pixel(x, y) == i1.pixel(x, y))
                continue;
            const bool ici0 = std::abs(x - xAvant) <= Voisinage, ici1 = std::abs(x - xApres) <= Voisinage;
            EXPECT_TRUE(ici0 || ici1) << "a change at x " << x << ", y " << y;
            pres0 = pres0 || ici0;
            pres1 = pres1 || ici1;
            break;
        }
    EXPECT_TRUE(pres0) << "the shot left its place";
    EXPECT_TRUE(pres1) << "the shot is drawn at its new place";
}

TEST(Ligne, OnePagePdfAndRefusals)
{
    const std::string pdf = Temporaire("-exemple.pdf");
    // The output's extension chooses the format: the same call with .png gives a picture, with
    // .pdf a PDF, and pdfinfo's "Pages:" line must show exactly 1.
    ASSERT_EQ(Lance(Exemple + " -o " + pdf), 0);
    const std::string info = Temporaire("-info");
    ASSERT_EQ(std::system(("pdfinfo " + pdf + " >" + info).c_str()), 0);
    std::ifstream f(info);
    const std::string texte(std::istreambuf_iterator<char>(f), {});
    EXPECT_NE(texte.find("Pages:           1\n"), std::string::npos) << texte;

    // Bad options exit 64: an unknown extension, a width of 10, an unknown lane mode, and an
    // output path equal to the show itself. A show that can't be read exits 2.
    EXPECT_EQ(Lance(Exemple + " -o " + Temporaire("-x.jpg")), 64);
    EXPECT_EQ(Lance(Exemple + " -o " + Temporaire("-x.png") + " --width 10"), 64);
    EXPECT_EQ(Lance(Exemple + " -o " + Temporaire("-x.png") + " --lanes rows"), 64);
    EXPECT_EQ(Lance(Exemple + " -o " + Exemple), 64) << "never over the show";
    EXPECT_EQ(Lance(Temporaire("-absent.tir") + " -o " + Temporaire("-x.png")), 2);
}

} // namespace
