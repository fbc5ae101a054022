#!/usr/bin/env bash
# Regenerates the user guide's pictures (doc/guide/images, committed so that
# building the package needs no display) from what the widget tests show and
# from the sample show's printed cue sheet.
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
LISTE
# The first page of the sample show's cue sheet, as printed.
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
"$construction/bin/zentora-cli" pdf examples/feu-du-port.tir -o "$temporaire/feuille.pdf" --paper A4
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$temporaire/feuille.pdf" "$images/feuille-de-tir"
# Every picture the guides name is there.
for page in doc/guide/guide-*.html; do
  for image in $(grep -o 'src="images/[^"]*"' "$page" | sed 's/src="//; s/"$//'); do
    [ -s "doc/guide/$image" ] || { echo "$page: doc/guide/$image is missing" >&2; exit 1; }
  done
done
ls -l "$images"
