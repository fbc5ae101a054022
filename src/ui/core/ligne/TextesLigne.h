/*
 * Bilingual texts for the timeline, each a French and an English version with printf-style
 * placeholders (%i, %s) that the caller fills. They cover lane headings, status-line refusals and
 * limits met during a drag, the names of undo steps, context-menu actions, beat-mark editing and
 * beat detection, grouped into separate blocks of the same namespace.
 */
#pragma once

#include "model/texte/Textes.h"

namespace Zent::Ligne {

inline constexpr TexteBilingue CouloirSansSatelite{"Sans satellite", "No satellite"};
// Heading of a lane in the sixty-group mode; the two %i are the first and last channel of the
// group.
inline constexpr TexteBilingue CouloirSoixantaine{"Voies %i-%i", "Channels %i-%i"};
inline constexpr TexteBilingue AppuiNonPlanifie{"non planifié", "not planned"};
// %i is the shot whose sequence is still running when the next planned press comes.
inline constexpr TexteBilingue TexteChevauchement{"La séquence du tir %i dure encore à l'appui suivant",
                                                  "The sequence of shot %i still runs at the next press"};
inline constexpr TexteBilingue TexteDuree{"Durée %s", "Length %s"};
// Refusals and limits for the status line; each matches one bound that a drag runs into, and the
// timeline shows it there rather than in a box.
inline constexpr TexteBilingue RefusAppuiDepart{"L'appui du tir 0 reste au début du spectacle",
                                                "The press of shot 0 stays at the start of the show"};
inline constexpr TexteBilingue LimiteVoisins{"Tir %i : entre ses voisins, à 0,1 s de chacun",
                                             "Shot %i: kept between its neighbours, 0.1 s from each"};
// %i is the shot whose delay was clamped; the range in the text must stay in step with the bound
// the model enforces.
inline constexpr TexteBilingue LimiteRetard{"Tir %i : retard entre 0,1 et 6553,5 s",
                                            "Shot %i: delay between 0.1 and 6553.5 s"};
inline constexpr TexteBilingue LimiteDebut{"Un appui ne vient pas avant le début du spectacle",
                                           "A press cannot come before the start of the show"};
// Undo-step names: the singular form takes the shot number, the plural the number of shots moved,
// so one drag yields one named step.
inline constexpr TexteBilingue EtapeDeplacementTir{"déplacement du tir %i", "move of shot %i"};
inline constexpr TexteBilingue EtapeDeplacementTirs{"déplacement de %i tirs", "move of %i shots"};
inline constexpr TexteBilingue EtapeAppui{"appui du tir %i", "press of shot %i"};

} // namespace Zent::Ligne

namespace Zent::Ligne {

// Context-menu actions for fitting the view to the show and choosing between the two lane modes.
inline constexpr TexteBilingue ActionAjuster{"Ajuster au spectacle", "Fit the show"};
inline constexpr TexteBilingue ActionCouloirsSatelites{"Un couloir par satellite", "One lane per satellite"};
inline constexpr TexteBilingue ActionCouloirsSoixantaines{"Un couloir par groupe de 60 voies", "One lane per sixty-group"};

} // namespace Zent::Ligne

namespace Zent::Ligne {

// Undo-step names for adding, moving and removing a beat mark, used as the name passed to
// EditeBattements, followed by the matching menu actions.
inline constexpr TexteBilingue EtapeAjoutRepere{"ajout d'un repère de battement", "new beat mark"};
inline constexpr TexteBilingue EtapeDeplacementRepere{"déplacement d'un repère de battement", "move of a beat mark"};
inline constexpr TexteBilingue EtapeSuppressionRepere{"suppression d'un repère de battement", "removal of a beat mark"};
inline constexpr TexteBilingue ActionAjouterRepere{"Ajouter un repère de battement ici", "Add a beat mark here"};
inline constexpr TexteBilingue ActionSupprimerRepere{"Supprimer le repère de battement", "Delete the beat mark"};

} // namespace Zent::Ligne

namespace Zent::Ligne {

// Beat-detection texts: progress, cancellation, and the result, where %s is the tempo already
// formatted and %i the number of marks made.
inline constexpr TexteBilingue EtapeReperes{"repères de battement", "beat marks"};
inline constexpr TexteBilingue DetectionEnCours{"Détection des battements...", "Detecting the beats..."};
inline constexpr TexteBilingue DetectionAnnulee{"Détection des battements annulée", "Beat detection cancelled"};
inline constexpr TexteBilingue TexteResultatTempo{"Tempo %s BPM : %i repères de battement", "Tempo %s BPM: %i beat marks"};
inline constexpr TexteBilingue SansMusique{"Le spectacle n'a pas de musique : choisissez-la d'abord.",
                                           "The show has no music: choose it first."};
// Shown when the music was replaced while detection ran, so the result no longer matches it.
inline constexpr TexteBilingue MusiqueChangee{"La musique a changé pendant la détection : relancez-la.",
                                              "The music changed during the detection: run it again."};

} // namespace Zent::Ligne

namespace Zent::Ligne {

inline constexpr TexteBilingue BoutonArreter{"Arrêter", "Stop"};

} // namespace Zent::Ligne
