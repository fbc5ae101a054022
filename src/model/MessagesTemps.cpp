/*
 * Turns the result code of a time edit into at most one box with an Ok button, in the chosen
 * language, with decimals written using the caller's separator. Silent outcomes return with no
 * box; each other code picks a text and fills its placeholders in order.
 */
#include "model/MessagesTemps.h"

namespace Zent {

namespace {

constexpr TexteBilingue MsgSuivantsModifies{"Attention!!!\n\r Les temps des voies suivantes sont modifiés.",
                                            "WARNING!!!\n\r The times of the following ways are modified"};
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

void MessageResultatTemps(Messages& messages, Langue l, const CQ52& modele, CodeRetour code, std::int32_t i,
                          double saisi, char separateur)
{
    const auto decimal = [separateur](double x) { return TexteDecimal(x, separateur); };
    const auto affiche = [&messages](GenreMessage genre, const std::string& texte) {
        messages.Affiche(genre, texte, Boutons::Ok);
    };
    // Succes and ErrValeurAjustee show nothing; any code not listed falls to the unexpected-error
    // text, filled with the model's last error.
    switch (code) {
    case Succes:
    case ErrValeurAjustee:
        return;
    case ErrTempsSuivantsDeplaces:
        affiche(GenreMessage::Avertissement, MsgSuivantsModifies.Selon(l));
        return;
    case ErrRetardHorsLimites:
        // Reads shot i, so i must be a valid index here. The manual text takes the entered value,
        // the shot and RetardMax; the automatic text also takes RetardMinAuto. For example, manual
        // shot 5 fills the entered value, then 5, then RetardMax.
        if (modele.Tir(i).Manuel)
            affiche(GenreMessage::Erreur, Formate(MsgLimiteManuel.Selon(l), {decimal(saisi), i, decimal(RetardMax)}));
        else
            affiche(GenreMessage::Erreur, Formate(MsgLimiteAuto.Selon(l), {decimal(saisi), i, decimal(RetardMax),
                                                                          decimal(RetardMinAuto)}));
        return;
    // An index outside the table gets the same text as an inactive shot, filled with i.
    case ErrIndexHorsTable:
    case ErrTirInactif:
        affiche(GenreMessage::Erreur, Formate(MsgTirInactif.Selon(l), {i}));
        return;
    default:
        affiche(GenreMessage::Erreur, Formate(MsgErreurInattendue.Selon(l), {modele.GetDerniereErreur()}));
        return;
    }
}

} // namespace Zent
