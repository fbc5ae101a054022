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
metainfo="$sources/data/example.zentora_pyro.ZentoraSuite.metainfo.xml"
validation=$(appstreamcli validate --no-net "$metainfo" 2>&1); code=$?
verifie "the AppStream metadata validates" test "$code" -eq 0
verifie "with neither warning nor error ($(grep -E '^[WE]:' <<<"$validation" | head -1))" \
  test -z "$(grep -E '^[WE]:' <<<"$validation")"
verifie "its launchable is the desktop entry" grep -q '<launchable type="desktop-id">zentora-suite.desktop</launchable>' "$metainfo"
verifie "it opens the type the entry opens" \
  grep -q "<mediatype>$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$sources/data/zentora-suite.desktop")</mediatype>" "$metainfo"
verifie "it speaks French too" grep -q '<summary xml:lang="fr">' "$metainfo"

prefixe=$(mktemp -d)
cmake --install "$construction" --prefix "$prefixe" >/dev/null; code=$?
verifie "cmake --install succeeds" test "$code" -eq 0
for f in bin/zentora-cli bin/zentora-sim share/applications/zentora-suite.desktop \
         share/mime/packages/zentora-suite.xml share/icons/hicolor/scalable/apps/zentora-suite.svg \
         share/metainfo/example.zentora_pyro.ZentoraSuite.metainfo.xml share/man/man1/zentora-cli.1 \
         share/man/man1/zentora-sim.1 share/bash-completion/completions/zentora-cli \
         share/zentora-suite/guide/guide-fr.html share/zentora-suite/guide/guide-en.html \
         share/zentora-suite/guide/images/salve.png; do
  verifie "installs $f" test -e "$prefixe/$f"
done
if [ -e "$construction/bin/zentora-suite" ]; then
  verifie "installs the editor" test -x "$prefixe/bin/zentora-suite"
  verifie "the editor's help tells --no-audio" \
    sh -c 'env -u DISPLAY -u WAYLAND_DISPLAY "$1" --help | grep -q -- "^  --no-audio  "' _ "$prefixe/bin/zentora-suite"
  verifie "installs zentora-pdf, the drawing helper, under libexec" test -x "$prefixe/libexec/zentora-suite/zentora-pdf"
  # The installed zentora-cli finds it there: a show that cannot be read is
  # zentora-pdf's answer (2), a helper not found would be a usage error.
  "$prefixe/bin/zentora-cli" pdf "$prefixe/absent.tir" -o "$prefixe/absent.pdf" >/dev/null 2>&1; code=$?
  verifie "the installed zentora-cli pdf runs the helper under libexec" test "$code" -eq 2
fi
rm -rf "$prefixe"
echo "$echecs failed"
[ "$echecs" -eq 0 ]
