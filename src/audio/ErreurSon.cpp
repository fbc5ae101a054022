/*
 * Turns an ErreurSon into the message shown to the user. Each error has a template with one %s for
 * the path, in French and English. The text for the chosen language is filled in with the path
 * converted from UTF-8 to Windows-1252.
 */
#include "audio/ErreurSon.h"

#include "model/texte/Cp1252.h"

namespace Zent::Audio {

namespace {

// In each TexteBilingue the French text comes first and the English second; Selon picks one by
// language.
constexpr TexteBilingue MsgIntrouvable{"Le fichier son \"%s\" ne peut pas être ouvert.",
                                       "The sound file \"%s\" cannot be opened."};
constexpr TexteBilingue MsgVide{"Le fichier son \"%s\" est vide.", "The sound file \"%s\" is empty."};
constexpr TexteBilingue MsgNonPrisEnCharge{
    "Le fichier son \"%s\" est au format AAC/M4A, que ce programme ne lit pas : convertissez-le en WAV, FLAC, "
    "Ogg ou MP3.",
    "The sound file \"%s\" is in the AAC/M4A format, which this program does not read: convert it to WAV, FLAC, "
    "Ogg or MP3."};
constexpr TexteBilingue MsgIllisible{"Le fichier \"%s\" n'est pas un fichier son lisible (WAV, FLAC, Ogg ou MP3).",
                                     "The file \"%s\" is not a readable sound file (WAV, FLAC, Ogg or MP3)."};
constexpr TexteBilingue MsgTronque{"Le fichier son \"%s\" est tronqué : il s'arrête avant la fin annoncée.",
                                   "The sound file \"%s\" is truncated: it ends before its announced end."};
// The limits named here are only text; nothing in this file checks them.
constexpr TexteBilingue MsgHorsLimites{
    "Le fichier son \"%s\" dépasse ce que ce programme accepte (16 canaux, 8 à 384 kHz, 24 heures).",
    "The sound file \"%s\" is beyond what this program accepts (16 channels, 8 to 384 kHz, 24 hours)."};
constexpr TexteBilingue MsgLecture{"La lecture du fichier son \"%s\" a échoué.",
                                   "Reading the sound file \"%s\" failed."};
constexpr TexteBilingue MsgAnnule{"La lecture du fichier son \"%s\" a été interrompue.",
                                  "Reading the sound file \"%s\" was stopped."};
constexpr TexteBilingue MsgEcriture{"Le fichier son \"%s\" ne peut pas être écrit.",
                                    "The sound file \"%s\" cannot be written."};

} // namespace

std::string TexteErreurSon(ErreurSon erreur, const std::string& chemin, Langue langue)
{
    // Aucune returns before any formatting. Every other enumerator needs a case below, because
    // texte is dereferenced after the switch.
    const TexteBilingue* texte = nullptr;
    switch (erreur) {
    case ErreurSon::Aucune:
        return {};
    case ErreurSon::Introuvable:
        texte = &MsgIntrouvable;
        break;
    case ErreurSon::Vide:
        texte = &MsgVide;
        break;
    case ErreurSon::FormatNonPrisEnCharge:
        texte = &MsgNonPrisEnCharge;
        break;
    case ErreurSon::Illisible:
        texte = &MsgIllisible;
        break;
    case ErreurSon::Tronque:
        texte = &MsgTronque;
        break;
    case ErreurSon::HorsLimites:
        texte = &MsgHorsLimites;
        break;
    case ErreurSon::Lecture:
        texte = &MsgLecture;
        break;
    case ErreurSon::Annule:
        texte = &MsgAnnule;
        break;
    case ErreurSon::Ecriture:
        texte = &MsgEcriture;
        break;
    }
    // The path is converted so that it matches the Windows-1252 encoding of the message.
    return Formate(texte->Selon(langue), {Utf8VersCp1252(chemin)});
}

} // namespace Zent::Audio
