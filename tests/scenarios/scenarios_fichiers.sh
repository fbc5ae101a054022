# Scenarios of files and devices: closing, exiting, opening, uploading.

# Closing a modified show with No leaves it unsaved and the other show
# active, taking the keys.
scenario_fermer_avec_non() {
  demarre_editeur "$travail/a.tir" "$travail/b.tir"
  attend_document b
  clic 328 105 # the version of b
  tape 9
  touches alt+f f
  attend_boite
  capture question
  touches n
  attend_document a
  clic 328 105 # the version of a
  touches ctrl+a
  tape 7
  capture apres
  enregistre "$travail/a.tir"
  verifie "b was not saved" cmp -s "$travail/b.tir" "$sources/examples/feu-du-port.tir"
  verifie "a took its new version" grep -q "^Version ; 7$" "$travail/a.tir"
  quitte_sans_enregistrer
}

# Exit with two modified shows asks for each; Yes saves both.
scenario_quitter_deux_modifies() {
  demarre_editeur "$travail/a.tir" "$travail/b.tir"
  attend_document b
  clic 328 105
  touches ctrl+a
  tape 22
  touches ctrl+Tab # to the other show
  attend_document a
  clic 328 105
  touches ctrl+a
  tape 11
  reference_temps
  touches alt+f q
  attend_boite
  capture premiere
  touches Return
  attend_boite
  touches Return
  fin_editeur
  verifie "a was saved" grep -q "^Version ; 11$" "$travail/a.tir"
  verifie "b was saved" grep -q "^Version ; 22$" "$travail/b.tir"
}

# Opening a file that is no show, with two shows open: the error box, then
# the show that was active stays active and takes the keys.
scenario_ouvrir_invalide() {
  printf 'Ceci n est pas un programme\n' > "$travail/c.tir"
  demarre_editeur "$travail/a.tir" "$travail/b.tir"
  attend_document b
  clic 328 105
  touches ctrl+a
  tape 5
  touches ctrl+o
  attend "the open dialog" sh -c "xdotool getactivewindow getwindowname | grep -qv '^Zentora Suite'"
  capture ouvrir
  tape "$travail/c.tir"
  touches Return
  attend_boite
  capture erreur
  touches Return
  attend_document b
  tape 6
  enregistre "$travail/b.tir"
  verifie "the version typed after the box went to b" grep -q "^Version ; 56$" "$travail/b.tir"
  verifie "a is untouched" cmp -s "$travail/a.tir" "$sources/examples/feu-du-port.tir"
  quitte_sans_enregistrer a
}

# A delay typed with the other decimal separator (here ",", the locale's
# being ".") is the same number.
scenario_autre_separateur() {
  demarre_editeur "$travail/a.tir"
  attend_document a
  clic_cellule 2 3
  tape "2,5"
  touches Return
  capture apres
  enregistre "$travail/a.tir"
  verifie "shot 2 now comes 2.5 s after shot 1" test "$(champ_tir "$travail/a.tir" 2 3)" = 4
  verifie "shot 3 follows it" test "$(champ_tir "$travail/a.tir" 3 3)" = 5
  quitte_sans_enregistrer
}

transfert_fini() { titre_actif_est "Zentora Suite"; }

# Connection > Program transfer against the simulated console on the
# maker's bridge: the console holds what the command-line upload writes.
scenario_transfert() {
  demarre_simulateur console --serial 1234 --slot 0=Demonstration --dump "$travail/editeur.dump"
  ports="$pty=bridge" demarre_editeur "$travail/a.tir"
  attend_document a
  # The port dialog on the way, for its picture: its whole title shows.
  touches alt+c c
  attend "the port dialog" titre_actif_commence "Configuration"
  capture port
  touches Escape
  attend_document a
  touches alt+c t
  attend "the transfer dialog" titre_actif_est "Programmation de l'appareil Zentora"
  local dialogue
  dialogue=$(xdotool getactivewindow)
  touches alt+c
  # The memory slots appear below the log: the dialog grows.
  attend "the memory slots" sh -c "[ \$(xwininfo -id $dialogue | sed -n 's/.*Height: //p') -gt 400 ]"
  xdotool mousemove --window "$dialogue" 29 382 click 1 # slot 2
  touches alt+v
  attend "the end of the transfer" transfert_fini
  capture fin
  touches Return
  attend "the transfer dialog again" titre_actif_est "Programmation de l'appareil Zentora"
  touches alt+q
  attend_document a
  arrete_simulateur
  # The same show through zentora-cli into a console in the same state.
  demarre_simulateur console --serial 1234 --slot 0=Demonstration --dump "$travail/cli.dump"
  "$bin/zentora-cli" upload "$travail/a.tir" --port "$pty" --slot 2 2> "$travail/cli.log" ||
    echec "zentora-cli upload failed: $(cat "$travail/cli.log")"
  arrete_simulateur
  verifie "the console holds the show in slot 2" cmp -s "$travail/editeur.dump" "$travail/cli.dump"
  verifie "under its name" grep -aq "Feu du port" "$travail/editeur.dump"
  quitte_sans_enregistrer a
}
