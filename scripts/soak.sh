#!/usr/bin/env bash
# A long soak of the editor: random input for SECONDS from SEED (a random
# one, printed, when none is given), on the sanitizer build.
#   scripts/soak.sh SECONDS [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: scripts/soak.sh SECONDS [SEED]" >&2; exit 64; }
secondes=$1
graine=${2:-$(( (RANDOM << 15 | RANDOM) + 1 ))}
echo "seed $graine"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZENTORA_SANITIZE=ON -DZENTORA_WERROR=ON > /dev/null
cmake --build build/test -j "$(nproc)" --target zentora-suite zentora-sim
exec tests/soak/soak.py --secondes "$secondes" --graine "$graine" --bin build/test/bin --sources . \
  --sortie build/test/soak
