/*
 * Pulls values out of "key;value" lines. ValeurCle finds the value after a key, and TexteCle and
 * EntierCle turn it into a trimmed text or an integer through TexteTermine and EntierPrefixe.
 * ReelPrefixe reads a decimal number from a field. The number readers take what converts from the
 * start and ignore the rest of the field.
 */
#include "files/TexteFichier.h"

#include <charconv>
#include <limits>

namespace Zent::Fichier {

std::optional<std::string_view> ValeurCle(std::string_view ligne, std::string_view cle)
{
    // The key may stand anywhere in the line: with "Nom;Feu;x" and key "Nom", the value is
    // "Feu;x".
    const std::size_t position = ligne.find(cle);
    if (position == std::string_view::npos)
        return std::nullopt;
    const std::size_t separateur = ligne.find(';', position);
    if (separateur == std::string_view::npos)
        return std::nullopt;
    return ligne.substr(separateur + 1);
}

std::string_view TexteTermine(std::string_view valeur)
{
    // Texts end at a NUL byte, as the fields that show them do; otherwise
    // the blank the writer puts in its place would be stripped on the next
    // load, and a show would change each time it is saved.
    return Elague(valeur.substr(0, valeur.find('\0')));
}

std::optional<std::string> TexteCle(std::string_view ligne, std::string_view cle)
{
    const auto valeur = ValeurCle(ligne, cle);
    if (!valeur)
        return std::nullopt;
    return std::string(TexteTermine(*valeur));
}

std::optional<long long> EntierPrefixe(std::string_view texte)
{
    bool negatif = false;
    std::size_t i = 0;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-'))
        negatif = texte[i++] == '-';
    if (i >= texte.size() || texte[i] < '0' || texte[i] > '9')
        return std::nullopt;
    constexpr long long max = std::numeric_limits<long long>::max();
    long long v = 0;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
        const int chiffre = texte[i] - '0';
        // Tested before multiplying, so v never overflows: it sticks at the maximum, and a
        // negative value ends at minus the maximum.
        v = v > (max - chiffre) / 10 ? max : v * 10 + chiffre;
    }
    return negatif ? -v : v;
}

std::optional<long long> EntierCle(std::string_view ligne, std::string_view cle)
{
    const auto valeur = ValeurCle(ligne, cle);
    if (!valeur)
        return std::nullopt;
    // Skips to the first sign or digit: " abc -5" gives -5, but " a-b12" stops at "-b" and gives
    // none.
    const std::size_t debut = valeur->find_first_of(DebutNombre);
    if (debut == std::string_view::npos)
        return std::nullopt;
    return EntierPrefixe(valeur->substr(debut));
}

double ReelPrefixe(std::string_view texte)
{
    texte = Elague(texte, " \t\n\r");
    bool negatif = false;
    // The sign is taken here because from_chars refuses a leading "+": "+2.5s" reads 2.5, and
    // "-2.5s" gives -2.5.
    if (!texte.empty() && (texte.front() == '+' || texte.front() == '-')) {
        negatif = texte.front() == '-';
        texte.remove_prefix(1);
    }
    double v = 0.0;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        v = std::numeric_limits<double>::infinity();
    else if (r.ec != std::errc())
        v = 0.0;
    return negatif ? -v : v;
}

} // namespace Zent::Fichier
