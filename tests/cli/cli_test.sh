#!/usr/bin/env bash
# zentora-cli end to end: dump and check on real files, exit codes and texts.
set -u
cli=$1
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echecs=0
verifie() { # description, condition...
  local description=$1; shift
  if "$@"; then echo "ok: $description"; else echo "FAILED: $description"; echecs=$((echecs + 1)); fi
}

printf '%s\n' "VersionFichier ; 3" "TypeAppareil ; Zentora" "TitreListeTir ; Finale" "NumeroSerie ; 77" \
  "Version ; 1" "NbVoieSecours ; 4" "NbTir ; 4" "VoieSecour ; 0 ; 596" "VoieSecour ; 1 ; 597" \
  "VoieSecour ; 2 ; 598" "VoieSecour ; 3 ; 599" "NumVoie ; TypeVoie ; Retard ; Description" \
  "0 ; 0 ; 0 ; " "4 ; 1 ; 2,5 ; Bombe; 75" "4 ; 0 ; 3 ; " "9 ; 1 ; 3,5 ; " | iconv -f utf-8 -t cp1252 > "$dossier/bon.tir"
sed 's/TitreListeTir ; Finale/TitreListeTir ; /' "$dossier/bon.tir" > "$dossier/sansnom.tir"
sed 's/2,5 ; Bombe; 75/2,5 ; \xc9toile/' "$dossier/bon.tir" > "$dossier/accent.tir"

sortie=$("$cli" dump "$dossier/bon.tir"); code=$?
verifie "dump exits 0" test "$code" -eq 0
verifie "dump shows the description with its semicolon" grep -q '"description": "Bombe; 75"' <<<"$sortie"
verifie "dump shows the delay of shot 1" grep -q '"delay": 2.5' <<<"$sortie"
verifie "dump shows the time of shot 3 in its own sequence" grep -q '"time": 3.5' <<<"$sortie"
verifie "dump turns Windows-1252 into UTF-8" grep -q 'Étoile' <<<"$("$cli" dump "$dossier/accent.tir")"

sortie=$("$cli" check "$dossier/bon.tir"); code=$?
verifie "check with warnings only exits 0" test "$code" -eq 0
verifie "check lists the repeated channel" grep -q 'Tir n°002, ATTENTION : La voie n°4 est déjà utilisée au tir N°1.' <<<"$sortie"

sortie=$("$cli" check "$dossier/sansnom.tir" --lang en); code=$?
verifie "check with errors exits 1" test "$code" -eq 1
verifie "check speaks English" grep -q 'Program Name ERROR : You dont have named the show program' <<<"$sortie"

erreur=$("$cli" check "$dossier/absent.tir" 2>&1 >/dev/null); code=$?
verifie "an unreadable file exits 2" test "$code" -eq 2
verifie "with the load message on stderr" grep -q "Le fichier n'est pas accessible" <<<"$erreur"

"$cli" check >/dev/null 2>&1; code=$?
verifie "a wrong command line is a usage error" test "$code" -eq 64

