#!/usr/bin/env bash
# Runs a playback test against a sound server of its own ("avec": a
# PulseAudio daemon with a null output in a private runtime folder) or with
# no server at all ("sans"), then stops what it started.
# usage: serveur-son.sh avec|sans PROGRAM [ARGS...]
set -euo pipefail
mode=$1
shift
dossier=$(mktemp -d "${TMPDIR:-/tmp}/zentora-son-XXXXXX")
export XDG_RUNTIME_DIR=$dossier/run HOME=$dossier/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Never a server started behind the test's back.
printf 'autospawn = no\n' > "$dossier/client.conf"
export PULSE_CLIENTCONFIG=$dossier/client.conf
unset PULSE_SERVER PULSE_SINK

arrete() {
  if [ "$mode" = avec ]; then
    pulseaudio --kill 2>/dev/null || true
  fi
  rm -rf "$dossier"
}
trap arrete EXIT

if [ "$mode" = avec ]; then
  command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed (scripts/deps.sh)" >&2; exit 1; }
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disallow-exit \
    --load=module-null-sink --load=module-native-protocol-unix 2>"$dossier/pulseaudio.log" || {
    cat "$dossier/pulseaudio.log" >&2
    exit 1
  }
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
    sleep 0.1
  done
  export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
  export ZENTORA_SON_ATTENDU=appareil
else
  export PULSE_SERVER=unix:$dossier/aucun-serveur
  export ZENTORA_SON_ATTENDU=silence
fi
"$@"
