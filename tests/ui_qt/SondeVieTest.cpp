/*
 * Checks the heartbeat probe that keeps a counter in a file: the count is written at construction
 * and rises only while the Qt event loop runs, so a blocked thread freezes it and its file agrees
 * with Battements(). The second test checks that the probe is built from ZENTORA_SOAK_SONDE only
 * when the variable holds a path, and is parented to the object given.
 */
#include "ui/qt/principal/SondeVie.h"

#include "support/DossierTemporaire.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Zent;
using namespace ZentTest;

namespace {

// Returns -1 when the file cannot be opened, otherwise its trimmed text as a number, 0 if it does
// not parse.
long long Compte(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().trimmed().toLongLong();
}

} // namespace

// The count moves while the loop runs and stands still while it is stuck:
// what the watchdog tells a hang by.
TEST(SondeVie, CompteAvanceAvecLaBoucleEtSArreteSansElle)
{
    const DossierTemporaire dossier("zentora-sonde");
    const QString chemin = QString::fromStdString(dossier.Chemin("sonde"));
    SondeVie sonde(chemin, 20);
    EXPECT_EQ(Compte(chemin), 1); // written at once, before the first tick

    // qWaitFor processes events while it waits, which is what lets the probe's timer tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compte(chemin) >= 3; }, 5000));
    const long long avant = Compte(chemin);
    std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the loop blocked
    // sleep_for blocks the thread without processing events, so no tick can write in between.
    EXPECT_EQ(Compte(chemin), avant);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Compte(chemin) > avant; }, 5000));
    EXPECT_EQ(static_cast<unsigned long long>(Compte(chemin)), sonde.Battements());
}

TEST(SondeVie, SeulementSousLaVariable)
{
    const DossierTemporaire dossier("zentora-sonde");
    const std::string chemin = dossier.Chemin("battement");
    // Both an empty value and an absent variable must give no probe.
    for (const char* valeur : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        if (valeur)
            setenv("ZENTORA_SOAK_SONDE", valeur, 1);
        else
            unsetenv("ZENTORA_SOAK_SONDE");
        EXPECT_EQ(SondeVie::DepuisEnvironnement(nullptr), nullptr);
    }
    setenv("ZENTORA_SOAK_SONDE", chemin.c_str(), 1);
    QObject parent;
    const SondeVie* sonde = SondeVie::DepuisEnvironnement(&parent);
    // Unset at once so the variable does not leak into later tests.
    unsetenv("ZENTORA_SOAK_SONDE");
    ASSERT_NE(sonde, nullptr);
    // Owned by the parent, which deletes it when it goes out of scope.
    EXPECT_EQ(sonde->parent(), &parent);
    EXPECT_EQ(Compte(QString::fromStdString(chemin)), 1);
}
