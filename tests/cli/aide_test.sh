#!/usr/bin/env bash
# Every program's help and version, zentora-cli's completion and the manual
# pages, as an installed system would use them.
# aide_test.sh BIN_DIR SHARE_DIR VERSION
set -u
bin=$1
share=$2
version=$3
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echecs=0
verifie() { # description, condition...
  local description=$1; shift
  if "$@"; then echo "ok: $description"; else echo "FAILED: $description"; echecs=$((echecs + 1)); fi
}
# Runs a command; its stdout, stderr and code in sortie, erreur, code.
lance() {
  "$@" >"$dossier/out" 2>"$dossier/err"; code=$?
  sortie=$(cat "$dossier/out"); erreur=$(cat "$dossier/err")
}

verbes=$("$bin/zentora-cli" --help | sed -n 's/^\(usage:\)\? *zentora-cli \([a-z-]*\).*/\2/p' | grep -vx help | sort -u)
verifie "--help lists the verbs" test "$(wc -w <<<"$verbes")" -ge 10
for verbe in $verbes; do
  lance "$bin/zentora-cli" "$verbe" --help
  verifie "$verbe --help exits 0 on stdout alone" test "$code" -eq 0 -a -z "$erreur"
  verifie "$verbe --help starts with its usage" grep -q "^usage: zentora-cli $verbe " <<<"$sortie"
  verifie "$verbe --help gives an example of itself" grep -q "^  zentora-cli $verbe " <<<"$sortie"
  verifie "$verbe --help describes every option" \
    test -z "$(sed -n '/^options:/,/^$/p' <<<"$sortie" | grep -E '^  -' | grep -vE '^  [^ ]+( [^ ]+)? {2,}[a-z]')"
  aide=$sortie
  lance "$bin/zentora-cli" help "$verbe"
  verifie "help $verbe prints the same as $verbe --help" test "$code" -eq 0 -a "$sortie" = "$aide"
done
lance "$bin/zentora-cli" upload show.tir --port /dev/null --help
verifie "--help among a verb's arguments helps instead of running it" grep -q "^usage: zentora-cli upload" <<<"$sortie"
lance "$bin/zentora-cli" help nothing
verifie "help on an unknown verb is a usage error" test "$code" -eq 64 -a -z "$sortie"

for programme in zentora-cli zentora-sim zentora-suite; do
  [ -x "$bin/$programme" ] || continue
  # No display at all: the answer must come before one is opened.
  lance env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin/$programme" --version
  verifie "$programme --version exits 0 with the version" \
    test "$code" -eq 0 -a "$(head -1 <<<"$sortie")" = "$programme (Zentora Suite) $version"
  lance env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin/$programme" --help
  verifie "$programme --help exits 0 on stdout" test "$code" -eq 0 -a -z "$erreur"
  verifie "$programme --help gives its usage" grep -q "^usage: $programme" <<<"$sortie"
  page="$share/man/man1/$programme.1"
  verifie "$programme has a manual page" test -s "$page"
  lance env MANWIDTH=80 man --warnings=w -l "$page"
  verifie "$programme's manual page renders without a warning" test "$code" -eq 0 -a -z "$erreur"
  verifie "$programme's manual page names it" grep -q "^NAME" <<<"$sortie"
done
for verbe in $verbes; do
  verifie "the manual page of zentora-cli has $verbe" grep -qF ".SS ${verbe//-/\\-}" "$share/man/man1/zentora-cli.1"
done

# The completion, driven as bash drives it: the words so far, the reply.
complete() { # expected reply, words... (the last one being completed)
  local attendu=$1; shift
  local reponse
  reponse=$(cd "$dossier/shows" && bash -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(( $# - 1 ))
    _zentora_cli
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd " "' _ "$share/bash-completion/completions/zentora-cli" "$@" 2>&1)
  verifie "completing '$*' gives '$attendu' (got '$reponse')" test "$reponse" = "$attendu"
}
mkdir -p "$dossier/shows/sous dossier"
touch "$dossier/shows/finale.tir" "$dossier/shows/OUVERTURE.TIR" "$dossier/shows/notes.txt" "$dossier/shows/table.csv"
complete "upload" zentora-cli upl
complete "salvo satellite" zentora-cli sa
complete "pdf" zentora-cli help pd
complete "--slot" zentora-cli upload finale.tir --sl
complete "--landscape --lang" zentora-cli pdf --la
complete "0 1 2 3" zentora-cli upload finale.tir --slot ""
complete "en fr" zentora-cli check finale.tir --lang ""
complete "outputs presses satellite times" zentora-cli pdf finale.tir --report ""
complete "OUVERTURE.TIR finale.tir sous dossier" zentora-cli check ""
complete "sous dossier table.csv" zentora-cli import-csv ""
complete "read write" zentora-cli list ""
complete "/dev/null" zentora-cli probe --port /dev/nul

echo "$echecs failure(s)"
[ "$echecs" -eq 0 ]
