#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# karteo-tool import and export with other programs' files: an Anki package, CSV from
# LibreOffice, a tab-separated list from Mnemosyne, and the tab-separated export.
# Usage: karteo_tool_foreign_import_test.sh KARTEO_TOOL CARD_FILE_DIRECTORY FIXTURE_DIRECTORY
fixtures=$3
source "$(dirname "$0")/cli_test_bed.sh" "$1" "$2"

printf 'Kopf\r\n' >"$work/empty.txt"
expect 0 '^0 Karten übertragen' "$tool" transfer "$work/empty.txt" leer
cp "$work/leer.tbo" "$work/leer.orig"

expect 0 '^5 Karten importiert in .*leer.tbo$' "$tool" import "$work/leer.tbo" "$fixtures/anki_deck.apkg"
expect 0 '^  fehlt\.jpg$' "$tool" import "$work/leer.tbo" "$fixtures/anki_deck.apkg"
check "the picture was copied with a lower-case name" test -f "$work/Picture/stern.jpg"
check "the sound was copied" test -f "$work/Sound/fleur.wav"
check "the second import took another name" test -f "$work/Picture/stern-2.jpg"
expect 0 '1700090000 1700000600 1700000000 0' "$tool" dump "$work/leer.tbo"
expect 0 '^Karten: 10$' "$tool" check "$work/leer.tbo"

cp "$work/leer.orig" "$work/leer.tbo"
expect 0 '^4 Karten importiert' "$tool" import "$work/leer.tbo" "$fixtures/libreoffice.csv" --header
expect 0 '^4 Karten importiert' "$tool" import "$work/leer.tbo" "$fixtures/libreoffice_semicolon.csv" --header --delimiter ';'
expect 0 '^4 Karten importiert' "$tool" import "$work/leer.tbo" "$fixtures/mnemosyne.tsv"
expect 0 '^4 Karten importiert' "$tool" import "$work/leer.tbo" "$fixtures/mnemosyne.tsv" --format tsv
expect 0 '^Karten: 16$' "$tool" check "$work/leer.tbo"

# Refusals and files without a card change nothing on disk.
before=$(sha256sum "$work/leer.tbo")
printf 'Haus house\nBaum tree\n' >"$work/keine.tsv"
expect 1 '^Keine Karte gefunden: Trennzeichen\?$' "$tool" import "$work/leer.tbo" "$work/keine.tsv"
printf 'Haus\thouse\n' >"$work/liste.txt"
expect 1 '^Keine Karte gefunden: Trennzeichen\?$' "$tool" import "$work/leer.tbo" "$work/liste.txt"
printf 'Haus\thouse\n\xd0\x9f\xd1\x80\xd0\xb8\tHallo\n' >"$work/kyrillisch.tsv"
expect 1 '^Zeile 2: Zeichen „П“ \(U\+041F\) kann in einer Kartei nicht gespeichert werden$' \
  "$tool" import "$work/leer.tbo" "$work/kyrillisch.tsv"
expect 1 'kein Anki-Paket' "$tool" import "$work/leer.tbo" "$fixtures/mnemosyne.tsv" --format anki
expect 2 'kann nicht gelesen' "$tool" import "$work/leer.tbo" "$work/fehlt.apkg"
expect 2 'kann nicht gelesen' "$tool" import "$work/leer.tbo" "$work/fehlt.csv"
expect 2 'Aufruf: karteo-tool' "$tool" import "$work/leer.tbo" "$work/keine.tsv" --format xls
expect 2 '--delimiter nimmt ein Zeichen' "$tool" import "$work/leer.tbo" "$work/keine.tsv" --delimiter ';;'
check "refused imports left the card table as it was" test "$(sha256sum "$work/leer.tbo")" = "$before"

# The tab-separated export in UTF-8, and an import of it gives the same cards.
printf 'Stra\xc3\x9fe\t<b>street</b><br>road\n' >"$work/eins.tsv"
cp "$work/leer.orig" "$work/leer.tbo"
expect 0 '^1 Karten importiert' "$tool" import "$work/leer.tbo" "$work/eins.tsv"
expect 0 '^1 Karten exportiert' "$tool" export "$work/leer.tbo" "$work/aus.tsv" --format tsv
check "the export keeps the markup" test "$(cat "$work/aus.tsv")" = "$(printf 'Stra\xc3\x9fe\t<b>street</b><br>road\r')"
expect 0 '^1 Karten exportiert' "$tool" export "$work/leer.tbo" "$work/plain.tsv" --format tsv --plain
check "the plain export keeps only the line breaks" test "$(cat "$work/plain.tsv")" = "$(printf 'Stra\xc3\x9fe\tstreet<br>road\r')"
cp "$work/leer.orig" "$work/zwei.tbo"
expect 0 '^1 Karten importiert' "$tool" import "$work/zwei.tbo" "$work/aus.tsv"
sides_of() { "$tool" dump "$1" | grep -F 'street'; }
check "the exported list imports as the same card" test "$(sides_of "$work/zwei.tbo")" = "$(sides_of "$work/leer.tbo")"
expect 2 'Aufruf: karteo-tool' "$tool" export "$work/leer.tbo" "$work/x.tsv" --format csv

finish
