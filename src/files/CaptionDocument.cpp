/*
 * Keeps what follows the last '/', drops everything from the last '.' on unless that dot opens the
 * name (".cfg" stays), then converts from UTF-8 to Windows-1252.
 */
#include "files/CaptionDocument.h"

#include "model/texte/Cp1252.h"

namespace Zent::Fichier {

std::string CaptionDocument(const std::string& chemin)
{
    const std::size_t barre = chemin.find_last_of('/');
    std::string nom = barre == std::string::npos ? chemin : chemin.substr(barre + 1);
    const std::size_t point = nom.find_last_of('.');
    if (point != std::string::npos && point > 0)
        nom.resize(point);
    return Utf8VersCp1252(nom);
}

} // namespace Zent::Fichier
