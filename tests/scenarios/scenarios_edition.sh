# Scenarios of the document window: where keystrokes land.

# Saves the active show with Ctrl+S and waits for its file.
enregistre() {
  reference_temps
  touches ctrl+s
  attend_ecriture "$1"
}

quitte_sans_enregistrer() {
  touches alt+f
  touches "${touche_quitter:-q}"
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

# The shot table of a show file, every line after the column titles, with
# "." for a decimal separator.
table_tirs() { sed -n '/^NumVoie ; TypeVoie/,$p' "$1" | tr , .; }

# Centre of a cell of the time table (shot n, column c) in the main window
# of 1100 x 750 that the editor opens with.
x_colonne=(0 92 174 269 368 469 797)
y_tir() { echo $((233 + 22 * $1)); }
clic_cellule() { clic "${x_colonne[$2]}" "$(y_tir "$1")"; }

# A click on the h:mm:ss,d column selects its row: "1:30" typed next lands
# in no cell, neither the delay nor the description picked before.
scenario_clic_colonne_horloge() {
  demarre_editeur "$travail/a.tir"
  attend_document a
  clic_cellule 2 3
  clic_cellule 5 5
  tape "1:30"
  touches Return
  clic_cellule 4 6
  clic_cellule 6 5
  tape "1:30"
  touches Return
  capture apres
  enregistre "$travail/a.tir"
  verifie "no shot changed" test "$(table_tirs "$travail/a.tir")" = "$(table_tirs "$sources/examples/feu-du-port.tir")"
  quitte_sans_enregistrer
}

# After Insert, Undo and the language switch the cell editor is closed: the
# next value typed replaces the cell's, it is not appended to the old text.
scenario_editeur_ferme_apres_commande() {
  demarre_editeur "$travail/a.tir"
  attend_document a
  clic_cellule 3 1
  tape 50
  touches alt+e i
  tape 42
  touches Return
  # Shot 9 is the former shot 8: Undo takes the channel typed, then undoes it.
  clic_cellule 9 1
  tape 60
  touches alt+e d
  tape 61
  touches Return
  # A row the table shows above the timeline.
  clic_cellule 7 1
  tape 70
  touches alt+l Down Return
  tape 71
  touches Return
  capture apres
  enregistre "$travail/a.tir"
  verifie "a shot was inserted" grep -q "^NbTir ; 28$" "$travail/a.tir"
  verifie "shot 3 took channel 42" test "$(champ_tir "$travail/a.tir" 3 1)" = 42
  verifie "shot 9 took channel 61" test "$(champ_tir "$travail/a.tir" 9 1)" = 61
  verifie "shot 7 took channel 71" test "$(champ_tir "$travail/a.tir" 7 1)" = 71
  touche_quitter=e quitte_sans_enregistrer
}

ajoute_satellite() {
  touches alt+e a
  attend "the add satellite dialog" titre_actif_commence "Ajout d"
  tape "$1"
  touches Tab
  tape "$2"
  touches Return
}

# The output picker stays open while the pointer goes to the window's right
# margin beside the grid: the click on an output then binds it.
scenario_selecteur_reste_ouvert() {
  demarre_editeur "$travail/a.tir"
  attend_document a
  ajoute_satellite Nord 12345
  attend_document a
  clic 108 186 # the outputs tab
  bouge 195 300 # shot 3 in the column of Nord
  xdotool click --repeat 2 --delay 80 1
  attend "the output picker" couleur_est 250 318 "#0000FF"
  local x
  for x in 500 700 900 1000 1095; do bouge "$x" 400; done
  bouge 1095 200
  capture marge
  clic 463 391 # output 7
  attend "the picker closed" couleur_nest_pas 250 318 "#0000FF"
  capture apres
  enregistre "$travail/a.tir"
  verifie "output 7 of Nord carries channel 3" grep -q "^7 ; 3 ; " "$travail/a.tir"
  quitte_sans_enregistrer
}

taille_fenetre() { xwininfo -id "$fenetre" | grep -q "Width: $1\$" && xwininfo -id "$fenetre" | grep -q "Height: $2\$"; }

# In a window of 640 x 400 the header shows whole, F8 included, and the
# table comes up with ten rows once it has the focus; the keys follow.
scenario_petite_fenetre() {
  demarre_editeur "$travail/a.tir"
  attend_document a
  xdotool windowsize "$fenetre" 640 400
  attend "the window at 640 x 400" taille_fenetre 640 400
  capture entete
  clic 471 146 # F8
  touches ctrl+a
  tape 590
  touches Tab
  # The document scrolls the header away: the tabs leave their place.
  local onglet
  onglet=$(couleur 30 185)
  clic 90 304 # the channel of shot 3
  attend "the table brought into view" couleur_nest_pas 30 185 "$onglet"
  capture table
  touches Down Down Down Down Down Down
  tape 44
  touches Return
  enregistre "$travail/a.tir"
  verifie "F8 took channel 590" grep -q "^VoieSecour ; 3 ; 590" "$travail/a.tir"
  verifie "shot 9 took channel 44" test "$(champ_tir "$travail/a.tir" 9 1)" = 44
  quitte_sans_enregistrer
}
