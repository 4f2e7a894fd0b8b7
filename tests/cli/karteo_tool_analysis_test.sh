#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The learning analysis commands of karteo-tool on a copy of a card file directory: exit
# codes, output and the settings they store. Usage: SCRIPT KARTEO_TOOL CARD_FILE_DIRECTORY
source "$(dirname "$0")/cli_test_bed.sh" "$@"
settings="${card_file%.tbo}.ini"

# The chart at a fixed moment: 48 hourly slots, stored as "Berechnen" stores them.
expect 0 '^48 [0-9]+ 0 12 0 0$' "$tool" progress "$card_file" --period 0 --k 3 --now 1700000000
grep -q '^ix=0' "$settings" || fail "progress stored no period"
grep -q '^lx=1' "$settings" || fail "progress stored no criterion"
grep -Eq '^C48=[0-9]{10} 000000 000012 000000 000000' "$settings" || fail "progress stored no slot 48"
# Without choices the stored ones are taken.
expect 0 '"period": 0, "k": 3' "$tool" progress "$card_file" --json --now 1700000000
expect 0 'gelernt: 0.00 Proz. \(0 von 12\)' "$tool" progress "$card_file" --now 1700000000
expect 0 '' "$tool" progress "$card_file" --png "$work/chart.png" --width 500 --height 300
[ "$(head -c 8 "$work/chart.png" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] ||
  fail "progress drew no PNG"
expect 2 'Aufruf: karteo-tool' "$tool" progress "$card_file" --k 7
expect 2 'Aufruf: karteo-tool' "$tool" progress "$card_file" --period
expect 2 'kann nicht gelesen' "$tool" progress "$work/kartei/none.tbo"

# Virtual weighting: refused out of range without a change, otherwise saved with a backup.
before=$(sha256sum "$card_file")
expect 1 '^Startwert zwischen 0 und 900.000.000$' "$tool" weight "$card_file" --start 900000001 --step 60
[ "$(sha256sum "$card_file")" = "$before" ] || fail "a refused weighting changed the card table"
expect 1 '^Wert zwischen 1 und 10.000$' "$tool" weight "$card_file" --start 0 --step 0
expect 2 'Aufruf: karteo-tool' "$tool" weight "$card_file" --start 5
expect 0 '^16 Karten bearbeitet$' "$tool" weight "$card_file" --start 0 --step 60
[ -f "${card_file%.tbo}.tb~" ] || fail "weight saved without the automatic backup"
expect 0 '^Karten: 16$' "$tool" check "$card_file"
grep -q $'\x0f000000060\x0f' "$card_file" || fail "the first unworked card got no 60 seconds"
# Deleting statistics, all or by the run length, and the sums of the worked cards.
expect 0 '^16 Statistiken bereinigt$' "$tool" reset-stats "$card_file" --run 3
expect 0 '^16 Statistiken gelöscht$' "$tool" reset-stats "$card_file"
expect 2 'Aufruf: karteo-tool' "$tool" reset-stats "$card_file" --run 6
expect 0 '^Karten: 0$' "$tool" retention "$card_file"
expect 0 '^Tage im Mittel: 0.00$' "$tool" retention "$card_file"
expect 2 'none.tbo abgelehnt: Datei kann nicht geöffnet werden' "$tool" retention "$work/kartei/none.tbo"
expect 2 'none.tbo abgelehnt: Datei kann nicht geöffnet werden' "$tool" weight "$work/kartei/none.tbo" --start 0 --step 60

# A simulated learner leaves a history that the chart counts.
expect 0 '"steps":600' "$tool" simulate "$card_file" --days 30 --cards-per-day 20 --start $((1700000000 - 30 * 86400))
expect 0 '^42 [0-9]+ [1-9][0-9]* 12 [0-9]+ [0-9]+$' "$tool" progress "$card_file" --period 1 --now 1700000000
expect 2 'Aufruf: karteo-tool' "$tool" simulate "$card_file" --days 0

finish
