/*
 * Chooses the message, in the user's language, that follows a change of a shot's delay or time,
 * from the result code of that change. The three private texts and the two shared from the header
 * are filled by Formate. Numbers go in as %s text built with the user's decimal separator. Success
 * and an adjusted value give no message. Following shots being moved gives a warning. Every other
 * code gives an error.
 */
#include "model/texte/MessagesTemps.h"

#include <utility>

namespace Zent {

namespace {

constexpr TexteBilingue MsgSuivantsModifies{"Attention!!!\n\r Les temps des voies suivantes sont modifiés.",
                                            "WARNING!!!\n\r The times of the following ways are modified"};
// Placeholders in order: the typed value, the shot number, then the maximum delay. The automatic
// variant adds the minimum delay.
constexpr TexteBilingue MsgLimiteManuel{
    "Le temps de %s secondes que vous avez programmé pour le tir %i dépasse les limites.\n\r -Au maximum vous "
    "pouvez avoir un retard de %s secondes \n\r",
    "The time of %s secondes for the shot N°%i exceed the limits -The maximal delay is %s seconds"};
constexpr TexteBilingue MsgLimiteAuto{
    "Le temps de %s Sec du tir n°%i que vous avez programmé dépasse les limites.\n\r -Au maximum vous pouvez avoir "
    "un temps entre 2 tirs de %s secondes, \n\r -Au minimum vous pouvez avoir un temps entre 2 tirs de %s seconde",
    "The time of %s seconds for the shot N°%i exceed limits.\n\r-The maximal delay between 2 shots is %s "
    "seconds.-The minimal delay between 2 shots is %s seconds."};

} // namespace

std::optional<Remarque> MessageResultatTemps(Langue l, const CQ52& modele, CodeRetour code, std::int32_t i,
                                             double saisi, char separateur)
{
    // Numbers are pre-formatted with the user's separator because Formate's %f always writes a
    // point.
    const auto decimal = [separateur](double x) { return TexteDecimal(x, separateur); };
    const auto erreur = [](std::string texte) { return Remarque{GenreMessage::Erreur, std::move(texte)}; };
    switch (code) {
    case Succes:
    // An adjusted value is treated like a success: nothing is shown.
    case ErrValeurAjustee:
        return std::nullopt;
    case ErrTempsSuivantsDeplaces:
        return Remarque{GenreMessage::Avertissement, MsgSuivantsModifies.Selon(l)};
    case ErrRetardHorsLimites:
        // The model is consulted only for this code, so `i` must be a valid shot here. The
        // out-of-table case never reads it.
        if (modele.Tir(i).Manuel)
            return erreur(Formate(MsgLimiteManuel.Selon(l), {decimal(saisi), i, decimal(RetardMax)}));
        return erreur(
            Formate(MsgLimiteAuto.Selon(l), {decimal(saisi), i, decimal(RetardMax), decimal(RetardMinAuto)}));
    case ErrIndexHorsTable:
    case ErrTirInactif:
        return erreur(Formate(MsgTirInactif.Selon(l), {i}));
    default:
        // Any unlisted code reports the model's last error number and says the action was
        // cancelled.
        return erreur(Formate(MsgErreurInattendue.Selon(l), {modele.GetDerniereErreur()}));
    }
}

} // namespace Zent
