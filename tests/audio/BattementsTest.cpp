/*
 * Checks tempo and beat detection: TempoDesBattements on hand-made beat lists, then
 * DetecteBattements on a generated click track. The detected beats are compared both ways with the
 * true times, and with what the command-line beats verb writes as JSON.
 */
#include "audio/Battements.h"

#include "support/DossierTemporaire.h"
#include "support/SonsGeneres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace Zent::Audio;

namespace {

// Share of `a` (from `depuis` on) with an element of `b` within `tolerance`.
double Part(const std::vector<double>& a, const std::vector<double>& b, double depuis, double tolerance)
{
    // `b` must be sorted: lower_bound finds its first element at or above t - tolerance, and that
    // element matches when it is also at most t + tolerance. For example, with t = 1.0 and
    // tolerance 0.02, an element at 0.99 counts and one at 1.03 does not.
    int dedans = 0, total = 0;
    for (const double t : a) {
        if (t < depuis)
            continue;
        ++total;
        const auto proche = std::lower_bound(b.begin(), b.end(), t - tolerance);
        if (proche != b.end() && *proche <= t + tolerance)
            ++dedans;
    }
    // With no element of `a` at or after `depuis`, the share is 0, so a check on it fails instead
    // of dividing by zero.
    return total ? static_cast<double>(dedans) / total : 0.0;
}

} // namespace

TEST(Battements, TempoFromBeatTimesIgnoresAMissedOrExtraBeat)
{
    struct Cas {
        std::vector<double> temps;
        double tempo;
    };
    // Fewer than two beats give a tempo of 0. Each other case expects the tempo of its usual gap,
    // even with one beat missed, one extra or a little jitter: a 0.5 s gap gives 60 / 0.5 = 120,
    // and 0.6 s gives 100.
    const Cas cas[] = {{{}, 0.0},
                       {{1.0}, 0.0},
                       {{0.0, 0.5, 1.0, 1.5, 2.0}, 120.0},
                       {{0.0, 0.5, 1.0, 2.0, 2.5, 3.0}, 120.0},            // one missed
                       {{0.0, 0.5, 0.7, 1.0, 1.5, 2.0, 2.5}, 120.0},       // one extra
                       {{0.0, 0.6, 1.2, 1.8, 2.4}, 100.0},
                       {{0.0, 0.499, 1.001, 1.5, 1.999, 2.5}, 120.0}};
    for (const Cas& c : cas)
        EXPECT_NEAR(TempoDesBattements(c.temps), c.tempo, 0.01) << c.temps.size();
}

TEST(Battements, ClickTrackOverNoiseAt120)
{
    ZentTest::DossierTemporaire d;
    std::vector<double> vrais;
    // A click every 0.5 s from 0.25 s to 59.75 s: 120 clicks over the minute, at 120 beats per
    // minute.
    for (double t = 0.25; t < 60.0; t += 0.5)
        vrais.push_back(t);
    ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("clics.wav"), ZentTest::SonWav, 44100, 1,
                                   ZentTest::PisteDeClics(vrais, 60.0, 44100, 0.7f, 0.01f)));
    LecteurSon l;
    ASSERT_EQ(l.Ouvre(d.Chemin("clics.wav")), ErreurSon::Aucune);
    Battements b;
    ASSERT_EQ(DetecteBattements(l, b), ErreurSon::Aucune);
    EXPECT_NEAR(b.Tempo, 120.0, 1.0);
    // Part's lower_bound search below needs the found times in order.
    ASSERT_TRUE(std::is_sorted(b.Temps.begin(), b.Temps.end()));
    // Both directions from 3 s on, within 20 ms: the found beats cover the true ones, and few
    // found marks fall off a true beat.
    EXPECT_GE(Part(vrais, b.Temps, 3.0, 0.020), 0.95) << "beats found";
    EXPECT_GE(Part(b.Temps, vrais, 3.0, 0.020), 0.95) << "marks on a beat";

    // The verb writes the same.
    const std::string commande =
        std::string(ZENTORA_CLI) + " beats " + d.Chemin("clics.wav") + " -o " + d.Chemin("marks.json");
    // Runs the command-line tool named by the ZENTORA_CLI macro; a non-zero exit stops the test
    // before the JSON is read.
    ASSERT_EQ(std::system(commande.c_str()), 0);
    const nlohmann::json j = nlohmann::json::parse(std::ifstream(d.Chemin("marks.json")));
    EXPECT_NEAR(j.at("tempo").get<double>(), 120.0, 1.0);
    ASSERT_EQ(j.at("beats").size(), b.Temps.size());
    // Once the counts match, one beat is compared to a millisecond.
    EXPECT_NEAR(j.at("beats")[10].get<double>(), b.Temps[10], 0.001);
}
