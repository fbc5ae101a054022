#!/usr/bin/env bash
# Regenerates the user guide's pictures (doc/guide/images, committed so that
# building the package needs no display) from what the widget tests show and
# from the sample show's printed cue sheet and timeline.
#   scripts/images-guide.sh [BUILD]   after ./test.sh (BUILD: build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
construction=${1:-build/test}
captures="$construction/screenshots"
images=doc/guide/images
mkdir -p "$images"
# guide picture <- test capture
while read -r image capture; do
  if [ ! -s "$captures/$capture" ]; then
    echo "missing $captures/$capture: run ./test.sh first" >&2
    exit 1
  fi
  cp "$captures/$capture" "$images/$image"
done <<'LISTE'
table-fr.png main-fr.png
table-en.png main-en.png
salve.png rafale.png
verification.png verification-fr.png
satellites.png satellite-fr.png
chargement.png transfert-reussi.png
controle-terrain.png verification-identique.png
LISTE
# The first page of the sample show's cue sheet, as printed.
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
"$construction/bin/zentora-cli" pdf examples/feu-du-port.tir -o "$temporaire/feuille.pdf" --paper A4
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$temporaire/feuille.pdf" "$images/feuille-de-tir"
# The sample show's timeline with its music: a small WAV of the show's own
# clicks, named by a plan that also sets the presses of shots 7 and 13.
cp examples/feu-du-port.tir "$temporaire/feu.tir"
"$construction/bin/zentora-cli" render "$temporaire/feu.tir" -o "$temporaire/feu.wav" > /dev/null
cat > "$temporaire/feu.tir.plan" <<'PLAN'
{
  "format": "zentora-plan",
  "version": 1,
  "manualShots": [0, 7, 13],
  "gap": 2.0,
  "presses": [{"shot": 7, "time": 10.0}, {"shot": 13, "time": 19.5}],
  "music": {"file": "feu.wav", "offset": 0.0, "beats": []},
  "view": {"zoom": 0.0, "scroll": 0.0, "lanes": "satellites"}
}
PLAN
"$construction/bin/zentora-cli" timeline "$temporaire/feu.tir" -o "$images/ligne-de-temps.png" --width 900
# Every picture the guides name is there.
for page in doc/guide/guide-*.html; do
  for image in $(grep -o 'src="images/[^"]*"' "$page" | sed 's/src="//; s/"$//'); do
    [ -s "doc/guide/$image" ] || { echo "$page: doc/guide/$image is missing" >&2; exit 1; }
  done
done
ls -l "$images"
