/*
 * Bilingual texts for playback, each a French and an English version: the reasons playback runs
 * without sound, the labels of the transport buttons, and the prompt shown when a loop is asked
 * for with nothing selected.
 */
#pragma once

#include "model/texte/Textes.h"

namespace Zent::Ligne {

// Each of the five silence texts names one cause of silent playback, so the status line can say
// why no sound is heard; one names the command-line switch that turns sound off.
inline constexpr TexteBilingue SilenceSansMusique{"Lecture sans son : le spectacle n'a pas de musique",
                                                  "Playing without sound: the show has no music"};
inline constexpr TexteBilingue SilenceSansSortie{"Lecture sans son : aucune sortie audio",
                                                 "Playing without sound: no audio output"};
inline constexpr TexteBilingue SilenceDesactivee{"Lecture sans son : son désactivé (--no-audio)",
                                                 "Playing without sound: sound turned off (--no-audio)"};
inline constexpr TexteBilingue SilenceMusiqueIllisible{"Lecture sans son : la musique ne peut pas être lue",
                                                       "Playing without sound: the music cannot be read"};
inline constexpr TexteBilingue SilencePanne{"Lecture sans son : la sortie audio s'est arrêtée",
                                            "Playing without sound: the audio output stopped"};

inline constexpr TexteBilingue BoutonLecture{"Lecture", "Play"};
inline constexpr TexteBilingue BoutonPause{"Pause", "Pause"};
inline constexpr TexteBilingue BoutonDemiVitesse{"Demi-vitesse", "Half speed"};
// The loop button works from the selection; when no shot is selected, the text at 228 asks the
// user to choose the passage first.
inline constexpr TexteBilingue BoutonBoucle{"Boucle sur la sélection", "Loop the selection"};
inline constexpr TexteBilingue BoutonClics{"Clic aux battements", "Click on beats"};
inline constexpr TexteBilingue BoucleSansSelection{"Choisissez les tirs du passage à répéter",
                                                   "Select the shots of the passage to repeat"};

} // namespace Zent::Ligne
