#pragma once

#include <string>

namespace ZentManuel {

// Text as roff reads it literally: backslashes, minus signs and a leading
// dot or quote escaped.
std::string Echappe(const std::string& texte);

// A manual page (section 1) made from a program's --help text: the "usage:"
// lines as the synopsis, the first paragraphs as the description, and each
// "heading:" line at the margin as a section of its own.
std::string PageDepuisAide(const std::string& programme, const std::string& resume, const std::string& aide,
                           const std::string& version);

} // namespace ZentManuel
