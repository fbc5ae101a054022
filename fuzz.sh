#!/usr/bin/env bash
# Fuzzes for SECONDS (default 60) with libFuzzer: the program file reader,
# the search list file reader, the spreadsheet importer, the show plan
# reader, the sound file entry point, the peaks cache reader and the
# recovery file reader, a seventh each.
set -euo pipefail
cd "$(dirname "$0")"
secondes=${1:-60}
source scripts/deps.sh
zentora_installe_paquets clang libclang-rt-14-dev libsndfile1-dev libsamplerate0-dev libaubio-dev

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZENTORA_SANITIZE=ON -DZENTORA_FUZZ=ON -DZENTORA_BENCH=OFF -DZENTORA_QT=OFF
cmake --build build/fuzz -j "$(nproc)" --target lecteur_fuzz liste_fuzz csv_fuzz plan_fuzz son_fuzz cretes_fuzz recuperation_fuzz
part=$(( (secondes + 6) / 7 ))
mkdir -p build/fuzz/corpus build/fuzz/corpus-liste build/fuzz/corpus-csv build/fuzz/corpus-plan \
  build/fuzz/corpus-son build/fuzz/corpus-cretes build/fuzz/corpus-recuperation
cp -n fuzz/corpus/* build/fuzz/corpus/ 2>/dev/null || true
cp -n fuzz/corpus-plan/* build/fuzz/corpus-plan/ 2>/dev/null || true
cp -n fuzz/corpus-son/* build/fuzz/corpus-son/ 2>/dev/null || true
cp -n fuzz/corpus-cretes/* build/fuzz/corpus-cretes/ 2>/dev/null || true
cp -n fuzz/corpus-recuperation/* build/fuzz/corpus-recuperation/ 2>/dev/null || true
build/fuzz/bin/lecteur_fuzz -max_total_time="$part" -timeout=5 -max_len=20000 build/fuzz/corpus
build/fuzz/bin/liste_fuzz -max_total_time="$part" -timeout=5 -max_len=4000 build/fuzz/corpus-liste
build/fuzz/bin/csv_fuzz -max_total_time="$part" -timeout=5 -max_len=8000 build/fuzz/corpus-csv
build/fuzz/bin/plan_fuzz -max_total_time="$part" -timeout=5 -max_len=8000 build/fuzz/corpus-plan
LSAN_OPTIONS=suppressions=tests/lsan.supp build/fuzz/bin/son_fuzz -max_total_time="$part" -timeout=5 -max_len=16000 -rss_limit_mb=1024 build/fuzz/corpus-son
build/fuzz/bin/cretes_fuzz -max_total_time="$part" -timeout=5 -max_len=8000 build/fuzz/corpus-cretes
build/fuzz/bin/recuperation_fuzz -max_total_time="$part" -timeout=5 -max_len=8000 build/fuzz/corpus-recuperation
