/*
 * Bilingual texts for rehearsal: the next-press readout, the mode titles, the columns and verdicts
 * of the early/late table, and the refusals and results of keys pressed during playback.
 * Placeholders are printf-style (%i numbers, %s formatted times) and are filled by the caller in
 * the order they appear.
 */
#pragma once

#include "model/texte/Textes.h"

namespace Zent::Ligne {

// %i is the shot of the next press and %s its time, already formatted.
inline constexpr TexteBilingue TexteProchainAppui{"Prochain appui : tir %i à %s", "Next press: shot %i at %s"};
inline constexpr TexteBilingue TexteAucunAppui{"Plus d'appui à venir", "No press to come"};
inline constexpr TexteBilingue TexteSansLecture{"Pas de lecture", "No playback"};
// Window and mode titles; the operator mode is the one where Enter fires a press.
inline constexpr TexteBilingue TitreModeOperateur{"Mode opérateur (Entrée tire)", "Operator mode (Enter fires)"};
inline constexpr TexteBilingue TitreModeInsertion{"T insère un tir", "T inserts a shot"};
inline constexpr TexteBilingue TitreRecommencer{"Recommencer", "Start again"};
inline constexpr TexteBilingue TitreRepetition{"Répétition", "Rehearsal"};

// The early/late table of a rehearsal in operator mode.
inline constexpr TexteBilingue ColonneTir{"Tir", "Shot"};
// Column heads of the table; each row compares a planned press with the actual one.
inline constexpr TexteBilingue ColonnePrevu{"Prévu", "Planned"};
inline constexpr TexteBilingue ColonneReel{"Réel", "Actual"};
inline constexpr TexteBilingue ColonneEcart{"Écart (s)", "Difference (s)"};
inline constexpr TexteBilingue ColonneVerdict{"Avance ou retard", "Early or late"};
// One verdict per row, chosen by the sign of the difference column.
inline constexpr TexteBilingue VerdictAvance{"en avance", "early"};
inline constexpr TexteBilingue VerdictRetard{"en retard", "late"};
inline constexpr TexteBilingue VerdictALHeure{"à l'heure", "on time"};
// %i is the number of presses recorded in the finished rehearsal.
inline constexpr TexteBilingue TexteRepetitionFinie{"Répétition terminée : %i appuis", "Rehearsal over: %i presses"};

// Refusals and results of the keys, for the status line.
inline constexpr TexteBilingue RefusSansLecture{"La musique ne joue pas : lancez la lecture d'abord",
                                                "The music is not playing: start playback first"};
// The Enter key is refused outside operator mode; the other refusals cover a stopped player, every
// sequence fired, and no manual shot left after the playhead.
inline constexpr TexteBilingue RefusHorsModeOperateur{"Entrée tire en mode opérateur seulement",
                                                      "Enter fires in operator mode only"};
inline constexpr TexteBilingue RefusToutesParties{"Toutes les séquences sont parties", "Every sequence has been fired"};
inline constexpr TexteBilingue RefusAucunManuel{"Aucun tir manuel après la tête de lecture",
                                                "No manual shot after the playhead"};
// The insert key (T) can fail for a full program, no free channel, or another refusal reported by
// its numeric code; in each case the program is left unchanged.
inline constexpr TexteBilingue RefusProgrammePlein{"Le programme est plein : aucun tir inséré",
                                                   "The program is full: no shot inserted"};
inline constexpr TexteBilingue RefusAucuneVoie{"Aucune voie libre : aucun tir inséré", "No free channel: no shot inserted"};
inline constexpr TexteBilingue RefusInsertion{"Insertion refusée (code %i) : le programme reste tel quel",
                                              "Insertion refused (code %i): the program stays as it was"};
// %i is the shot and %s the time the press could not be moved to.
inline constexpr TexteBilingue RefusAppuiTape{"L'appui du tir %i ne peut pas aller à %s", "The press of shot %i cannot go to %s"};
inline constexpr TexteBilingue TexteAppuiTape{"Appui du tir %i à %s", "Press of shot %i at %s"};
// Three placeholders in order: the new shot number, its time, its channel.
inline constexpr TexteBilingue TexteTirInsere{"Tir %i inséré à %s, voie %i", "Shot %i inserted at %s, channel %i"};
inline constexpr TexteBilingue TexteSequencePartie{"Tir %i : %s", "Shot %i: %s"};

} // namespace Zent::Ligne
