/*
 * Checks whether a new satellite may join a show and copies a whole show for the undo snapshots.
 * Names are compared through EgalSansCasse, which compares only strings of equal length and folds
 * both byte by byte with Minuscule, so the trimmed entry is tested against the fixed tab captions
 * in both languages and against each satellite's trimmed name.
 */
#include "model/FeuArtifice.h"

#include "model/texte/Textes.h"

#include <algorithm>

namespace Zent {

namespace {

// Adds 0x20 to ASCII capitals and to the upper range except 0xD7, and maps four more single bytes
// through the switch; any other byte comes back unchanged.
unsigned char Minuscule(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

// Captions of the time and outputs tabs in both languages.
constexpr std::string_view OngletsFixes[] = {"Temps ", "Sorties", "Time", "Output"};

} // namespace

bool EgalSansCasse(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Minuscule(static_cast<unsigned char>(x)) == Minuscule(static_cast<unsigned char>(y));
           });
}

void Spectacle::Copie(const Spectacle& source)
{
    Titre = source.Titre;
    NumeroSerie = source.NumeroSerie;
    Version = source.Version;
    Programme.Copie(source.Programme);
    Satelites.Copie(source.Satelites);
    Plan = source.Plan;
}

// The checks run in order and the first failing one decides: empty name, clash with a fixed tab or
// a satellite, serial already taken, serial 0, then a soixantaine outside 0 to SoixantaineAucune.
CodeRetour Spectacle::ControleNouveauSatelite(std::string_view saisi, std::uint32_t numSerie, int soixantaine) const
{
    // The name as the file will give it back: "A " would load as "A".
    const std::string_view nom = Elague(saisi);
    if (nom.empty())
        return ErrNomSatVide;
    if (!Satelites.EstVide()) {
        for (std::string_view fixe : OngletsFixes)
            if (EgalSansCasse(Elague(fixe), nom))
                return ErrNomSatExiste;
        for (std::size_t n = 0; n < Satelites.Nombre(); ++n)
            if (EgalSansCasse(Elague(Satelites[n].GetNomSatelite()), nom))
                return ErrNomSatExiste;
    }
    if (Satelites.NumSerieSatExiste(numSerie))
        return ErrNumSerieSatExiste;
    if (numSerie == 0)
        return AvertNumSerieVide;
    if (soixantaine < 0 || soixantaine > Sate::SoixantaineAucune)
        return ErrSoixantaineInconnue;
    return Succes;
}

} // namespace Zent
