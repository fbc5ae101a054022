#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree (tests and benchmarks
# off), unpacks it into a temporary root (never installed on this system)
# and checks it there: the programs run, the desktop entry and the AppStream
# metadata validate, the manual pages render, lintian finds no error.
#   scripts/paquet.sh [FOLDER]   the .deb is left in FOLDER (build/paquet)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
zentora_installe_paquets debhelper dpkg-dev fakeroot lintian appstream desktop-file-utils man-db

sortie=$(realpath -m "${1:-build/paquet}")
rm -rf "$sortie"
mkdir -p "$sortie/source"
# The copy sits under the tree, so that ccache (base_dir) finds what other
# builds of the same sources compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$sortie/source"
(cd "$sortie/source" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b)

paquet=$(ls "$sortie"/zentora-suite_*.deb)
racine="$sortie/racine"
dpkg-deb -x "$paquet" "$racine"
echecs=0
verifie() {
  local description=$1; shift
  if "$@"; then echo "ok: $description"; else echo "FAILED: $description"; echecs=$((echecs + 1)); fi
}
version=$(dpkg-deb -f "$paquet" Version)
verifie "the unpacked zentora-cli gives its version" \
  test "$("$racine/usr/bin/zentora-cli" --version | head -1)" = "zentora-cli (Zentora Suite) $version"
verifie "the unpacked editor answers --help without a display" \
  sh -c 'env -u DISPLAY -u WAYLAND_DISPLAY "$1" --help | grep -q "^usage: zentora-suite"' _ "$racine/usr/bin/zentora-suite"
verifie "the desktop entry validates" desktop-file-validate "$racine/usr/share/applications/zentora-suite.desktop"
verifie "the AppStream metadata validates" appstreamcli validate --no-net "$racine"/usr/share/metainfo/*.metainfo.xml
verifie "the drawing helper is under libexec" test -x "$racine/usr/libexec/zentora-suite/zentora-pdf"
# The installed zentora-cli finds it there.
QT_QPA_PLATFORM=offscreen "$racine/usr/bin/zentora-cli" pdf examples/feu-du-port.tir -o "$sortie/essai.pdf"
verifie "zentora-cli pdf draws through it" test -s "$sortie/essai.pdf"
for page in zentora-suite zentora-cli zentora-sim; do
  verifie "the manual page of $page renders" \
    test -n "$(MANWIDTH=80 man -l "$racine/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -m1 NAME)"
done
verifie "the completion is installed" test -s "$racine/usr/share/bash-completion/completions/zentora-cli"
verifie "the udev rule gives the seat the bridge" grep -rq 'TAG+="uaccess"' "$racine"/lib/udev/rules.d "$racine"/usr/lib/udev/rules.d 2>/dev/null
verifie "the guide is installed" test -s "$racine/usr/share/zentora-suite/guide/guide-fr.html"
verifie "lintian finds no error" lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$paquet"
echo "$paquet: $echecs failure(s)"
[ "$echecs" -eq 0 ]
