# Helpers of the scenarios: a private X server with a window manager, the
# editor under the sanitizers, real input events through xdotool, and polls
# on conditions (a window title, a file, a line) that give up after a while.
# Sourced by scenarios.sh, which sets $bin, $sources and $travail.

delai_max=${ZENTORA_SCENARIO_DELAI:-20} # seconds a condition may take

echec() {
  echo "FAILED: $*" >&2
  capture "echec"
  # What the scenario left, to look at: its files and the editor's output.
  mkdir -p "$captures/$scenario-fichiers"
  cp "$travail"/*.tir "$travail"/*.log "$travail"/*.dump "$captures/$scenario-fichiers/" 2>/dev/null
  exit 1
}

# Polls a shell condition every tenth of a second until it holds.
attend() {
  local description=$1; shift
  local fin=$((SECONDS + delai_max))
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$fin" ] || echec "waited ${delai_max}s for: $description"
    if [ -n "${pid_editeur:-}" ] && ! kill -0 "$pid_editeur" 2>/dev/null; then
      # It may have ended just after the condition was tried (waiting for
      # its end, say): one last try tells.
      "$@" 2>/dev/null && return 0
      echec "the editor ended while waiting for: $description"
    fi
    sleep 0.1
  done
}

wm_pret() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# One try at an X server with its window manager; false when either fails.
essai_affichage() {
  rm -f "$travail/affichage"
  # Xvfb chooses a free display number itself: other tests may start
  # servers at the same time.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$travail/affichage" > "$travail/xvfb.log" 2>&1 &
  pid_xvfb=$!
  local fin=$((SECONDS + 10))
  until grep -q '^[0-9][0-9]*$' "$travail/affichage" 2>/dev/null; do
    kill -0 "$pid_xvfb" 2>/dev/null && [ "$SECONDS" -lt "$fin" ] || return 1
    sleep 0.1
  done
  export DISPLAY=":$(head -n 1 "$travail/affichage")"
  openbox --sm-disable > "$travail/openbox.log" 2>&1 &
  pid_wm=$!
  until wm_pret; do
    kill -0 "$pid_wm" 2>/dev/null && [ "$SECONDS" -lt "$fin" ] || return 1
    sleep 0.1
  done
}

demarre_affichage() {
  local essai
  for essai in 1 2 3; do
    essai_affichage && return 0
    echo "display try $essai failed: $(cat "$travail/openbox.log" "$travail/xvfb.log" 2>/dev/null | tail -n 2)" >&2
    kill "$pid_wm" "$pid_xvfb" 2>/dev/null
    wait "$pid_wm" "$pid_xvfb" 2>/dev/null
    pid_wm= pid_xvfb=
  done
  echec "no X server with a window manager"
}

arrete_tout() {
  [ -z "${pid_editeur:-}" ] || kill "$pid_editeur" 2>/dev/null
  [ -z "${pid_sim:-}" ] || kill "$pid_sim" 2>/dev/null
  [ -z "${pid_wm:-}" ] || kill "$pid_wm" 2>/dev/null
  [ -z "${pid_xvfb:-}" ] || kill "$pid_xvfb" 2>/dev/null
  wait 2>/dev/null
}

# Starts zentora-sim with the given arguments; its pseudo-terminal in $pty.
demarre_simulateur() {
  local sortie
  sortie=$(mktemp -p "$travail" sim.XXXXXX)
  "$bin/zentora-sim" "$@" > "$sortie" 2>> "$travail/sim.log" &
  pid_sim=$!
  attend "the simulator's terminal" grep -q '^/dev/' "$sortie"
  pty=$(head -n 1 "$sortie")
}

# Ends the simulator, which writes its memory to its dump file.
arrete_simulateur() {
  kill "$pid_sim"
  wait "$pid_sim"
  pid_sim=
}

# Starts the editor on the given files with a private configuration folder;
# the sanitizers write their reports beside the scenario's files.
demarre_editeur() {
  mkdir -p "$travail/config"
  # The C locale's decimal point: the files then write "." in times.
  # Recovery copies in a state folder of the scenario's own.
  LC_ALL=C.UTF-8 ZENTORA_CONFIG_DIR="$travail/config" ZENTORA_PORTS="${ports:-}" XDG_STATE_HOME="$travail/etat" \
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:log_path=$travail/asan" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$travail/ubsan" \
    LSAN_OPTIONS="suppressions=$sources/tests/lsan.supp:print_suppressions=0" \
    "$bin/zentora-suite" "$@" > "$travail/editeur.log" 2>&1 &
  pid_editeur=$!
  attend "the main window" titre_actif_commence "${titre_attendu:-Zentora Suite}"
  fenetre=$(xdotool getactivewindow)
}

titre_actif() { xdotool getactivewindow getwindowname 2>/dev/null; }
titre_actif_est() { [ "$(titre_actif)" = "$1" ]; }
titre_actif_commence() { case "$(titre_actif)" in "$1"*) return 0 ;; *) return 1 ;; esac; }
# The document shown in the main window's title: "Zentora Suite - [name*]".
attend_document() { attend "show $1 active" titre_actif_commence "Zentora Suite - [$1"; }
# A message box is titled with the program's name alone.
attend_boite() { attend "a message box" titre_actif_est "Zentora Suite"; }

touches() { xdotool key --delay 60 "$@"; }
tape() { xdotool type --delay 60 "$1"; }
# A click at a point of the main window (its top-left corner is 0 0).
clic() {
  xdotool mousemove --window "$fenetre" "$1" "$2"
  xdotool click "${3:-1}"
}
bouge() { xdotool mousemove --window "$fenetre" "$1" "$2"; }

# The colour of a point of the main window, as "#RRGGBB".
couleur() {
  # xwininfo, not xdotool: the latter counts the frame twice under openbox.
  local x y
  x=$(xwininfo -id "$fenetre" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$fenetre" | sed -n 's/.*Absolute upper-left Y: *//p')
  import -window root -crop "1x1+$((x + $1))+$((y + $2))" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
couleur_est() { [ "$(couleur "$1" "$2")" = "$3" ]; }
couleur_nest_pas() { [ "$(couleur "$1" "$2")" != "$3" ]; }

capture() {
  mkdir -p "$captures"
  import -window root "$captures/$scenario-$1.png" 2>/dev/null || true
}

# Waits until the file changed after the given reference file was made.
fichier_plus_recent() { [ -f "$1" ] && [ "$1" -nt "$2" ]; }
attend_ecriture() {
  attend "$1 written" fichier_plus_recent "$1" "$travail/reference"
}
reference_temps() { touch "$travail/reference"; sleep 1.1; } # file times have a one-second grain on some file systems

# Field k (1 channel, 2 type, 3 time, 4 description) of shot n in a show file.
champ_tir() {
  awk -F' ; ' -v n="$2" -v k="$3" 'tableau && i++ == n { print $k; exit } /^NumVoie ; TypeVoie/ { tableau = 1 }' "$1"
}

# Ends the editor by the menu and checks that it went cleanly, without any
# sanitizer report.
fin_editeur() {
  attend "the editor to end" sh -c "! kill -0 $pid_editeur"
  wait "$pid_editeur"
  local code=$?
  pid_editeur=
  verifie_sanitizers
  [ "$code" -eq 0 ] || echec "the editor ended with code $code"
}

verifie_sanitizers() {
  local rapport
  for rapport in "$travail"/asan.* "$travail"/ubsan.*; do
    [ -s "$rapport" ] || continue
    cat "$rapport" >&2
    echec "sanitizer report $rapport"
  done
}

verifie() {
  local description=$1; shift
  "$@" || echec "$description"
  echo "ok: $description"
}
