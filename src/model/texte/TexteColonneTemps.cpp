/*
 * Produces one cell of the time table for shot `tir`, choosing the field by column. Both delays
 * and the h:m:s form are rounded to the tenth with ArrondiDixieme before formatting, so the window
 * and the printed report show the same figures. The type column uses the shared Manual/Automatic
 * texts.
 */
#include "model/texte/TexteColonneTemps.h"

#include "model/Temps.h"
#include "model/texte/TextesTableTemps.h"

namespace Zent {

std::string TexteColonneTemps(const CQ52& programme, std::int32_t tir, ColonneTemps colonne, Langue langue,
                              char separateurDecimal)
{
    // The shot is read before the switch, even for the Tir column, so `tir` must be a valid index.
    const UnTir& t = programme.Tir(tir);
    switch (colonne) {
    case ColonneTemps::Tir:
        return std::to_string(tir);
    case ColonneTemps::Voie:
        return std::to_string(t.Voie);
    case ColonneTemps::Type:
        return (t.Manuel ? TexteManuel : TexteAutomatique).Selon(langue);
    case ColonneTemps::Retard:
        return TexteDecimal(ArrondiDixieme(t.Retard), separateurDecimal);
    case ColonneTemps::RetardAbsolu:
        return TexteDecimal(ArrondiDixieme(t.RetardAbsolu), separateurDecimal);
    case ColonneTemps::Hms:
        return SecondToString(ArrondiDixieme(t.RetardAbsolu), separateurDecimal);
    case ColonneTemps::Description:
        return t.Description;
    }
    // Reached only for a column value outside the enumerators; that cell is empty.
    return {};
}

} // namespace Zent
