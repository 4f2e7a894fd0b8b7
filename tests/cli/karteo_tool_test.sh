#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs karteo-tool's commands on a copy of a card file directory and checks exit codes,
# output and files. Usage: karteo_tool_test.sh KARTEO_TOOL CARD_FILE_DIRECTORY
source "$(dirname "$0")/cli_test_bed.sh" "$@"
index="${card_file%.tbo}.row"

expect 0 '^höchste Kartennummer: 16$' "$tool" check "$card_file"
expect 2 'kartei' "$tool" check "$work/kartei/missing.txt"
expect 2 'kann nicht gelesen' "$tool" dump "$work/kartei/none.tbo"
expect 2 'Unbekannter Befehl' "$tool" frobnicate
expect 0 '^\["BoxPos","Score","ID"\]$' "$tool" dump "$index"
expect 0 '"id":"000002"' "$tool" card "$card_file" 2 --json
expect 0 '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+$' "$tool" render "$card_file" 1

# The search finds cards by the plain text of their sides, case ignored, and lists them.
expect 0 $'^10\t000010\tWie hei.+t die Hauptstadt von Frankreich\\?$' "$tool" search "$card_file" PARIS
expect 0 $'^14\t000014\t' "$tool" search "$card_file" wien --back
expect 1 '^Zeichenfolge\(n\) nicht gefunden$' "$tool" search "$card_file" wien --front
expect 1 'nicht gefunden' "$tool" search "$card_file" wien donau --and-not
expect 0 $'^13\t000013\t' "$tool" search "$card_file" hauptstadt warschau --and
expect 1 'nicht gefunden' "$tool" search "$card_file" "" paris
expect 2 'Aufruf: karteo-tool' "$tool" search "$card_file" paris --and --and-not
expect 2 'Datei kann nicht' "$tool" search "$work/kartei/none.tbo" paris
count=$("$tool" search "$card_file" "hauptstadt von" 2>/dev/null | wc -l)
[ "$count" -eq 6 ] && passes=$((passes + 1)) || { echo "FAIL: search found $count capitals, not 6"; failures=$((failures + 1)); }

# A missing position index: check says opening would rebuild it, reindex writes it, and
# afterwards check finds both indexes valid again without having changed the card table.
before=$(sha256sum "$card_file")
rm "$index"
expect 1 '.' "$tool" check "$card_file"
expect 0 '' "$tool" reindex "$card_file"
expect 0 '^Karten: 16$' "$tool" check "$card_file"
[ -f "$index" ] && passes=$((passes + 1)) || { echo "FAIL: reindex wrote no position index"; failures=$((failures + 1)); }
[ "$(sha256sum "$card_file")" = "$before" ] && passes=$((passes + 1)) ||
  { echo "FAIL: the card table changed"; failures=$((failures + 1)); }

# A damaged end sentinel of the link index: check exits 1 and names it on stderr, the
# summary stays on stdout.
link_index="${card_file%.tbo}.idt"
cp "$link_index" "$work/links.idt"
sed -i 's/^999999\x0f999999\r$/999998\x0f999999\r/' "$link_index"
errors=$("$tool" check "$card_file" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 1 ] && grep -q 'Linkindex Endmarke hat in Spalte ID "999998"' <<<"$errors"; then
  passes=$((passes + 1))
else
  echo "FAIL: check of a damaged link index end sentinel -> exit $status, stderr: $errors"
  failures=$((failures + 1))
fi
cp "$work/links.idt" "$link_index"
expect 0 '^Karten: 16$' "$tool" check "$card_file"

# remove-marked: nothing marked is refused without a change; a card marked as the editor marks
# it is gone afterwards, both indexes are rebuilt and the card file saved with its backup.
before=$(sha256sum "$card_file")
expect 1 'Keine Karte von .* ist zum Löschen markiert' "$tool" remove-marked "$card_file"
[ "$(sha256sum "$card_file")" = "$before" ] && passes=$((passes + 1)) ||
  { echo "FAIL: remove-marked changed an unmarked card file"; failures=$((failures + 1)); }
