#!/usr/bin/env bash
# The real editor under Xvfb and openbox, driven with real input events as
# a user would: keys go to whatever has the focus. Each scenario checks the
# saved file or the simulator's memory and keeps a screenshot.
#   scenarios.sh NAME BIN_DIR SOURCE_DIR SCREENSHOT_DIR
set -u
scenario=$1
bin=$2
sources=$3
captures=$4
travail=$(mktemp -d)
trap 'arrete_tout; rm -rf "$travail"' EXIT
source "$(dirname "$0")/outils.sh"
source "$(dirname "$0")/scenarios_edition.sh"
source "$(dirname "$0")/scenarios_fichiers.sh"
source "$(dirname "$0")/scenarios_recuperation.sh"
source "$(dirname "$0")/scenarios_ligne.sh"

declare -F "scenario_$scenario" > /dev/null || { echo "no scenario $scenario" >&2; exit 2; }
for outil in Xvfb openbox xdotool xprop xwininfo xdpyinfo import; do
  command -v "$outil" > /dev/null || { echo "$outil is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
rm -rf "$captures/$scenario"-* # what an earlier run left
cp "$sources/examples/feu-du-port.tir" "$travail/a.tir"
cp "$sources/examples/feu-du-port.tir" "$travail/b.tir"
demarre_affichage
"scenario_$scenario"
echo "scenario $scenario passed"
