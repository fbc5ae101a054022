/*
 * Bilingual texts of the console transfer dialog. Each is a TexteBilingue pair, French wording
 * first and English second, and the dialog's T picks the one for the current language. Captions
 * and help texts name the window and its controls. The other texts are log lines, questions and
 * box messages for the steps of an upload or a search list run. Several carry printf-style
 * placeholders that Formate fills in the order the values are given, so a change of placeholders
 * must keep both languages in step.
 */
#pragma once

#include "model/texte/Textes.h"

// The transfer dialog's texts, as the console's users know them.
namespace Zent::TexteTransfert {

// The %s takes the unit's name; one Formate call with one value serves either language because
// both wordings hold the same single placeholder.
inline constexpr TexteBilingue Titre{"Programmation de l'appareil %s", "%s Unit programming"};
inline constexpr TexteBilingue LabelStatus{"Etat Connexion", "Connection status "};
inline constexpr TexteBilingue AideStatus{"Etat de la transmission", "Transfer status "};
// The & before a letter is the usual marker of a caption's keyboard mnemonic; each Aide text
// beside a caption is the help text of the same control.
inline constexpr TexteBilingue Connecter{"&Connecter", "&Connect"};
inline constexpr TexteBilingue AideConnecter{"Pour commencer la transmission", "To start the transfer"};
inline constexpr TexteBilingue Valider{"&Valider", "&Valid"};
inline constexpr TexteBilingue Annuler{"&Annuler", "&Cancel"};
inline constexpr TexteBilingue AideAnnuler{"Annulation de la transmission.", "Cancellation of the transfer."};
inline constexpr TexteBilingue Quitter{"&Quitter", "&Quit"};
inline constexpr TexteBilingue AideQuitter{"Quittez la fenêtre", "Quit the window"};
inline constexpr TexteBilingue Emplacements{"Emplacements mémoires", "Memories location"};
inline constexpr TexteBilingue LabelProgression{"Progression de la transmission", "Progress of the transfer "};
inline constexpr TexteBilingue AideProgression{"Progression de la transmission", "Transfer Progress"};

// Branchez and Allumez take the unit's name; with AppuyezConnecter they read as the instructions
// given before a run starts.
inline constexpr TexteBilingue Branchez{"Connectez l'appareil %s au PC par le port USB.",
                                        "Connect the %s unit to the PC by USB port."};
inline constexpr TexteBilingue Allumez{"Mettez en marche l'appareil %s en appuyant sur le bouton marche.",
                                       "Switch on the %s unit with button On."};
inline constexpr TexteBilingue AppuyezConnecter{"Appuyez sur \"Connecter\" pour lancer le transfert.",
                                                "Click on \"connect\" to start the transfert."};
inline constexpr TexteBilingue Recherche{"Recherche de la connexion.", "Searching connection."};
inline constexpr TexteBilingue PortInvalide{"Le port série n'est pas valide.", "Serial port is not valid."};

// PasDeChoix1 and PasDeChoix2 are two log lines and PasDeChoixBoite the box text for a validation
// made with no slot picked, that is while the picked slot is still -1.
inline constexpr TexteBilingue PasDeChoix1{"ATTENTION!!! Vous n'avez pas choisi de mémoire programme.",
                                           "WARNING!!! You don't have chosen a memory program."};
inline constexpr TexteBilingue PasDeChoix2{"Pour pouvoir programmer vous devez choisir un emplacement mémoire.",
                                           "For programming you must choose a memory location. "};
// The \n\r pairs inside box texts break the text into separate lines in the box.
inline constexpr TexteBilingue PasDeChoixBoite{
    "Vous n'avez pas selectionné d'emplacement mémoire.\n\r Selectionnez un emplacement mémoire pour continuer.",
    "You don't have choosen a memory location.\n\r Select a memory location to continue."};
inline constexpr TexteBilingue Choisi{"Vous venez de choisir la case mémoire. %i", "You have chosen the memory location."};
// AncienNom and NouveauNom each take a program name as a string: the name read from the slot, then
// the name about to be written.
inline constexpr TexteBilingue AncienNom{" - L'ancien programme avait pour nom %s.", " -The previous program was %s."};
inline constexpr TexteBilingue NouveauNom{" - Le nouveau programme aura pour nom %s.", " The new program will be %s"};

inline constexpr TexteBilingue AppareilBranche{"Un appareil vient d'être connecté.", "Device Connected "};
inline constexpr TexteBilingue PortParDefaut{"Le port de cet appareil est choisi par défaut.",
                                             "Port of this device is selected by default."};
inline constexpr TexteBilingue PasDAppareil{"Il n'y a pas d'appareil %s connecté à l'ordinateur.",
                                            "There is no %s unit connected to the Pc."};
inline constexpr TexteBilingue Connecte{"Appareil connecté", "Device connected"};
inline constexpr TexteBilingue VerifType{"Vérification du type d'appareil.", "Checking of the unit."};
inline constexpr TexteBilingue BonType{"Vous avez bien connecté un appareil %s.", "You have connected the %s unit."};
inline constexpr TexteBilingue DemandeSerie{"Demande du numéro de série", "Request of the Serial number "};
// %010u pads the serial number with zeros to ten digits: 1234 is shown as 0000001234.
inline constexpr TexteBilingue NumeroSerie{"Le numéro de série est : %010u.", "Serial number is : %010u."};
// QuestionSerie takes four values in this order: the serial number read, the unit's name, the
// registered number, and the unit's name again. With 1234 read and nothing registered (0), it
// shows (0000001234) and (0000000000).
inline constexpr TexteBilingue QuestionSerie{
    "Le numéro de série (%010u) de votre appareil %s  n'est pasle numéro de série enregistré (%010u)\n\n\rVoulez "
    "vous programmer malgré tout votre appareil %s ?",
    "The serial number (%010u) of your %s unit is not the serial number registered (%010u)\n\n\r Do you still want "
    "to program you %s unit?"};
inline constexpr TexteBilingue LectureNoms{"Lecture des noms des programmes déjà mémorisés de l'appareil %s",
                                           "Reading of the names already in memory in the %s unit"};
// One line of the slot list: the slot's number, then its name, the same in both languages.
inline constexpr TexteBilingue Element{"n°%i : %s", "n°%i : %s"};
// The leading spaces and tab indent the title within the log.
inline constexpr TexteBilingue TitreChoix{"       CHOIX DE LA MEMOIRE PROGRAMME", " \t   CHOICE OF THE MEMORY PROGRAM"};
inline constexpr TexteBilingue Choisissez{"Choisissez la mémoire programme de destination.",
                                          "Choose the location of the memory program."};
inline constexpr TexteBilingue ValidezPourTransferer{
    "Lorsque le choix est fait, appuyez sur Valider pour réaliser le transfert.",
    "When the choice is donne, valid to start the transfer."};
inline constexpr TexteBilingue Reussie{"Transmission réussie", "Transfer successfully"};
// These four texts announce the start and the success of the search list runs: LectureListe and
// ListeLue for a read (mode 2), EcritureListe and ListeEcrite for a write (mode 1).
inline constexpr TexteBilingue LectureListe{
    " Vous êtes en train de récupérer la liste de recherche des satellites de votre Zentora.",
    "You are currently retrieving the research list of the satellites of Zentora"};
inline constexpr TexteBilingue ListeLue{
    " Le téléchargement de la liste de recherche des satellites de votre Zentora a réussi.",
    "The download of the checklist of the Zentora satellites has successfull."};
inline constexpr TexteBilingue EcritureListe{
    " Vous êtes en train d'écrire la nouvelle liste de recherche des satellites dans votre Zentora.",
    "You are writing the new research list of satellites in Zentora"};
inline constexpr TexteBilingue ListeEcrite{
    " L'écriture de la nouvelle liste de recherche des satellites dans votre Zentora a réussi.",
    "The writting of the new research list in your Zentora has successfull"};

// The Statut texts are short log status lines and the Message texts the matching box texts;
// MessageType takes the unit's name twice. A failed list run logs StatutTransmission, then its own
// line on the list instead of MessageTransmission when the list was left empty, is too long or was
// not read whole.
inline constexpr TexteBilingue StatutType{"Mauvais type d'appareil", "Wrong unit type"};
inline constexpr TexteBilingue MessageType{
    "Le type d'appareil ne correspond pas à un appareil %s.\n\n\rL'appareil n'est pas un appareil %s!",
    "The device is not a %s unit.\n\n\rThe device is not a %s unit."};
inline constexpr TexteBilingue StatutTransmission{"Erreur de transmission", "Transfer error"};
inline constexpr TexteBilingue MessageTransmission{
    "Une erreur de transmission est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.",
    "A error transfer  occured.\n\n\r Try again another transfer"};
inline constexpr TexteBilingue StatutSerie{"Programmation abandonnée! Mauvais numéro de série.",
                                           "Programming failed! wrong serial number."};
// StatutEeprom and MessageEeprom are the status line and box text for a failed write into the
// console's EEPROM.
inline constexpr TexteBilingue StatutEeprom{"Erreur d'écriture en E²PROM", "EEPROM writing error"};
inline constexpr TexteBilingue MessageEeprom{
    "Une erreur d'écriture en EEPROM est survenue.\n\n\r Vous pouvez essayer de recommencer un autre transfert.\n\r",
    "A writing eeprom error occured.\n\n\r Try again another transfert"};
// What the chosen slot holds once an upload that wrote into it stops short.
inline constexpr TexteBilingue EmplacementVide{
    "L'emplacement mémoire n° %i est maintenant vide : recommencez le transfert du programme.",
    "slot n° %i is now empty: upload the show again"};
// Each of these takes the slot number in %i and names one state the slot can be left in: surely
// empty, unchanged or programmed, or one of the two uncertain states where the last write into it
// was not confirmed.
inline constexpr TexteBilingue EmplacementVideOuInchange{
    "L'emplacement mémoire n° %i est maintenant vide ou inchangé : recommencez le transfert du programme.",
    "slot n° %i is now empty or unchanged: upload the show again"};
inline constexpr TexteBilingue EmplacementProgrammeOuVide{
    "L'emplacement mémoire n° %i est maintenant programmé ou vide : recommencez le transfert du programme.",
    "slot n° %i is now programmed or empty: upload the show again"};
inline constexpr TexteBilingue EmplacementInchange{"L'emplacement mémoire n° %i n'a pas changé.",
                                                   "slot n° %i is unchanged"};
inline constexpr TexteBilingue EmplacementProgramme{"L'emplacement mémoire n° %i contient le nouveau programme.",
                                                    "slot n° %i holds the new show"};
// QuestionArret takes the slot number and is a yes or no question: it warns that stopping now
// leaves the slot empty.
inline constexpr TexteBilingue QuestionArret{
    "Si vous arrêtez maintenant, l'emplacement mémoire n° %i restera vide.\n\n\rVoulez-vous vraiment arrêter le "
    "transfert ?",
    "If you stop now, slot n° %i will be left empty.\n\n\r Do you really want to stop the transfer?"};
// MessageAutre is the generic error text for an end that has no wording of its own.
inline constexpr TexteBilingue MessageAutre{"Une erreur s'est produite", "An error occured "};
// Reussite takes the unit's name.
inline constexpr TexteBilingue Reussite{"La programmation de l'appareil %s a réussi.", "Programming of %s unit successfully "};
inline constexpr TexteBilingue TransfertReussi{" Le transfert est reussi ", " Le transfert est reussi "};

} // namespace Zent::TexteTransfert
