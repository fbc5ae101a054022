#!/usr/bin/env bash
# ./fuzz.sh [SECONDS] [TARGET...]
# Fuzzes each target for SECONDS (default 60) with libFuzzer, one after the
# other: the program file reader (lecteur), the search list file reader
# (liste), the spreadsheet importer (csv), the show plan reader (plan), the
# sound file entry point (son), the peaks cache reader (cretes) and the
# device dialogs with faults (appareils) and the recovery file's reader
# (recuperation). TARGET
# names limit the run to those. Each target starts from its corpus kept in
# fuzz/corpus-NAME; the inputs that add coverage are merged back there
# (commit them). The table at the end gives each target's CPU seconds,
# executions and libFuzzer's final coverage (cov: edges, ft: features).
# Exit status 1 when any target found a crash, a leak or a broken rule; its
# input is in build/fuzz/trouvailles/.
set -euo pipefail
cd "$(dirname "$0")"
secondes=${1:-60}
shift || true
source scripts/deps.sh
zentora_installe_paquets clang libclang-rt-14-dev libsndfile1-dev libsamplerate0-dev libaubio-dev

# name, longest input, extra libFuzzer options
cibles=(
  "lecteur 20000"
  "liste 4000"
  "csv 8000"
  "plan 8000"
  "son 16000 -rss_limit_mb=1024"
  "cretes 8000"
  "appareils 512 -len_control=0"
  "recuperation 16000"
)
if [ $# -gt 0 ]; then
  choisies=()
  for c in "${cibles[@]}"; do
    for n in "$@"; do
      if [ "${c%% *}" = "$n" ]; then choisies+=("$c"); fi
    done
  done
  cibles=("${choisies[@]}")
fi

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZENTORA_SANITIZE=ON -DZENTORA_FUZZ=ON -DZENTORA_BENCH=OFF -DZENTORA_QT=OFF >/dev/null
noms=()
for c in "${cibles[@]}"; do noms+=("${c%% *}_fuzz"); done
cmake --build build/fuzz -j "$(nproc)" --target "${noms[@]}"

# Leaks inside Debian libraries we cannot mend are suppressed by name there.
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
mkdir -p build/fuzz/trouvailles
resume=()
echec=0
for c in "${cibles[@]}"; do
  read -r nom longueur options <<<"$c"
  depot=fuzz/corpus-$nom
  travail=build/fuzz/corpus-$nom
  journal=build/fuzz/$nom.log
  mkdir -p "$depot" "$travail"
  cp -n "$depot"/* "$travail"/ 2>/dev/null || true
  echo "== $nom: ${secondes}s"
  set +e
  # shellcheck disable=SC2086
  ( TIMEFORMAT='%3U %3S'; time nice build/fuzz/bin/${nom}_fuzz -max_total_time="$secondes" -timeout=10 \
      -max_len="$longueur" -print_final_stats=1 -artifact_prefix="build/fuzz/trouvailles/$nom-" \
      $options "$travail" >"$journal" 2>&1 ) 2>"build/fuzz/$nom.cpu"
  statut=$?
  set -e
  cpu=$(awk '{printf "%.0f", $1 + $2}' "build/fuzz/$nom.cpu")
  derniere=$(grep -E '^#[0-9]+.*cov: ' "$journal" | tail -n 1 || true)
  cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$derniere")
  ft=$(sed -nE 's/.*ft: ([0-9]+).*/\1/p' <<<"$derniere")
  executions=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$journal" | tail -n 1)
  if [ $statut -eq 0 ]; then
    issue=ok
    # Only what adds coverage goes back into the kept corpus.
    nice build/fuzz/bin/${nom}_fuzz -merge=1 -max_len="$longueur" $options "$depot" "$travail" \
      >"build/fuzz/$nom.merge.log" 2>&1 || true
  else
    issue="FINDING (see $journal)"
    echec=1
  fi
  resume+=("$(printf '%-13s %8s %12s %7s %7s %8s  %s' "$nom" "$cpu" "${executions:-?}" "${cov:-?}" "${ft:-?}" \
    "$(ls "$depot" | wc -l)" "$issue")")
done

echo
printf '%-13s %8s %12s %7s %7s %8s  %s\n' target cpu_s executions cov ft corpus result
printf '%s\n' "${resume[@]}"
exit $echec
