#pragma once

#include <optional>
#include <string_view>

namespace Zent {

// Whole-text conversions of what the user typed into a cell or a field:
// surrounding blanks are allowed, anything else is a refusal.
std::optional<long long> LitEntierSaisi(std::string_view texte);
// Decimal number: "," and "." are both taken as the decimal separator,
// whatever the user's own, so "2,5" never becomes 25.
std::optional<double> LitNombreSaisi(std::string_view texte);
// Either decimal separator.
inline bool EstSeparateurDecimal(char c) { return c == ',' || c == '.'; }

} // namespace Zent
