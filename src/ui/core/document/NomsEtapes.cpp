/*
 * Builds the bilingual names of undo steps and the Undo/Redo tips of the Edit menu from fixed
 * format strings. Each step name is formatted in both languages at once, and the tip then picks
 * one by the display language.
 */
#include "ui/core/document/NomsEtapes.h"

namespace Zent {

namespace {

// Indexed by GenreEtape: the entries must follow the enumerators' order.
constexpr TexteBilingue TextesEtapes[] = {
    {"voie du tir %i", "channel of shot %i"},
    {"type du tir %i", "type of shot %i"},
    {"retard du tir %i", "delay of shot %i"},
    {"temps absolu du tir %i", "absolute time of shot %i"},
    {"description du tir %i", "description of shot %i"},
    {"ajout du tir %i", "new shot %i"},
    {"insertion d'un tir après le tir %i", "shot inserted after shot %i"},
    {"suppression du tir %i", "deletion of shot %i"},
    {"voie de secours de la touche F%i", "backup channel of key F%i"},
    {"rafale de %i tirs", "salvo of %i shots"},
};
// This catches a count mismatch with the enum, not a wrong order.
static_assert(std::size(TextesEtapes) == static_cast<std::size_t>(GenreEtape::Rafale) + 1);

constexpr TexteBilingue BulleDefaire{"Défaire : %s", "Undo: %s"};
constexpr TexteBilingue BulleRefaire{"Refaire : %s", "Redo: %s"};
// The commands' own tips, as when no step is named.
constexpr TexteBilingue BulleDefaireSeule{"&Défaire", "&Undo"};
constexpr TexteBilingue BulleRefaireSeule{"&Refaire", "&Redo"};

} // namespace

NomEtape NommeEtape(GenreEtape genre, int nombre)
{
    // Example: Retard with 12 gives "retard du tir 12" and "delay of shot 12".
    const TexteBilingue& t = TextesEtapes[static_cast<std::size_t>(genre)];
    return {Formate(t.Selon(Francais), {nombre}), Formate(t.Selon(Anglais), {nombre})};
}

std::string BulleAnnulation(bool refaire, const NomEtape& nom, Langue langue)
{
    // A step with no name in either language falls back to the command's plain caption, with its &
    // mnemonic.
    if (nom.Vide())
        return (refaire ? BulleRefaireSeule : BulleDefaireSeule).Selon(langue);
    return Formate((refaire ? BulleRefaire : BulleDefaire).Selon(langue), {nom.Selon(langue)});
}

} // namespace Zent
