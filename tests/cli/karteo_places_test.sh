#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the program keeps a user's files without KARTEO_HOME: settings in
# $XDG_CONFIG_HOME/karteo, examples and card files in $XDG_DATA_HOME/karteo, a karteo.ini left
# among the card files by an earlier version moved over once with its history, and a home
# where nothing can be made said in the message. Usage: karteo_places_test.sh KARTEO
source "$(dirname "$0")/../support/shell_checks.sh"
karteo=$1
start() {
  env -u KARTEO_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/user" QT_LOGGING_RULES='qt.multimedia*=false' "$@" \
    "$karteo" --screenshot "$work/bild.png" >"$work/out" 2>"$work/err"
  status=$?
}

start XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
check "first start: $(tail -n 3 "$work/err")" test "$status" -eq 0
check "karteo.ini in \$XDG_CONFIG_HOME/karteo" test -f "$work/config/karteo/karteo.ini"
check "the examples in \$XDG_DATA_HOME/karteo" test -f "$work/data/karteo/beispiel/beispiel.tbo"
check "no karteo.ini among the card files" test ! -e "$work/data/karteo/karteo.ini"

# The defaults below the home directory, and the settings of an earlier version moved once.
mkdir -p "$work/user/.local/share/karteo"
printf '[LIST]\r\n1=%s/user/.local/share/karteo/beispiel/beispiel\r\nF=0\r\n' "$work" \
  >"$work/user/.local/share/karteo/karteo.ini"
start
check "start with old settings: $(tail -n 3 "$work/err")" test "$status" -eq 0
check "the old karteo.ini moved" test ! -e "$work/user/.local/share/karteo/karteo.ini"
check "the history moved with it" grep -q "^1=$work/user/.local/share/karteo/beispiel/beispiel" \
  "$work/user/.config/karteo/karteo.ini"

# Nothing can be made in the home: said once, and the program still starts.
start HOME=/proc/self/no-home
check "start without a home: $(tail -n 3 "$work/err")" test "$status" -eq 0
said=$(grep -c 'kann seine Dateien nicht ablegen' "$work/err")
check "the unusable home said once, not $said times" test "$said" -eq 1
finish
