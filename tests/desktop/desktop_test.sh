#!/usr/bin/env bash
# The desktop entry, the .tir file type and the icon are valid, and
# cmake --install puts them, with the programs, under the prefix.
set -u
sources=$1
construction=$2
echecs=0
verifie() {
  local description=$1; shift
  if "$@"; then echo "ok: $description"; else echo "FAILED: $description"; echecs=$((echecs + 1)); fi
}
verifie "the desktop entry is valid" desktop-file-validate "$sources/data/zentora-suite.desktop"
verifie "the MIME package is well-formed XML" xmllint --noout "$sources/data/zentora-suite.xml"
verifie "the icon is well-formed SVG" xmllint --noout "$sources/data/zentora-suite.svg"
verifie "the entry opens .tir files" grep -q '^MimeType=application/x-zentora-tir;$' "$sources/data/zentora-suite.desktop"
verifie "the entry passes the file" grep -q '^Exec=zentora-suite %f$' "$sources/data/zentora-suite.desktop"
verifie "the French generic name" grep -q "^GenericName\[fr\]=" "$sources/data/zentora-suite.desktop"
verifie "the type knows *.TIR" grep -q 'pattern="\*.TIR"' "$sources/data/zentora-suite.xml"

prefixe=$(mktemp -d)
cmake --install "$construction" --prefix "$prefixe" >/dev/null; code=$?
verifie "cmake --install succeeds" test "$code" -eq 0
for f in bin/zentora-cli bin/zentora-sim share/applications/zentora-suite.desktop \
         share/mime/packages/zentora-suite.xml share/icons/hicolor/scalable/apps/zentora-suite.svg; do
  verifie "installs $f" test -e "$prefixe/$f"
done
if [ -e "$construction/bin/zentora-suite" ]; then
  verifie "installs the editor" test -x "$prefixe/bin/zentora-suite"
  verifie "installs zentora-pdf" test -x "$prefixe/bin/zentora-pdf"
fi
rm -rf "$prefixe"
echo "$echecs failed"
[ "$echecs" -eq 0 ]
