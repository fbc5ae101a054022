/*
 * Turns a RefusPort, the reason a serial port would not open, into a message in the user's
 * language, encoded in Windows-1252. Each cause picks one template. The port, account, group and
 * program names come from the system in UTF-8 and are converted first, so the whole message ends
 * up in one encoding.
 */
#include "ui/core/appareils/TexteRefusPort.h"

#include "model/texte/Cp1252.h"

namespace Zent {

namespace {

constexpr TexteBilingue HorsGroupe{
    "Accès refusé au port %s : votre compte (%s) n'est pas dans le groupe « %s » qui peut l'ouvrir. "
    "Tapez dans un terminal : %s puis fermez la session et reconnectez-vous.",
    "Permission denied on port %s: your account (%s) is not in the group \"%s\" that may open it. "
    "Type in a terminal: %s then log out and log in again."};
// The sudo form needs only the group, because the account comes from $USER. The su form writes the
// account and the group into the command itself, in that order.
constexpr TexteBilingue CommandeSudo{"sudo adduser $USER %s", "sudo adduser $USER %s"};
constexpr TexteBilingue CommandeSu{"su -c 'adduser %s %s' (mot de passe de root)", "su -c 'adduser %s %s' (root's password)"};
constexpr TexteBilingue Reconnexion{
    "Accès refusé au port %s : votre compte est bien dans le groupe « %s », mais depuis cette session seulement : "
    "fermez la session et reconnectez-vous.",
    "Permission denied on port %s: your account is in the group \"%s\", but only since this session began: "
    "log out and log in again."};
constexpr TexteBilingue Interdit{"Accès refusé au port %s : le système ne permet pas à votre compte (%s) de l'ouvrir.",
                                 "Permission denied on port %s: the system does not let your account (%s) open it."};
// Used when the program holding the port is known; its name and process number fill the last two
// placeholders.
constexpr TexteBilingue OccupePar{
    "Le port %s est déjà utilisé par un autre programme : %s (processus %i). Fermez ce programme, puis réessayez.",
    "Port %s is already in use by another program: %s (process %i). Close that program, then try again."};
constexpr TexteBilingue Occupe{"Le port %s est déjà utilisé par un autre programme. Fermez-le, puis réessayez.",
                               "Port %s is already in use by another program. Close it, then try again."};

} // namespace

std::string TexteRefus(const RefusPort& refus, Langue langue)
{
    // Paths and names come from the system in UTF-8.
    const std::string port = Utf8VersCp1252(refus.Port);
    const std::string utilisateur = Utf8VersCp1252(refus.Utilisateur);
    const std::string groupe = Utf8VersCp1252(refus.Groupe);
    switch (refus.Genre) {
    case RefusPort::Cause::HorsGroupe: {
        // refus.Sudo picks which command the message suggests. The chosen command becomes the
        // fourth value of HorsGroupe.
        const std::string commande = refus.Sudo ? Formate(CommandeSudo.Selon(langue), {groupe})
                                                : Formate(CommandeSu.Selon(langue), {utilisateur, groupe});
        return Formate(HorsGroupe.Selon(langue), {port, utilisateur, groupe, commande});
    }
    case RefusPort::Cause::ReconnexionAttendue: return Formate(Reconnexion.Selon(langue), {port, groupe});
    case RefusPort::Cause::Interdit: return Formate(Interdit.Selon(langue), {port, utilisateur});
    // An empty program name means the holder is unknown, so the shorter text is used and no
    // process number is shown.
    case RefusPort::Cause::Occupe:
        if (refus.Programme.empty())
            return Formate(Occupe.Selon(langue), {port});
        return Formate(OccupePar.Selon(langue), {port, Utf8VersCp1252(refus.Programme), refus.Pid});
    }
    // Reached only if Genre holds a value outside the four listed causes; the result is then an
    // empty string.
    return {};
}

} // namespace Zent
