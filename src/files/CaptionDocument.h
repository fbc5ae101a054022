#pragma once

#include <string>

namespace Zent::Fichier {

// The caption of a document read from or saved to `chemin`: the file name
// without its folder or its last extension (a leading dot is kept), turned
// from the file system's UTF-8 into Windows-1252 like every shown text.
std::string CaptionDocument(const std::string& chemin);

} // namespace Zent::Fichier
