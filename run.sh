#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the editor
# with any arguments passed on (for example a .tir file to open).
#   ./run.sh --simulate [show.tir]: a simulated console and satellite on
#   pseudo-terminals stand in for the hardware, stopped when the editor ends.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zentora_installe_paquets
simule=0
if [ "${1:-}" = "--simulate" ]; then
  simule=1
  shift
fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target zentora-suite zentora-sim
if [ "$simule" -eq 0 ]; then
  exec build/release/bin/zentora-suite "$@"
fi

simulateurs=()
# The simulators serve their pseudo-terminals through fixed links, as
# bridges that can be pulled out (kill -USR1) and plugged back (kill -USR2).
liens=$(mktemp -d)
arrete() {
  [ "${#simulateurs[@]}" -eq 0 ] || kill "${simulateurs[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$liens"
}
trap arrete EXIT
# Starts a simulator; its pseudo-terminal in $pty.
lance() {
  local sortie
  sortie=$(mktemp)
  build/release/bin/zentora-sim "$@" > "$sortie" &
  simulateurs+=($!)
  for _ in $(seq 50); do [ -s "$sortie" ] && break; sleep 0.1; done
  pty=$(head -n 1 "$sortie")
  rm -f "$sortie"
}
lance console --serial 1234 --slot 0=Demonstration --link "$liens/console"
console=$pty
lance satellite --serial 400000001 --link "$liens/satellite"
satellite=$pty
echo "simulated console on $console (pid ${simulateurs[0]}), satellite on $satellite (pid ${simulateurs[1]}),"
echo "each on one of the maker's bridges: kill -USR1 PID pulls a bridge out, kill -USR2 PID plugs it back"
ZENTORA_PORTS="$console=bridge:$satellite=bridge" build/release/bin/zentora-suite "$@"
