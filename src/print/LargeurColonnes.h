#pragma once

#include "print/MiseEnPage.h"

namespace Zent::Impression {

// The narrowest width that shows `texte`, in the current font, on at most
// `lignes` lines cut between words as the table cells cut them (a word is
// never split), no line wider than it.
int LargeurSurLignes(Canvas& c, const std::string& texte, int lignes);

// Columns of a table whose last column is a free text (the description):
// the natural widths while they leave it a third of the table; otherwise the
// other columns narrow, their headers on up to two lines and their widest
// texts (`donnees`, one a column) still on one, and both fonts lose a point
// at a time, down to 7 and 5, while even that leaves the last one too little.
Colonnes CalculColonnesAvecDescription(Canvas& c, const TypeListeTextColone& textesLargeur,
                                       const TypeListeTextColone& entetes, const TypeListeTextColone& donnees,
                                       const TypeMargesImpression& m);

} // namespace Zent::Impression