# salvo: the fields the dialog would refuse name themselves.
exemple="$(dirname "$0")/../../examples/feu-du-port.tir"
"$cli" salvo "$exemple" -o "$dossier/rafale.tir" --first 26 --count 3 --automatic --interval 0.5; code=$?
verifie "salvo appends after the last shot" test "$code" -eq 0
verifie "the salvo's last shot, channel 28, 0.5 s after the one before" grep -q '^28 ; 1 ; 5,1 ;' "$dossier/rafale.tir"
erreur=$("$cli" salvo "$exemple" -o "$dossier/r2.tir" --first 40 --count 3 2>&1); code=$?
verifie "a first shot past the append position exits 1" test "$code" -eq 1
verifie "naming the field and its range" grep -q -- "--first refusé, valeurs admises : 0 .. 27" <<<"$erreur"
erreur=$("$cli" salvo "$exemple" -o "$dossier/r2.tir" --first 5 --count 12 --interval 1 --accel 0.5 --lang en 2>&1); code=$?
verifie "an acceleration out of its bounds exits 1" test "$code" -eq 1
verifie "with its bounds" grep -q -- "--accel refused, accepted: -655.2 .. 0" <<<"$erreur"
"$cli" salvo "$exemple" -o "$dossier/r2.tir" --first 5 --count 3 --manual 1 --automatic >/dev/null 2>&1; code=$?
verifie "--manual with --automatic is a usage error" test "$code" -eq 64
cp "$exemple" "$dossier/meme.tir"
"$cli" salvo "$dossier/meme.tir" -o "$dossier/./meme.tir" --first 5 --count 3 >/dev/null 2>&1; code=$?
verifie "the show under another spelling is not overwritten" test "$code" -eq 64
"$cli" salvo "$dossier/meme.tir" -o "$dossier/meme.tir" --first 5 --count 3 >/dev/null 2>&1; code=$?
verifie "the same path twice overwrites on purpose" test "$code" -eq 0
# An automatic shot made manual takes a manual shot's offsets, from 0 to 6553.5.
"$cli" salvo "$exemple" -o "$dossier/m.tir" --first 3 --count 3 --manual 2 >/dev/null 2>&1; code=$?
verifie "a manual first shot earlier than the automatic one was" test "$code" -eq 0
verifie "placed at 2 s" grep -q '^3 ; 0 ; 2 ;' "$dossier/m.tir"
erreur=$("$cli" salvo "$exemple" -o "$dossier/m2.tir" --first 3 --count 3 --manual 6555 2>&1); code=$?
verifie "an offset past a manual shot's bounds exits 1" test "$code" -eq 1
verifie "with the manual bounds" grep -q -- "--manual refusé, valeurs admises : 0 .. 6553.5" <<<"$erreur"
# An insertion that does not fit writes nothing; --overwrite writes over.
"$cli" salvo "$exemple" -o "$dossier/grand.tir" --first 27 --count 571 --automatic --interval 0.1; code=$?
verifie "a salvo to 598 shots" test "$code" -eq 0
erreur=$("$cli" salvo "$dossier/grand.tir" -o "$dossier/plein.tir" --first 590 --count 5 2>&1); code=$?
verifie "an insertion past 600 shots exits 1" test "$code" -eq 1
verifie "saying how many shots fit" grep -q "Seuls 2 des 4 tirs de la rafale à insérer après le tir 590 peuvent l'être." <<<"$erreur"
verifie "and writing nothing" test ! -e "$dossier/plein.tir"
"$cli" salvo "$dossier/grand.tir" -o "$dossier/plein.tir" --first 590 --count 5 --overwrite; code=$?
verifie "--overwrite writes over the following shots" test "$code" -eq 0

# Spreadsheets: an export imported again gives the same shots.
"$cli" export-csv "$exemple" -o "$dossier/feu.csv"; code=$?
verifie "export-csv exits 0" test "$code" -eq 0
verifie "with the French header after the byte-order mark" grep -q $'^\xef\xbb\xbfTir n°;Voie N°;Type Voie' "$dossier/feu.csv"
"$cli" import-csv "$dossier/feu.csv" -o "$dossier/feu.tir"; code=$?
verifie "import-csv exits 0" test "$code" -eq 0
verifie "the same shots back" diff <("$cli" dump "$exemple" | grep -v "showName\|serialNumber\|\"version\"") <("$cli" dump "$dossier/feu.tir" | grep -v "showName\|serialNumber\|\"version\"")
printf 'Voie;Retard\r\n1;0\r\n2;x\r\n3;1,5\r\n' > "$dossier/refus.csv"
erreur=$("$cli" import-csv "$dossier/refus.csv" -o "$dossier/refus.tir" 2>&1); code=$?
verifie "a refused row exits 1" test "$code" -eq 1
verifie "naming its line" grep -q 'ligne 3 : "x" n.est pas un nombre.' <<<"$erreur"
verifie "the rows kept are written" grep -q '^3 ; 1 ; 1,5' "$dossier/refus.tir"
printf 'Retard;Description\n1;a\n' > "$dossier/sansvoie.csv"
erreur=$("$cli" import-csv "$dossier/sansvoie.csv" -o "$dossier/x.tir" --lang en 2>&1); code=$?
verifie "a file without a channel column exits 1" test "$code" -eq 1
verifie "saying so" grep -q "has no channel column" <<<"$erreur"

