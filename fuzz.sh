#!/usr/bin/env bash
# Fuzzes for SECONDS (default 60) with libFuzzer: the program file reader,
# the search list file reader and the spreadsheet importer, a third each.
set -euo pipefail
cd "$(dirname "$0")"
secondes=${1:-60}
source scripts/deps.sh
zentora_installe_paquets clang libclang-rt-14-dev

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZENTORA_SANITIZE=ON -DZENTORA_FUZZ=ON -DZENTORA_BENCH=OFF -DZENTORA_QT=OFF
cmake --build build/fuzz -j "$(nproc)" --target lecteur_fuzz liste_fuzz csv_fuzz
part=$(( (secondes + 2) / 3 ))
mkdir -p build/fuzz/corpus build/fuzz/corpus-liste build/fuzz/corpus-csv
cp -n fuzz/corpus/* build/fuzz/corpus/ 2>/dev/null || true
build/fuzz/bin/lecteur_fuzz -max_total_time="$part" -timeout=5 -max_len=20000 build/fuzz/corpus
build/fuzz/bin/liste_fuzz -max_total_time="$part" -timeout=5 -max_len=4000 build/fuzz/corpus-liste
build/fuzz/bin/csv_fuzz -max_total_time="$part" -timeout=5 -max_len=8000 build/fuzz/corpus-csv
