#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace Zent {

// A liveness probe for the soak's watchdog: a counter rewritten into a file
// from the GUI thread's event loop. The count keeps moving while any loop
// runs (a modal box, a device dialog waiting on its port) and stops only
// when the loop itself is stuck.
class SondeVie : public QObject {
public:
    SondeVie(QString chemin, int periodeMs, QObject* parent = nullptr);
    // Built from ZENTORA_SOAK_SONDE; none when the variable is unset or empty.
    static SondeVie* DepuisEnvironnement(QObject* parent);
    unsigned long long Battements() const { return Compte; }

private:
    void Bat();
    QString Chemin;
    QTimer Minuterie;
    unsigned long long Compte = 0;
};

} // namespace Zent
