#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every karteo-tool command that writes settings or pictures, on a settings file that takes no
# write (a FIFO in its place, which neither root nor anyone else can replace by a file) and on
# pictures to a device: each says which file was not written and ends with exit code 2.
# Usage: karteo_tool_unwritable_test.sh KARTEO_TOOL CARD_FILE_DIRECTORY
source "$(dirname "$0")/cli_test_bed.sh" "$@"

settings="${card_file%.tbo}.ini"
table_before=$(md5sum <"$card_file")
rm -f "$settings"
mkfifo "$settings"
not_saved="Einstellungen nicht gespeichert: .*$name\.ini"

# A home card on another number: renumbering must move HOME/ID with it.
expect 2 "$not_saved" "$tool" renumber "$card_file" --start 500
check "renumber leaves the card table as it was" [ "$(md5sum <"$card_file")" = "$table_before" ]
expect 2 "$not_saved" "$tool" overview "$card_file" --symbol o --group-symbol O
check "overview leaves the card table as it was" [ "$(md5sum <"$card_file")" = "$table_before" ]
expect 2 "$not_saved" "$tool" progress "$card_file"
expect 2 "$not_saved" "$tool" simulate "$card_file" --days 1 --cards-per-day 2
check "the settings stay a FIFO" [ -p "$settings" ]

# Version 1 transfer: the topic names go into the new card file's settings.
printf 'Kopf\r\n000001\xa400\xa4Haus\xa4house\xa4000000001\xa40\xa4f\xa40\r\n999999xxxx*Tiere*\r\n' \
  >"$work/tiere.txt"
mkfifo "$work/tiere.ini"
expect 2 "Einstellungen nicht gespeichert: .*tiere\.ini" "$tool" transfer "$work/tiere.txt" tiere

# Pictures never go onto a device, and a full disk is said.
rm -f "$settings"
expect 2 "/dev/full nicht geschrieben" "$tool" progress "$card_file" --png /dev/full
expect 2 "/dev/full nicht geschrieben" "$tool" render "$card_file" 1 --png /dev/full
check "/dev/full is still a device" [ -c /dev/full ]
mkdir -p "$work/icons/16x16/apps"
mkfifo "$work/icons/16x16/apps/karteo.png"
expect 2 "karteo.png nicht geschrieben" "$tool" app-icons "$work/icons"

finish
