#pragma once

#include "ui/core/ligne/ExportLigne.h"

#include <QString>

#include <string>

namespace Zent {

// The whole show's timeline as a PNG picture of the export's size.
bool EcritLignePng(const Ligne::ExportLigne& ligne, const QString& chemin);
// The same as a one-page landscape A4 PDF, the show's title above it.
bool EcritLignePdf(const Spectacle& show, ModeCouloirs mode, Langue langue, char separateur, const QString& chemin);

} // namespace Zent