sed -i 's/^\(000003\x0f[^\x0f]*\x0f\)/\1<+++>/' "$card_file"
expect 0 '^entfernt: 1$' "$tool" remove-marked "$card_file"
expect 0 '^Karten: 15$' "$tool" check "$card_file"
expect 1 'keine Karte mit der Nummer 3' "$tool" card "$card_file" 3
[ -f "${card_file%.tbo}.tb~" ] && passes=$((passes + 1)) ||
  { echo "FAIL: remove-marked saved without the backup"; failures=$((failures + 1)); }
expect 2 'Aufruf: karteo-tool' "$tool" remove-marked
expect 2 'kann nicht gelesen|abgelehnt' "$tool" remove-marked "$work/kartei/none.tbo"

png="$work/side.png"
expect 0 '' "$tool" render "$card_file" 1 --png "$png"
if [ "$(head -c 8 "$png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; then
  passes=$((passes + 1))
else
  echo "FAIL: render --png wrote no PNG"
  failures=$((failures + 1))
fi

# simulate: the same seed gives the same history in two copies, another seed another one; the
# card file is saved as the program saves (backup of the card table before, valid indexes).
simulate() {
  local copy="$work/sim-$1"
  rm -rf "$copy"
  cp -r "$source_dir" "$copy"
  shift
  "$tool" simulate "$copy/$(basename "$source_dir").tbo" --days 3 --cards-per-day 15 \
    --start 1700000000 "$@"
}
same_files() {
  cmp -s "$1" "$2" && passes=$((passes + 1)) || { echo "FAIL: $1 differs from $2"; failures=$((failures + 1)); }
}
name=$(basename "$source_dir")
original="$source_dir/$name.tbo"
json='^\{"steps":45,"mean_us":[0-9.]+,"median_us":[0-9.]+,"p95_us":[0-9.]+,"p99_us":[0-9.]+,"max_us":[0-9.]+\}$'
last_line=$(simulate a --seed 5 --recall 0.7 | tail -n 1)
grep -Eq "$json" <<<"$last_line" && passes=$((passes + 1)) ||
  { echo "FAIL: simulate printed $last_line"; failures=$((failures + 1)); }
expect 0 "$json" simulate b --seed 5 --recall 0.7
expect 0 '^Bewertungen: 45$' simulate c --seed 6 --recall 0.7
for table in tbo row idt; do same_files "$work/sim-a/$name.$table" "$work/sim-b/$name.$table"; done
same_files "$work/sim-a/$name.tb~" "$original"
if ! cmp -s "$work/sim-a/$name.tbo" "$work/sim-c/$name.tbo" &&
  ! cmp -s "$work/sim-a/$name.tbo" "$original" && grep -aq '170000' "$work/sim-a/$name.tbo"; then
  passes=$((passes + 1))
else
  echo "FAIL: simulate did not write a history of its own for each seed"
  failures=$((failures + 1))
fi
expect 0 '^Karten: 16$' "$tool" check "$work/sim-a/$name.tbo"
expect 2 'Aufruf: karteo-tool' "$tool" simulate "$work/sim-a/$name.tbo" --cards-per-day 15
expect 2 'Aufruf: karteo-tool' "$tool" simulate "$work/sim-a/$name.tbo" --days 2 --cards-per-day 15 --recall 1.5
expect 2 'Aufruf: karteo-tool' "$tool" simulate "$work/sim-a/$name.tbo" --days 2 --cards-per-day x
expect 2 'abgelehnt' "$tool" simulate "$work/sim-a/none.tbo" --days 1 --cards-per-day 1
expect 2 'abgelehnt' "$tool" simulate "$work/sim-a/$name.ini" --days 1 --cards-per-day 1

finish
