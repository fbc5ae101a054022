/*
 * Writes the probe's beat count to its file on each tick of a Qt timer; whether a probe exists at
 * all is decided by the environment variable.
 */
#include "ui/qt/principal/SondeVie.h"

#include <QSaveFile>

#include <cstdlib>

namespace Zent {

SondeVie::SondeVie(QString chemin, int periodeMs, QObject* parent) : QObject(parent), Chemin(std::move(chemin))
{
    connect(&Minuterie, &QTimer::timeout, this, &SondeVie::Bat);
    Minuterie.start(periodeMs);
    // A first beat at once, so the file holds 1 before the first period ends.
    Bat();
}

SondeVie* SondeVie::DepuisEnvironnement(QObject* parent)
{
    const char* chemin = std::getenv("ZENTORA_SOAK_SONDE");
    if (!chemin || !*chemin)
        return nullptr;
    // One beat per second; a parent, when given, deletes the probe with itself.
    return new SondeVie(QString::fromLocal8Bit(chemin), 1000, parent);
}

void SondeVie::Bat()
{
    ++Compte;
    // Renamed into place: the watchdog never reads a half-written count.
    QSaveFile fichier(Chemin);
    if (fichier.open(QIODevice::WriteOnly)) {
        fichier.write(QByteArray::number(Compte) + '\n');
        fichier.commit();
    }
}

} // namespace Zent