# A verb writing another kind of file never replaces the show it reads.
cp "$exemple" "$dossier/soi.tir"
for sortie in "$dossier/soi.tir" "$dossier/./soi.tir"; do
  erreur=$("$cli" export-csv "$dossier/soi.tir" -o "$sortie" 2>&1); code=$?
  verifie "export-csv onto its show ($sortie) is refused" test "$code" -eq 64
  verifie "saying why" grep -q "est le spectacle lui-même" <<<"$erreur"
  erreur=$("$cli" pdf -o "$sortie" "$dossier/soi.tir" --lang en 2>&1); code=$?
  verifie "pdf onto its show ($sortie) is refused" test "$code" -eq 64
  verifie "saying why in English" grep -q "is the show itself" <<<"$erreur"
done
verifie "the show untouched" cmp -s "$exemple" "$dossier/soi.tir"

# A French spreadsheet: every row kept or reported.
erreur=$("$cli" import-csv "$(dirname "$0")/../files/tableur-francais.csv" -o "$dossier/tableur.tir" 2>&1); code=$?
verifie "a refused row in a French spreadsheet exits 1" test "$code" -eq 1
verifie "the empty type named with its line" grep -q "ligne 7 : le type est vide" <<<"$erreur"
verifie "the description cut by a semicolon told" grep -q "ligne 5 : plus de champs que de colonnes" <<<"$erreur"
verifie "the first cue keeps channel 5, manual" grep -q '^5 ; 0 ; 0 ; Ouverture au signal' "$dossier/tableur.tir"
# Under the C locale the decimal mark follows the language.
LC_ALL=C "$cli" export-csv "$exemple" -o "$dossier/c-fr.csv"; code=$?
verifie "export-csv under C in French" grep -q '^1;1;Automatique;1,5;1,5;1,5;' "$dossier/c-fr.csv"
LC_ALL=C "$cli" export-csv "$exemple" -o "$dossier/c-en.csv" --lang en; code=$?
verifie "export-csv under C in English" grep -q '^1,1,Automatic,1.5,1.5,1.5,' "$dossier/c-en.csv"

# The show's plan follows its shots through a salvo; a plan made for other
# shots loses its press times with one message.
cp "$exemple" "$dossier/plan.tir"
printf '%s\n' '{"format": "zentora-plan", "version": 1, "manualShots": [0, 7, 13],' \
  '"presses": [{"shot": 7, "time": 30}, {"shot": 13, "time": 60}], "music": {"file": "feu.ogg"}}' > "$dossier/plan.tir.plan"
"$cli" salvo "$dossier/plan.tir" -o "$dossier/plan-rafale.tir" --first 3 --count 3 --automatic --interval 0.5; code=$?
verifie "salvo with a plan exits 0" test "$code" -eq 0
verifie "the planned presses moved with their shots" grep -q '"shot": 9' "$dossier/plan-rafale.tir.plan"
verifie "the planned presses moved with their shots (2)" grep -q '"shot": 15' "$dossier/plan-rafale.tir.plan"
verifie "the plan's music kept" grep -q '"file": "feu.ogg"' "$dossier/plan-rafale.tir.plan"
erreur=$("$cli" check "$dossier/plan.tir" 2>&1 >/dev/null)
verifie "a fitting plan says nothing" test -z "$erreur"
sed -i 's/\[0, 7, 13\]/[0, 7, 12]/; s/"shot": 13/"shot": 12/' "$dossier/plan.tir.plan"
erreur=$("$cli" check "$dossier/plan.tir" --lang en 2>&1 >/dev/null); code=$?
verifie "a plan for other shots still checks" test "$code" -eq 0
verifie "a plan for other shots is told once" test "$(grep -c 'press times are dropped' <<<"$erreur")" -eq 1

echo "$echecs failed"
[ "$echecs" -eq 0 ]
