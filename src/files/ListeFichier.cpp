/*
 * Turns satellite search-list files into console lists and back. Reading takes the whole file
 * (LitFichierListe), cuts it into numbers (NombresListe) and adds them one by one to a
 * TypeTableauNumSerie (ChargeListe). Writing makes one fixed-width line per serial number
 * (TexteListe) and hands it to the backup-keeping writer (EcritListe).
 */
#include "files/ListeFichier.h"

#include "files/EcritureSure.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

namespace Zent::Fichier {

namespace {

// An optional "+", then digits up to the first other character: "+0400000123" gives 400000123,
// "12ab" gives 12, and "-5" and "" give 0.
std::uint32_t ValeurRun(std::string_view run)
{
    std::size_t i = 0;
    if (i < run.size() && run[i] == '+')
        ++i;
    std::uint64_t v = 0;
    for (; i < run.size() && run[i] >= '0' && run[i] <= '9'; ++i) {
        v = v * 10 + static_cast<std::uint64_t>(run[i] - '0');
        if (v > std::numeric_limits<std::uint32_t>::max())
            return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(v);
}

} // namespace

std::vector<std::uint32_t> NombresListe(std::string_view texte)
{
    // The whole text at once: a number is never cut where a read would end.
    // Spreadsheets start their UTF-8 files with a byte-order mark: it would
    // hide the first number.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (texte.substr(0, Bom.size()) == Bom)
        texte.remove_prefix(Bom.size());
    std::vector<std::uint32_t> nombres;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = texte.find_first_of(SeparateursListe, debut);
        // Empty runs count too: "1,,2" gives 1, 0, 2, and "1\r\n" gives 1, 0, 0.
        nombres.push_back(ValeurRun(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut)));
        if (fin == std::string_view::npos)
            break;
        debut = fin + 1;
    }
    // Otherwise an empty text would yield a single 0 from its one empty run.
    if (texte.empty())
        nombres.clear();
    return nombres;
}

ListeChargee ChargeListe(std::string_view texte)
{
    ListeChargee chargee;
    for (const std::uint32_t numero : NombresListe(texte)) {
        // Stops only once an accepted number leaves the list full, so a file whose last number
        // fills the list still reports Complete.
        if (chargee.Liste.AjouteNumSerie(numero) == Succes && chargee.Liste.ListeRecherchePleine()) {
            chargee.Complete = true;
            break;
        }
    }
    return chargee;
}

std::string TexteListe(const TypeTableauNumSerie& liste)
{
    std::string texte;
    for (std::size_t i = 0; i < liste.Nombre(); ++i) {
        char ligne[16];
        // 400000123 gives "0400000123\r\n": 13 bytes with the NUL, since no 32-bit value has more
        // than ten digits.
        std::snprintf(ligne, sizeof ligne, "%010lu\r\n", static_cast<unsigned long>(liste.GetNumSerie(i)));
        texte += ligne;
    }
    return texte;
}

std::string NomFichierListe(const std::string& chemin)
{
    const std::size_t barre = chemin.rfind('/');
    const std::size_t point = chemin.rfind('.');
    // Only a dot after the last slash counts: "a.b/liste" becomes "a.b/liste.txt", while
    // "liste.csv" stays as it is.
    if (point == std::string::npos || (barre != std::string::npos && point < barre))
        return chemin + ".txt";
    return chemin;
}

bool EcritListe(const std::string& chemin, const TypeTableauNumSerie& liste)
{
    return EcritFichierSur(chemin, TexteListe(liste), NomSauvegarde(chemin));
}

std::optional<std::string> LitFichierListe(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f)
        return std::nullopt;
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad())
        return std::nullopt;
    return texte;
}

} // namespace Zent::Fichier
