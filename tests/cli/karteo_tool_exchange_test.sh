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
# An existing card file is replaced only when asked, and kept as its backup.
haus_before=$(sha256sum <"$work/haus.tbo")
expect 1 '^Kartei haus\.tbo ist schon vorhanden\. Ersetzen\? \(--replace\)$' "$tool" transfer "$work/bar.txt" haus
check "an unanswered question left the card file as it was" test "$(sha256sum <"$work/haus.tbo")" = "$haus_before"
expect 0 '^1 Karten übertragen' "$tool" transfer "$work/bar.txt" haus --replace
check "the replaced card table is the backup" test "$(sha256sum <"$work/haus.tb~")" = "$haus_before"
expect 0 '^1 Karten übertragen' "$tool" transfer "$work/haus.txt" haus --replace
# Binary input and what a card table cannot hold are refused before anything is written.
head -c 100000 /dev/urandom | tr -d '\000\032' | head -c 50000 >"$work/noise.txt"
printf '\0' >>"$work/noise.txt"
expect 1 '^Steuerzeichen in Zeile [0-9]+$' "$tool" transfer "$work/noise.txt" rauschen
printf 'K\0o\0p\0f\0\r\0\n\0' >"$work/utf16.txt"
expect 1 '^Steuerzeichen in Zeile 1$' "$tool" transfer "$work/utf16.txt" rauschen
printf 'Kopf\r\n1000000\xa400\xa4a\xa4b\xa41\xa40\xa4f\xa40\r\n' >"$work/high.txt"
expect 1 '^Kartennummer zu hoch in Zeile 2' "$tool" transfer "$work/high.txt" rauschen
check "refused transfers wrote no card file" test ! -e "$work/rauschen.tbo"

expect 0 '^1 Karten exportiert' "$tool" export "$work/haus.tbo" "$work/haus-a.txt"
check "format A of Haus/house" same_bytes "$work/haus-a.txt" 'Haus\244\r\nhouse|\r\n'
expect 0 '^1 Karten exportiert' "$tool" export "$work/haus.tbo" "$work/haus-x.txt" --separator -92 --card-separator 35
check "separators given as codes" same_bytes "$work/haus-x.txt" 'Haus\244\r\nhouse#\r\n'
expect 1 '^Illegales Trennzeichen \| auf Karte Nr\. 0$' "$tool" export "$work/bar.tbo" "$work/bar-a.txt"
expect 1 'Gleiche Trennzeichen' "$tool" export "$work/haus.tbo" "$work/x.txt" --separator 124
expect 2 'Trennzeichen wird als Zahl' "$tool" export "$work/haus.tbo" "$work/x.txt" --separator 300
expect 2 'nicht geschrieben' "$tool" export "$work/haus.tbo" "$work/no/such/dir/x.txt"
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
printf 'a\xa4b|\r\n\0' >"$work/binary.txt"
expect 1 '^Steuerzeichen in Zeile 2$' "$tool" import "$work/leer.tbo" "$work/binary.txt"
printf '000001\xa400\xa4a\xa4b\xa41\xa40\xa4f\xa40\r\n1\xa42\xa4C:\\Temp\\\xa44\xa45\xa46\xa47\xa48\r\n' >"$work/shift.txt"
expect 1 '^Formatfehler in Zeile 2$' "$tool" import "$work/leer.tbo" "$work/shift.txt" --table
printf 'a\xa4b|\r\nc\x1ad\xa4e|\r\n' >"$work/ctrlz.txt"
expect 1 '^Steuerzeichen in Zeile 2$' "$tool" import "$work/leer.tbo" "$work/ctrlz.txt" --table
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
