#!/usr/bin/env bash
# A port refused to the user, or held by another program, as zentora-cli
# tells it: the simulator's pseudo-terminal given to the group dialout and
# opened by an unprivileged user, then locked by another process.
# refus_test.sh CLI SIM; exits 77 (skipped) where it cannot drop privileges.
set -u
cli=$1
sim=$2
if [ "$(id -u)" -ne 0 ] || ! command -v runuser >/dev/null || ! getent group dialout >/dev/null ||
   ! command -v flock >/dev/null; then
  echo "skipped: needs root, runuser, flock and a dialout group"
  exit 77
fi
echecs=0
verifie() {
  local description=$1; shift
  if "$@"; then echo "ok: $description"; else echo "FAILED: $description"; echecs=$((echecs + 1)); fi
}
sortie=$(mktemp)
"$sim" console > "$sortie" &
pid=$!
trap 'kill "$pid" 2>/dev/null; rm -f "$sortie"' EXIT
for _ in $(seq 50); do [ -s "$sortie" ] && break; sleep 0.1; done
pty=$(head -n 1 "$sortie")
chgrp dialout "$pty" && chmod 660 "$pty"

erreur=$(runuser -u nobody -- "$cli" probe --port "$pty" --lang en 2>&1 >/dev/null); code=$?
verifie "a refused port is a device error" test "$code" -eq 3
verifie "with errno 13 for scripts" grep -q '"errno":13' <<<"$erreur"
verifie "telling the user is not in the port's group" \
  grep -qF "Permission denied on port $pty: your account (nobody) is not in the group \"dialout\"" <<<"$erreur"
verifie "and how to join it" grep -qE "(sudo adduser \\\$USER dialout|su -c 'adduser nobody dialout').* then log out and log in again" <<<"$erreur"

# Added to the group since the session began: the database lists the user,
# the process does not have the group.
erreur=$(runuser -u nobody -- "$cli" probe --port "$pty" 2>&1 >/dev/null)
verifie "in French by default" grep -qF "Accès refusé au port $pty" <<<"$erreur"

# Another program holds the port's lock.
flock "$pty" sleep 10 &
verrou=$!
sleep 0.3
erreur=$("$cli" probe --port "$pty" --lang en 2>&1 >/dev/null); code=$?
kill "$verrou" 2>/dev/null; wait "$verrou" 2>/dev/null
verifie "a port held by another program is a device error" test "$code" -eq 3
verifie "naming that program" grep -qE "Port $pty is already in use by another program: (flock|sleep) \\(process [0-9]+\\)" <<<"$erreur"

echo "$echecs failure(s)"
[ "$echecs" -eq 0 ]
