/*
 * Gives the console's read-only check its own wording, each entry a French and an English form of
 * one text that Selon picks by language, as the other files use it. Callers fill the placeholders
 * in the order they appear in the text, so an edit must keep both forms with the same placeholders
 * in the same order.
 */
#pragma once

#include "model/texte/Textes.h"

// The read-only check's texts: what differs from an upload is said here,
// the rest (connection, type, serial number) is the transfer's wording.
namespace Zent::TexteVerification {

// The %s takes the unit's name; Titre heads a run that compares, TitreRelecture a run that reads a
// slot back into a program.
inline constexpr TexteBilingue Titre{"Vérification de l'appareil %s", "%s unit check"};
inline constexpr TexteBilingue TitreRelecture{"Lecture d'un programme de l'appareil %s", "Reading a program from the %s unit"};
inline constexpr TexteBilingue AppuyezConnecter{
    "Appuyez sur \"Connecter\" pour lire la console : rien n'y sera écrit.",
    "Click on \"Connect\" to read the console: nothing will be written into it."};
// The & marks the control's shortcut letter, so each language may put it on a different letter.
inline constexpr TexteBilingue Tous{"&Tous les emplacements", "&All slots"};
inline constexpr TexteBilingue AideTous{"Compare chaque emplacement programmé avec le spectacle",
                                        "Compares every programmed slot with the show"};
inline constexpr TexteBilingue Lire{"&Lire", "&Read"};
inline constexpr TexteBilingue Choisissez{"Choisissez l'emplacement mémoire à lire.", "Choose the slot to read."};
inline constexpr TexteBilingue ValidezPourLire{"Lorsque le choix est fait, appuyez sur Lire.",
                                               "When the choice is made, click on Read."};
inline constexpr TexteBilingue LectureEmplacement{"Lecture de l'emplacement mémoire n° %i.", "Reading slot n° %i."};
inline constexpr TexteBilingue AucunProgramme{"Aucun emplacement mémoire n'est programmé.", "No slot is programmed."};
// The first %i is which read disagreed, the second the page; the text is said each time a read of
// a page does not agree and the page is read again, up to LecturesMax reads.
inline constexpr TexteBilingue Relecture{"Lecture %i de la page %i différente : nouvelle lecture.",
                                         "Read %i of page %i differs: reading it again."};
inline constexpr TexteBilingue LectureListe{"Lecture de la liste de recherche des satellites.",
                                            "Reading the satellite search list."};
// The two %i are the slot's number, then its marker as read. Both forms keep the same line breaks
// so the question's layout is the same in either language.
inline constexpr TexteBilingue QuestionNonProgramme{
    "L'emplacement mémoire n° %i n'est pas programmé (marque %i) : un transfert a peut-être été coupé.\n\n\r"
    "Voulez-vous lire son contenu malgré tout ?",
    "Slot n° %i is not programmed (marker %i): an upload may have been cut.\n\n\r"
    "Do you want to read what it holds all the same?"};
// Said at the end of a run to tell the user the console is left as it was.
inline constexpr TexteBilingue Lu{"Lecture terminée : rien n'a été écrit dans la console.",
                                  "Reading done: nothing was written into the console."};

// These label the Save and Print controls that a successful run shows with its verdict. The Aide
// texts are their help lines.
inline constexpr TexteBilingue Enregistrer{"&Enregistrer le compte rendu...", "&Save the record..."};
inline constexpr TexteBilingue AideEnregistrer{"Enregistre le verdict dans un fichier texte, pour le dossier de sécurité",
                                               "Saves the verdict as a text file, for the show's safety file"};
inline constexpr TexteBilingue Imprimer{"Im&primer...", "&Print..."};
inline constexpr TexteBilingue AideImprimer{"Imprime le verdict", "Prints the verdict"};
inline constexpr TexteBilingue NonEcrit{"Le fichier \"%s\" n'a pas pu être écrit.", "The file \"%s\" could not be written."};

// Both texts say "five" in words. A change to LecturesMax would leave them naming the wrong count.
inline constexpr TexteBilingue StatutDiscordance{"Erreur de lecture : cinq lectures différentes",
                                                 "Read error: five different reads"};
inline constexpr TexteBilingue MessageDiscordance{
    "La console a donné cinq fois des octets différents pour la même page : vérifiez le câble et "
    "recommencez.\n\n\rRien n'a été comparé.",
    "The console gave different bytes for the same page five times: check the cable and try again.\n\n\r"
    "Nothing was compared."};
inline constexpr TexteBilingue StatutSerie{"Vérification abandonnée : mauvais numéro de série.",
                                           "Check given up: wrong serial number."};
// The placeholders take, in order: the serial number read, the unit's name, the registered serial
// number, then the unit's name again. The caller therefore passes the name twice.
inline constexpr TexteBilingue QuestionSerie{
    "Le numéro de série (%010u) de votre appareil %s n'est pas le numéro de série enregistré (%010u).\n\n\r"
    "Voulez-vous lire malgré tout votre appareil %s ?",
    "The serial number (%010u) of your %s unit is not the serial number registered (%010u).\n\n\r"
    "Do you still want to read your %s unit?"};

} // namespace Zent::TexteVerification
