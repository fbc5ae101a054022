#!/usr/bin/env bash
# The playhead against what is heard, on a null sink of its own: plays a
# click track (60 s unless a length in seconds is given) and prints the share
# of clicks the playhead is within 20 ms of.
# usage: bench/tete-lecture.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/bin/mesure_tete" ] || cmake --build "$build" --target mesure_tete
exec tests/ui_qt/serveur-son.sh avec "$build/bin/mesure_tete" "${2:-60}"
