/*
 * Explains a device result code in a few words, in French or English, as Windows-1252 text. The
 * lookup order is: the table of device codes first, then success, then codes below
 * PremierCodeAppareil, which are read as operating-system error numbers and described by
 * std::strerror. Any other device code is shown as its bare number.
 */
#include "model/texte/SensCodes.h"

#include "model/texte/Cp1252.h"

#include <cstring>

namespace Zent {

namespace {

// One table entry: a result code and its bilingual meaning.
struct SensCode {
    CodeRetour code;
    TexteBilingue texte;
};

// 100024, 100030 and 100031 have two meanings: the device one comes first,
// since these words go with a device error.
constexpr SensCode Sens[] = {
    {ErrBlocVide, {"transfert d'un bloc vide", "transfer of an empty block"}},
    {ErrPasDeConnexion, {"l'appareil n'a pas accepté la connexion", "the device did not accept the connection"}},
    {ErrSilence, {"l'appareil ne répond pas (vérifiez le câble, le port et que l'appareil est allumé)",
                  "the device does not answer (check the cable, the port and that the device is on)"}},
    {ErrPasAck, {"l'appareil a refusé une commande", "the device refused a command"}},
    {ErrHorsModeProgrammation, {"le satellite n'est pas en mode programmation", "the satellite is not in programming mode"}},
    {ErrTableVoiesFinie, {"la table des voies du satellite est déjà écrite", "the satellite channel table is already written"}},
    {ErrRelecture, {"la relecture diffère de ce qui a été écrit", "the data read back differs from what was written"}},
    {ErrPortFerme, {"le port série n'est pas ouvert", "the serial port is not open"}},
    {ErrTypeAppareil, {"ce n'est pas le type d'appareil attendu", "this is not the expected kind of device"}},
    {ErrIndexEmplacement, {"emplacement mémoire inexistant", "no such memory slot"}},
    {ErrListePleine, {"la liste de recherche contient déjà 100 numéros", "the search list already holds 100 numbers"}},
    {ErrNumSerieDansListe, {"ce numéro de série est déjà dans la liste", "this serial number is already in the list"}},
    {ErrListeConsoleTropLongue, {"la console annonce plus de 100 numéros dans sa liste",
                                 "the console reports more than 100 numbers in its list"}},
};

// Codes from this value up are device codes; lower ones are read as system error numbers.
constexpr CodeRetour PremierCodeAppareil = 100000;

} // namespace

std::string SensCodeAppareil(CodeRetour code, Langue langue)
{
    // Linear search: the first entry with the code wins, so the order of the table decides the
    // codes that appear twice.
    for (const auto& s : Sens)
        if (s.code == code)
            return s.texte.Selon(langue);
    if (code == Succes)
        return TexteBilingue{"succès", "success"}.Selon(langue);
    // The system text goes through Utf8VersCp1252 so it comes out in the same single-byte encoding
    // as every other text.
    if (code < PremierCodeAppareil)
        return Formate(TexteBilingue{"erreur du système : %s", "system error: %s"}.Selon(langue),
                       {Utf8VersCp1252(std::strerror(static_cast<int>(code)))}); // the locale's text, in UTF-8
    // An unlisted device code is shown by number, e.g. "error 100999" or "erreur 100999".
    return Formate(TexteBilingue{"erreur %u", "error %u"}.Selon(langue), {code});
}

} // namespace Zent
