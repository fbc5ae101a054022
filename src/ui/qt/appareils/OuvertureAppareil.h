#pragma once

#include "ui/core/appareils/PreparationTransfert.h"
#include "ui/core/principal/RacineApplication.h"

class QWidget;

namespace Zent {

class DialoguesFichier;

// Shows the device dialog a set-up names, modal over `parent`, with the
// application's ports, clock, boxes and sounds.
void OuvreAppareil(const PreparationTransfert& preparation, RacineApplication& racine, DialoguesFichier& fichiers,
                   QWidget* parent);

} // namespace Zent
