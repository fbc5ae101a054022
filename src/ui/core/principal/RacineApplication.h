#pragma once

#include "device/Horloge.h"
#include "device/PortSerie.h"
#include "device/SourcePorts.h"
#include "ui/core/Dialogue.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <functional>
#include <memory>
#include <string>

namespace Zent {

// What the application uses of the world around it, built once in main()
// and handed to the main window and the dialogs it opens. Tests build
// their own: a port source of their own, scripted boxes and sounds.
struct RacineApplication {
    SourcePorts& Ports;
    Horloge& LHorloge;
    std::function<std::unique_ptr<PortSerie>()> NouveauPort;
    Messages& Msg;
    Sons& Sonore;
    // The user's decimal mark and locale name ("fr_FR", "C"), read once.
    char SeparateurDecimal = ',';
    std::string NomLocale;

    AccesPorts Acces() const { return {Ports, LHorloge, NouveauPort}; }
};

} // namespace Zent
