#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The exchange commands of karteo-tool as a user runs them: export, import, transfer and
# renumber on copies of the example card file and on small card files made by the transfer.
# Usage: karteo_tool_exchange_test.sh KARTEO_TOOL CARD_FILE_DIRECTORY
source "$(dirname "$0")/cli_test_bed.sh" "$@"

same_bytes() { [ "$(od -An -c "$1")" = "$(printf "$2" | od -An -c)" ]; }

# Version 1 tables make small card files: Haus/house, and a front side with a vertical bar.
printf 'Kopf\r\n000001\xa400\xa4Haus\xa4house\xa4000000001\xa40\xa4f\xa40\r\n' >"$work/haus.txt"
printf 'Kopf\r\n000001\xa400\xa4a|b\xa4x\xa4000000001\xa40\xa4f\xa40\r\n999999xxxx*Tiere*\r\n' >"$work/bar.txt"
printf 'Kopf\r\n' >"$work/empty.txt"
expect 0 '^1 Karten übertragen nach .*haus.tbo$' "$tool" transfer "$work/haus.txt" haus
expect 0 '^1 Karten übertragen' "$tool" transfer "$work/bar.txt" bar
expect 0 '^0 Karten übertragen' "$tool" transfer "$work/empty.txt" leer
check "the topic line names topic 0" grep -q '^0=Tiere' "$work/bar.ini"
expect 2 'ohne Verzeichnis' "$tool" transfer "$work/haus.txt" ../elsewhere
expect 2 'kann nicht gelesen' "$tool" transfer "$work/missing.txt" neu

expect 0 '^1 Karten exportiert' "$tool" export "$work/haus.tbo" "$work/haus-a.txt"
check "format A of Haus/house" same_bytes "$work/haus-a.txt" 'Haus\244\r\nhouse|\r\n'
expect 0 '^1 Karten exportiert' "$tool" export "$work/haus.tbo" "$work/haus-x.txt" --separator -92 --card-separator 35
check "separators given as codes" same_bytes "$work/haus-x.txt" 'Haus\244\r\nhouse#\r\n'
expect 1 '^Illegales Trennzeichen \| auf Karte Nr\. 0$' "$tool" export "$work/bar.tbo" "$work/bar-a.txt"
expect 1 'Gleiche Trennzeichen' "$tool" export "$work/haus.tbo" "$work/x.txt" --separator 124
expect 2 'Trennzeichen wird als Zahl' "$tool" export "$work/haus.tbo" "$work/x.txt" --separator 300
expect 2 'kann nicht geschrieben' "$tool" export "$work/haus.tbo" "$work/no/such/dir/x.txt"
expect 2 'abgelehnt|kann nicht gelesen' "$tool" export "$work/none.tbo" "$work/x.txt"

# The example card file as text cards into an empty card file, saved as the program saves.
expect 0 '^16 Karten exportiert' "$tool" export "$card_file" "$work/beispiel-a.txt"
expect 0 '^16 Karten importiert' "$tool" import "$work/leer.tbo" "$work/beispiel-a.txt"
expect 0 '^Karten: 16$' "$tool" check "$work/leer.tbo"
check "the import saved with a backup" test -f "$work/leer.tb~"
expect 0 '^1 Karten importiert' "$tool" import "$work/leer.tbo" "$work/haus-a.txt" --swap --topic 3
expect 0 '"question":"house"' "$tool" card "$work/leer.tbo" 17 --json

# Refusals change nothing on disk.
before=$(sha256sum "$work/leer.tbo")
printf 'a|b\xa4c|' >"$work/wrong.txt"
expect 1 '^Falsche\(s\) Trennzeichen in Karte 1$' "$tool" import "$work/leer.tbo" "$work/wrong.txt"
printf 'a\xa4b|\0' >"$work/binary.txt"
expect 1 'keine Textdatei' "$tool" import "$work/leer.tbo" "$work/binary.txt"
expect 1 'Zahl von 0 - 19' "$tool" import "$work/leer.tbo" "$work/haus-a.txt" --topic 20
expect 2 'Aufruf: karteo-tool' "$tool" import "$work/leer.tbo" "$work/haus-a.txt" --topic x
expect 2 'kann nicht gelesen' "$tool" import "$work/leer.tbo" "$work/missing.txt"
expect 1 'Formatfehler in Zeile 1' "$tool" import "$work/leer.tbo" "$work/haus-a.txt" --table
check "refused imports left the card table as it was" test "$(sha256sum "$work/leer.tbo")" = "$before"

# A table round trip keeps every card of the example card file.
expect 0 '^16 Karten exportiert' "$tool" export "$card_file" "$work/beispiel-b.txt" --table
expect 0 '^0 Karten übertragen' "$tool" transfer "$work/empty.txt" rund
expect 0 '^16 Karten importiert als Kartentabelle' "$tool" import "$work/rund.tbo" "$work/beispiel-b.txt" --table
# The end record is written without a line feed, which leaves its last field absent.
cards_of() { "$tool" dump "$1" | grep -v '^\["##"'; }
check "the table round trip keeps every field" test "$(cards_of "$work/rund.tbo")" = "$(cards_of "$card_file")"
check "the table import kept the previous card table" test -f "$work/rund.tb~"

# Renumbering from 100 keeps the example card file whole.
expect 0 '^16 von 16 Karten neu nummeriert; höchste Kartennummer 115$' "$tool" renumber "$card_file" --start 100
expect 0 '^höchste Kartennummer: 115$' "$tool" check "$card_file"
expect 0 '"id":"000100"' "$tool" card "$card_file" 100 --json
expect 2 'keine Zahl' "$tool" renumber "$card_file" --start abc
expect 1 'Startnummer zu hoch' "$tool" renumber "$card_file" --start 999990

finish
