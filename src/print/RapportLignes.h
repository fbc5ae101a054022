#pragma once

#include "model/texte/Textes.h"
#include "print/Canvas.h"

#include <string>
#include <vector>

namespace Zent::Impression {

// A report that is a title and lines of text (a record of a check, kept
// with the show's papers): the title on every page, the lines wrapped to
// the page's width, the date and page number at the foot. One job; a
// failure aborts it (nothing printed) and gives false.
bool ImprimeLignes(Canvas& c, const std::string& titreTravail, const std::string& titre,
                   const std::vector<std::string>& lignes, Langue langue);

} // namespace Zent::Impression
