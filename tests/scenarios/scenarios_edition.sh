# Scenarios of the document window: where keystrokes land.

# Saves the active show with Ctrl+S and waits for its file.
enregistre() {
  reference_temps
  touches ctrl+s
  attend_ecriture "$1"
}

quitte_sans_enregistrer() {
  touches alt+f
  touches q
  local n
  for n in "$@"; do
    attend_boite
    touches n
  done
  fin_editeur
}

# With two shows open, a box raised by one show leaves that show active and
# the caret where the value was typed.
scenario_boites_deux_spectacles() {
  demarre_editeur "$travail/a.tir" "$travail/b.tir"
  attend_document b
  # Shot 3 takes channel 5, which shot 5 already uses: a warning.
  clic 92 299
  tape 5
  touches Return
  attend_boite
  capture avertissement
  touches Return
  attend_document b
  # The caret is back in that cell: the next value goes there.
  tape 42
  touches Return
  attend_document b
  # F6 takes 700, refused with a box; the caret goes back into F6.
  clic 320 156
  touches ctrl+a
  tape 700
  touches Tab
  attend_boite
  touches Return
  attend_document b
  touches ctrl+a
  tape 590
  touches Tab
  capture apres
  enregistre "$travail/b.tir"
  verifie "shot 3 of b is on channel 42" test "$(champ_tir "$travail/b.tir" 3 1)" = 42
  verifie "F6 of b is 590" grep -q "^VoieSecour ; 1 ; 590" "$travail/b.tir"
  verifie "a is untouched" cmp -s "$travail/a.tir" "$sources/examples/feu-du-port.tir"
  quitte_sans_enregistrer a
}
