# Scenarios of the timeline under the time table: real mouse drags found on
# the screen, as a user sees them.

# Two sequences: shot 0 (press) then automatic shots at 3, 6 and 9 s; shot 4
# (press, not planned: 2 s after the first sequence, at 11 s) and shot 5 3 s
# later. No satellite: one lane.
ecrit_spectacle_ligne() {
  {
    printf 'VersionFichier ; 3\nTypeAppareil ; Zentora\nTitreListeTir ; Ligne\nNumeroSerie ; 1234\nVersion ; 1\n'
    printf 'NbVoieSecours ; 4\nNbTir ; 6\n'
    printf 'VoieSecour ; 0 ; 596\nVoieSecour ; 1 ; 597\nVoieSecour ; 2 ; 598\nVoieSecour ; 3 ; 599\n'
    printf 'NumVoie ; TypeVoie ; Retard ; Description\n'
    printf '0 ; 0 ; 0 ; appui\n1 ; 1 ; 3 ; a\n2 ; 1 ; 6 ; b\n3 ; 1 ; 9 ; c\n4 ; 0 ; 0 ; appui 2\n5 ; 1 ; 3 ; d\n'
  } > "$1"
}

# The main window's picture as text pixels ("x,y: ... #RRGGBB"), in its own
# coordinates.
pixels_fenetre() {
  local x y l h
  x=$(xwininfo -id "$fenetre" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$fenetre" | sed -n 's/.*Absolute upper-left Y: *//p')
  l=$(xwininfo -id "$fenetre" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$fenetre" | sed -n 's/.*Height: *//p')
  import -window root -crop "${l}x${h}+${x}+${y}" +repage -depth 8 "$travail/fenetre.png" 2>/dev/null
  convert "$travail/fenetre.png" txt:- | sed -n 's/^\([0-9]*\),\([0-9]*\):.*\(#[0-9A-F]\{6\}\).*/\1 \2 \3/p'
}

# Finds the timeline on the screen: its ruler's base line is the lowest long
# black line of the window. Sets ligne_gauche (the first pixel of time), and
# ligne_haut (the widget's top).
trouve_ligne() {
  pixels_fenetre > "$travail/pixels.txt"
  read -r ligne_gauche ligne_haut < <(awk '
    $3 == "#000000" { n[$2]++; if (!($2 in debut) || $1 < debut[$2]) debut[$2] = $1 }
    END { for (y in n) if (n[y] > 400 && y + 0 > best) best = y + 0; print debut[best], best - 21 }' "$travail/pixels.txt")
  [ -n "$ligne_haut" ] && [ "$ligne_haut" -gt 0 ]
}

# The x of each dark vertical line crossing row y of the window, right of the
# names column: the middle of each run of dark pixels.
traits_rangee() {
  awk -v y="$1" -v g="$ligne_gauche" '
    $2 == y && $1 >= g { r = substr($3, 2, 2); if (r < "A0") sombre[$1 + 0] = 1 }
    END {
      for (x = g; x < g + 3000; x++) {
        if ((x in sombre) && !((x - 1) in sombre)) d = x
        if ((x in sombre) && !((x + 1) in sombre)) printf "%d\n", (d + x) / 2
      }
    }' "$travail/pixels.txt"
}

# A drag with the left button held, in small steps, between points of the window.
glisse() {
  local x0=$1 y0=$2 x1=$3 y1=$4 ax ay k
  ax=$(xwininfo -id "$fenetre" | sed -n 's/.*Absolute upper-left X: *//p')
  ay=$(xwininfo -id "$fenetre" | sed -n 's/.*Absolute upper-left Y: *//p')
  xdotool mousemove $((ax + x0)) $((ay + y0))
  sleep 0.2
  xdotool mousedown 1
  for k in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((ax + x0 + (x1 - x0) * k / 8)) $((ay + y0 + (y1 - y0) * k / 8))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}

# Field k of shot n with "." for a decimal separator.
temps_tir() { champ_tir "$1" "$2" 3 | tr , .; }
# True when a and b differ by less than d.
proche() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !((a - b < d) && (b - a < d)) }'; }
# The planned press time of shot n in a plan file, empty when none.
appui_plan() {
  [ -f "$1" ] || return 0
  tr -d ' \n' < "$1" | grep -o "{\"shot\":$2,\"time\":[0-9.]*}" | sed 's/.*"time"://; s/}//'
}

# Shot 2 dragged a second later moves alone; the second press dragged two
# seconds later is planned there; Ctrl+S writes both, Ctrl+Z takes each back.
scenario_ligne_glisse() {
  ecrit_spectacle_ligne "$travail/l.tir"
  demarre_editeur "$travail/l.tir"
  attend_document l
  sleep 1
  attend "the timeline on the screen" trouve_ligne
  # The one lane: its marks cross the row 24 pixels below its top.
  local y_marques=$((ligne_haut + 46 + 24)) y_appuis=$((ligne_haut + 40))
  # The rehearsal pane's lines lie right of the timeline: the first six are the shots.
  mapfile -t marques < <(traits_rangee "$y_marques")
  verifie "six marks in the lane (${marques[*]})" test "${#marques[@]}" -ge 6
  marques=("${marques[@]:0:6}")
  # The fitted view: marks at 0, 3, 6, 9, 11 and 14 s.
  local par_seconde=$(( (marques[3] - marques[0]) / 9 ))
  verifie "a second is some pixels ($par_seconde)" test "$par_seconde" -ge 20
  glisse "${marques[2]}" "$y_marques" $((marques[2] + par_seconde)) "$y_marques"
  # No press after the last shot: what lies further right is the rehearsal pane.
  mapfile -t appuis < <(traits_rangee "$y_appuis" | awk -v fin="${marques[5]}" '$1 <= fin')
  verifie "two press markers (${appuis[*]})" test "${#appuis[@]}" -eq 2
  glisse "${appuis[1]}" "$y_appuis" $((appuis[1] + 2 * par_seconde)) "$y_appuis"
  capture glisse
  enregistre "$travail/l.tir"
  verifie "shot 2 moved to about 7 s ($(temps_tir "$travail/l.tir" 2))" proche "$(temps_tir "$travail/l.tir" 2)" 7 0.25
  verifie "shot 3 stayed at 9 s" proche "$(temps_tir "$travail/l.tir" 3)" 9 0.01
  verifie "shot 1 stayed at 3 s" proche "$(temps_tir "$travail/l.tir" 1)" 3 0.01
  verifie "the second press planned at about 13 s ($(appui_plan "$travail/l.tir.plan" 4))" \
    proche "$(appui_plan "$travail/l.tir.plan" 4)" 13 0.25

  # Undo the press, then the shot: each save shows one step back.
  touches ctrl+z
  enregistre "$travail/l.tir"
  verifie "the press is no longer planned" test -z "$(appui_plan "$travail/l.tir.plan" 4)"
  verifie "shot 2 still moved" proche "$(temps_tir "$travail/l.tir" 2)" 7 0.25
  touches ctrl+z
  enregistre "$travail/l.tir"
  verifie "shot 2 back at 6 s" proche "$(temps_tir "$travail/l.tir" 2)" 6 0.01
  capture annule
  quitte_sans_enregistrer
}
