/*
 * Converts the music path between the absolute form kept in memory and the form stored with a
 * show, relative to the show's folder, and escapes path bytes into ASCII text and back. Both path
 * helpers resolve the show's path through Absolu, so they agree on the folder.
 */
#include "files/CheminMusique.h"

#include <filesystem>
#include <system_error>

namespace Zent::Fichier {

namespace fs = std::filesystem;

namespace {

fs::path Absolu(const fs::path& chemin)
{
    std::error_code ec;
    const fs::path a = fs::absolute(chemin, ec);
    // If the absolute form cannot be had, the path is normalized as given.
    return (ec ? chemin : a).lexically_normal();
}

int Chiffre(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string CheminMusiqueRelatif(const std::string& absolu, const std::string& cheminProgramme)
{
    if (absolu.empty() || absolu[0] != '/' || cheminProgramme.empty())
        return absolu;
    const fs::path dossier = Absolu(cheminProgramme).parent_path();
    // Example: "/home/u/show/music/a.mp3" with show "/home/u/show/f.prg" gives "music/a.mp3"; when
    // no relative path exists the result is empty and the absolute path is kept.
    const fs::path relatif = fs::path(absolu).lexically_normal().lexically_relative(dossier);
    return relatif.empty() ? absolu : relatif.string();
}

std::string CheminMusiqueAbsolu(const std::string& stocke, const std::string& cheminProgramme)
{
    if (stocke.empty() || stocke[0] == '/')
        return stocke;
    // Example: "../a.mp3" for the show "/home/u/show/f.prg" gives "/home/u/a.mp3".
    return (Absolu(cheminProgramme).parent_path() / stocke).lexically_normal().string();
}

std::string EchappeChemin(std::string_view chemin)
{
    static constexpr char Hexa[] = "0123456789ABCDEF";
    std::string echappe;
    for (const char c : chemin) {
        const auto o = static_cast<unsigned char>(c);
        // Example: byte 0xE9 becomes "%E9" and '%' becomes "%25", so unescaping never takes a
        // literal '%' for an escape.
        if (o >= 0x80 || c == '%') {
            echappe += '%';
            echappe += Hexa[o >> 4];
            echappe += Hexa[o & 0xF];
        } else {
            echappe += c;
        }
    }
    return echappe;
}

std::optional<std::string> DesechappeChemin(std::string_view echappe)
{
    std::string chemin;
    for (std::size_t i = 0; i < echappe.size(); ++i) {
        const char c = echappe[i];
        if (static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt; // the escaped form is plain ASCII
        if (c != '%') {
            chemin += c;
            continue;
        }
        // A '%' needs two more characters, each a hex digit of either case: "a%4" and "%G0" are
        // rejected.
        if (i + 2 >= echappe.size())
            return std::nullopt;
        const int h = Chiffre(echappe[i + 1]), l = Chiffre(echappe[i + 2]);
        if (h < 0 || l < 0)
            return std::nullopt;
        chemin += static_cast<char>(h * 16 + l);
        i += 2;
    }
    return chemin;
}

} // namespace Zent::Fichier
