/*
 * Parses a typed text as a whole. Spaces and tabs at both ends are dropped, then one leading '+'.
 * std::from_chars must then consume every remaining character. An empty result, leftover
 * characters or a value out of range all give nullopt. The decimal variant first turns both
 * separators into a point and refuses any character a plain decimal number cannot contain.
 */
#include "model/texte/Saisie.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Zent {

namespace {

// Only spaces and tabs are trimmed; a newline makes the text fail.
std::string_view SansBlancs(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

} // namespace

std::optional<long long> LitEntierSaisi(std::string_view texte)
{
    texte = SansBlancs(texte);
    // std::from_chars refuses a leading '+', so one is removed here. "++5" still fails.
    if (!texte.empty() && texte.front() == '+')
        texte.remove_prefix(1);
    if (texte.empty())
        return std::nullopt;
    long long v = 0;
    // A value beyond long long gives result_out_of_range and so nullopt.
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != texte.data() + texte.size())
        return std::nullopt;
    return v;
}

std::optional<double> LitNombreSaisi(std::string_view texte)
{
    texte = SansBlancs(texte);
    if (!texte.empty() && texte.front() == '+')
        texte.remove_prefix(1);
    std::string c(texte);
    for (char& ch : c) {
        // "2,5" becomes "2.5". Any other character, such as the letters of "inf", "nan" or hex,
        // refuses the whole text. "1,2.3" becomes "1.2.3", which fails the full-consumption check.
        if (EstSeparateurDecimal(ch))
            ch = '.';
        else if (!((ch >= '0' && ch <= '9') || ch == '-' || ch == 'e' || ch == 'E'))
            return std::nullopt;
    }
    if (c.empty())
        return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(c.data(), c.data() + c.size(), v, std::chars_format::general);
    // An overflowing exponent such as "1e999" is refused, and so is any non-finite result.
    if (r.ec != std::errc() || r.ptr != c.data() + c.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace Zent
