#!/usr/bin/env bash
# zentora-cli probe against zentora-sim over a pseudo-terminal.
set -u
cli=$1
sim=$2
echecs=0
verifie() {
  local description=$1; shift
  if "$@"; then echo "ok: $description"; else echo "FAILED: $description"; echecs=$((echecs + 1)); fi
}
lance() { # starts the simulator, sets $pty and $pid
  local sortie
  sortie=$(mktemp)
  "$sim" "$@" > "$sortie" &
  pid=$!
  for _ in $(seq 50); do [ -s "$sortie" ] && break; sleep 0.1; done
  pty=$(head -n 1 "$sortie")
  rm -f "$sortie"
}

lance console --serial 412345678 --slot 2=Finale --list 400000001,600000002
json=$("$cli" probe --port "$pty"); code=$?
kill "$pid"; wait "$pid" 2>/dev/null
verifie "probe of a console exits 0" test "$code" -eq 0
verifie "it reads the serial number" grep -q '"serialNumber": 412345678' <<<"$json"
verifie "it reads the slot names" grep -q '"name": "Finale"' <<<"$json"
verifie "it reads the search list" grep -q '600000002' <<<"$json"

lance console --serial 412345678
"$cli" probe --port "$pty" >/dev/null; premier=$?
"$cli" probe --port "$pty" >/dev/null; second=$?
kill "$pid"; wait "$pid" 2>/dev/null
verifie "two probes in a row on one console both succeed" test "$premier$second" = 00

"$sim" console --list "$(seq -s, 400000001 400000600)" >/dev/null 2>&1; code=$?
verifie "a search list longer than a console holds is a usage error" test "$code" -eq 64

lance satellite --serial 412345679 --version 3.6
json=$("$cli" probe --satellite --port "$pty"); code=$?
kill "$pid"; wait "$pid" 2>/dev/null
verifie "probe of a satellite exits 0" test "$code" -eq 0
verifie "it reads the software version" grep -q '"softwareVersion": "3.6"' <<<"$json"

lance console --type Q53
erreur=$("$cli" probe --port "$pty" 2>&1 >/dev/null); code=$?
kill "$pid"; wait "$pid" 2>/dev/null
verifie "a wrong device type fails" test "$code" -ne 0
verifie "with its code" grep -q '"error":100024' <<<"$erreur"
verifie "and its step" grep -q '"step":2' <<<"$erreur"
verifie "after a readable line in French" grep -q "erreur 100024 à l'étape 2 : ce n'est pas le type d'appareil attendu" <<<"$erreur"

lance console --silent
erreur=$("$cli" probe --lang en --port "$pty" 2>&1 >/dev/null); code=$?
kill "$pid"; wait "$pid" 2>/dev/null
verifie "a silent console is a device error" test "$code" -eq 3
verifie "told in English" grep -q "error 100002 at step 1: the device does not answer" <<<"$erreur"
verifie "the JSON line last" test "$(tail -n 1 <<<"$erreur")" = '{"error":100002,"step":1,"outcome":"no_connection"}'

lance console --silent
sortie=$(mktemp)
"$cli" probe --lang en --port "$pty" 2>"$sortie" >/dev/null &
sonde=$!
sleep 1
kill -INT "$sonde"; wait "$sonde"; code=$?
kill "$pid"; wait "$pid" 2>/dev/null
verifie "Ctrl-C ends a probe with 130" test "$code" -eq 130
verifie "and says it was interrupted" test "$(tail -n 1 "$sortie")" = '{"error":130,"step":1,"outcome":"interrupted"}'
rm -f "$sortie"

echo "$echecs failed"
[ "$echecs" -eq 0 ]
