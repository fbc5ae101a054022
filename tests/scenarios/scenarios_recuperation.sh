# Recovery after a crash: the editor is killed with SIGKILL, started again,
# and the shows it was editing come back from the copies in its state folder.

titre_recuperation="Récupération des spectacles"
copies() { ls "$travail/etat/zentora-suite/"*.recup 2>/dev/null; }
copie_presente() { [ -n "$(copies)" ]; }
aucune_copie() { [ -z "$(copies)" ]; }
copie_contient() { copie_presente && grep -aq "$1" $(copies); }

# SIGKILL: nothing of the editor runs after it, as in a crash or a power cut.
tue_editeur() {
  kill -9 "$pid_editeur"
  wait "$pid_editeur" 2>/dev/null
  pid_editeur=
  verifie_sanitizers
}

# Starts the editor and waits for its recovery list instead of its window.
demarre_avec_liste() {
  titre_attendu=$titre_recuperation demarre_editeur "$@"
  capture "liste-$SECONDS"
}

# Recover (the first line), then the main window takes the keys again.
recupere() {
  touches alt+r
  attend_document "$1"
  fenetre=$(xdotool getactivewindow)
}

version_de() { sed -n 's/^Version ; //p' "$1"; }

# Edit, copy within 5 s, kill, recover, save; then more edits after that
# save, kill again, recover again.
scenario_recuperation_apres_kill() {
  demarre_editeur "$travail/a.tir"
  attend_document a
  sleep 6
  verifie "a show only opened has no copy" aucune_copie
  clic 328 105 # the version
  touches ctrl+a
  tape 7
  local debut=$SECONDS
  attend "the copy of the edit" copie_contient "^Version ; 7"
  verifie "the copy came within 5 s" [ $((SECONDS - debut)) -le 6 ]
  tue_editeur

  demarre_avec_liste
  recupere a
  verifie "nothing was written over the user's file" cmp -s "$travail/a.tir" "$sources/examples/feu-du-port.tir"
  verifie "the copy stays until the show is saved" copie_presente
  enregistre "$travail/a.tir"
  verifie "the recovered edit was saved" [ "$(version_de "$travail/a.tir")" = 7 ]
  attend "the copy gone after the save" aucune_copie

  clic 328 105
  touches ctrl+a
  tape 8
  attend "the copy of the edit after the save" copie_contient "^Version ; 8"
  tue_editeur
  demarre_avec_liste
  recupere a
  enregistre "$travail/a.tir"
  verifie "the edit made after the save came back" [ "$(version_de "$travail/a.tir")" = 8 ]
  attend "no copy left" aucune_copie
  quitte_sans_enregistrer
}

# A show never saved, edited without a pause for 20 s, then killed: every
# key typed more than 5 s before the kill comes back.
scenario_recuperation_continue() {
  demarre_editeur
  touches ctrl+n
  attend_document NONAME1
  clic 328 105
  touches ctrl+a BackSpace
  local chiffres=12345678901234567890 k tapes=() debut=$SECONDS
  for ((k = 0; k < ${#chiffres}; ++k)); do
    tape "${chiffres:k:1}"
    tapes+=("$(date +%s.%N)")
    sleep 0.9
  done
  local mort
  mort=$(date +%s.%N)
  tue_editeur
  # Keys typed 6 s before the kill at least: a second for the keys' way
  # through the X server and the disk's, on a loaded machine.
  local attendus=0
  for k in "${tapes[@]}"; do
    awk -v t="$k" -v m="$mort" 'BEGIN { exit !(m - t >= 6) }' && attendus=$((attendus + 1))
  done
  verifie "the edits lasted about 20 s" [ $((SECONDS - debut)) -ge 18 ]

  demarre_avec_liste
  recupere NONAME1
  touches ctrl+s
  attend "the save dialog" sh -c "xdotool getactivewindow getwindowname | grep -qv '^Zentora Suite'"
  touches ctrl+a
  tape "$travail/c.tir"
  touches Return
  attend "c.tir written" test -s "$travail/c.tir"
  local version
  version=$(version_de "$travail/c.tir")
  echo "typed ${#chiffres} keys, $attendus of them 6 s before the kill; recovered version: $version"
  verifie "every key older than 5 s came back" [ "${version:0:attendus}" = "${chiffres:0:attendus}" ]
  verifie "nothing but what was typed" [ "$version" = "${chiffres:0:${#version}}" ]
  attend "no copy left" aucune_copie
  quitte_sans_enregistrer
}

# A second editor does not list the copies of the first, which is still
# running; once the first is killed, a damaged copy is listed beside its
# copy: Discard removes that one, Later keeps the damaged one.
scenario_recuperation_second_editeur() {
  demarre_editeur "$travail/a.tir"
  attend_document a
  local premier=$pid_editeur
  clic 328 105
  touches ctrl+a
  tape 5
  attend "the copy of the edit" copie_contient "^Version ; 5"
  pid_editeur=
  demarre_editeur "$travail/b.tir"
  attend_document b
  sleep 1
  verifie "the second editor lists nothing" titre_actif_commence "Zentora Suite - [b"
  quitte_sans_enregistrer b # a loaded show counts as modified: No to saving it
  verifie "the first editor's copy is still there" copie_contient "^Version ; 5"
  pid_editeur=$premier
  tue_editeur

  printf 'ZENTORA-RECUPERATION 1\nnom 4\nabc' > "$travail/etat/zentora-suite/feu-zz-abime.recup"
  demarre_avec_liste
  touches alt+a # discard the first line: the show's copy
  attend "the discarded copy gone" sh -c "! grep -aqs '^Version ; 5' $travail/etat/zentora-suite/feu-[0-9a-f]*.recup"
  capture "reste-abime"
  verifie "the damaged copy stays listed" titre_actif_est "$titre_recuperation"
  touches alt+p
  attend "the main window" titre_actif_commence "Zentora Suite"
  verifie "the damaged copy is kept" test -f "$travail/etat/zentora-suite/feu-zz-abime.recup"
  verifie "the user's file was never touched" cmp -s "$travail/a.tir" "$sources/examples/feu-du-port.tir"
  touches alt+f q
  fin_editeur
}
