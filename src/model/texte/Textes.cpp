/*
 * Provides bilingual text selection, trimming and a small printf-like formatter. Formate walks the
 * format once and parses each placeholder into a Conversion. Applique then converts the next
 * ArgFormat to the kind the conversion asks for through EnEntier, EnReel or EnTexte, and pads the
 * result to the width. Values are consumed in order, one for each recognised placeholder. Unknown
 * or unfilled placeholders are copied as written and consume nothing.
 */
#include "model/texte/Textes.h"

#include "model/texte/Cp1252.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Zent {

std::string TexteBilingue::Selon(Langue langue) const
{
    // Any value other than Anglais, including an invalid one, gives the French text.
    return Utf8VersCp1252(langue == Anglais ? en : fr);
}

// Strips every character of `jeu` from both ends. " ;abc\n" gives "abc", and a text made only of
// such characters gives an empty view. The result points into `texte`, so it must not outlive it.
std::string_view Elague(std::string_view texte, std::string_view jeu)
{
    const std::size_t debut = texte.find_first_not_of(jeu);
    if (debut == std::string_view::npos)
        return {};
    const std::size_t fin = texte.find_last_not_of(jeu);
    return texte.substr(debut, fin - debut + 1);
}

namespace {

// The flags '-', '0' and '+', the width, and a precision of -1 when none was written.
struct Conversion {
    bool gauche = false, zeros = false, plus = false;
    int largeur = 0;
    int precision = -1;
    char conversion = 0;
};

std::string Entier(long long v) { return std::to_string(v); }

long long EnEntier(const ArgFormat& a)
{
    if (auto p = std::get_if<long long>(&a.Valeur))
        return *p;
    if (auto p = std::get_if<unsigned long long>(&a.Valeur))
        return static_cast<long long>(*p);
    // A double is truncated toward zero. NaN, infinities and magnitudes of 9e18 or more become 0,
    // which avoids an out-of-range conversion.
    if (auto p = std::get_if<double>(&a.Valeur))
        return std::isfinite(*p) && std::fabs(*p) < 9e18 ? static_cast<long long>(*p) : 0;
    return 0;
}

double EnReel(const ArgFormat& a)
{
    if (auto p = std::get_if<double>(&a.Valeur))
        return *p;
    if (auto p = std::get_if<long long>(&a.Valeur))
        return static_cast<double>(*p);
    if (auto p = std::get_if<unsigned long long>(&a.Valeur))
        return static_cast<double>(*p);
    return 0.0;
}

std::string EnTexte(const ArgFormat& a)
{
    if (auto p = std::get_if<std::string>(&a.Valeur))
        return *p;
    if (auto p = std::get_if<long long>(&a.Valeur))
        return std::to_string(*p);
    if (auto p = std::get_if<unsigned long long>(&a.Valeur))
        return std::to_string(*p);
    // A double prints with std::to_string's six decimals: 2.5 gives "2.500000".
    return std::to_string(std::get<double>(a.Valeur));
}

std::string Reel(double v, int precision)
{
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    // Fixed notation, independent of the locale. If the digits do not fit in the buffer, "?" is
    // printed.
    char tampon[400];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, precision);
    return r.ec == std::errc() ? std::string(tampon, r.ptr) : std::string("?");
}

std::string Applique(const Conversion& s, const ArgFormat& a)
{
    std::string corps;
    switch (s.conversion) {
    case 'i':
    case 'd':
        corps = Entier(EnEntier(a));
        // The '+' flag only adds a sign to non-negative values: "%+i" with 5 gives "+5".
        if (s.plus && corps[0] != '-')
            corps.insert(0, 1, '+');
        break;
    case 'u': {
        // An unsigned value prints as is. Other kinds are truncated to 32 bits, so -1 prints
        // "4294967295".
        if (auto p = std::get_if<unsigned long long>(&a.Valeur))
            corps = std::to_string(*p);
        else
            corps = std::to_string(static_cast<std::uint32_t>(EnEntier(a)));
        break;
    }
    case 'f':
        // Without a precision %f uses 6 decimals, like printf.
        corps = Reel(EnReel(a), s.precision < 0 ? 6 : s.precision);
        break;
    default:
        corps = EnTexte(a);
        // %s precision truncates: "%.3s" of "abcdef" gives "abc".
        if (s.precision >= 0 && corps.size() > static_cast<std::size_t>(s.precision))
            corps.resize(static_cast<std::size_t>(s.precision));
        break;
    }
    const auto largeur = static_cast<std::size_t>(s.largeur);
    if (corps.size() < largeur) {
        const std::size_t manque = largeur - corps.size();
        // The '-' flag pads on the right and takes priority over '0'.
        if (s.gauche)
            corps.append(manque, ' ');
        else if (s.zeros && s.conversion != 's') {
            const std::size_t signe = (!corps.empty() && (corps[0] == '-' || corps[0] == '+')) ? 1 : 0;
            corps.insert(signe, manque, '0');
        } else
            corps.insert(0, manque, ' ');
    }
    return corps;
}

} // namespace

std::string Formate(std::string_view format, std::initializer_list<ArgFormat> valeurs)
{
    std::string sortie;
    auto suivante = valeurs.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            sortie += format[i];
            continue;
        }
        // debut remembers the '%' so an unusable placeholder can be copied back whole.
        const std::size_t debut = i++;
        if (i < format.size() && format[i] == '%') {
            sortie += '%';
            continue;
        }
        Conversion s;
        // The flags may come in any order and may repeat.
        for (; i < format.size(); ++i) {
            const char c = format[i];
            if (c == '-')
                s.gauche = true;
            else if (c == '0')
                s.zeros = true;
            else if (c == '+')
                s.plus = true;
            else
                break;
        }
        // The width is capped at 1000 and the precision at 100, so a long digit run can neither
        // overflow int nor ask for huge padding.
        for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
            s.largeur = std::min(s.largeur * 10 + (format[i] - '0'), 1000);
        if (i < format.size() && format[i] == '.') {
            s.precision = 0;
            for (++i; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
                s.precision = std::min(s.precision * 10 + (format[i] - '0'), 100);
        }
        const char conv = i < format.size() ? format[i] : 0;
        const bool connue = conv == 'i' || conv == 'd' || conv == 'u' || conv == 's' || conv == 'f';
        if (!connue || suivante == valeurs.end()) {
            // Copies from the '%' through the conversion character, or to the end if the format
            // ends first. "%q" stays "%q", a trailing "%" stays "%", and "%i" stays "%i" once the
            // values run out.
            sortie.append(format.substr(debut, i - debut + (i < format.size() ? 1 : 0)));
            continue;
        }
        s.conversion = conv;
        sortie += Applique(s, *suivante++);
    }
    return sortie;
}

} // namespace Zent
