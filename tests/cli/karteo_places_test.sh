#!/usr/bin/env bash
# Where the program keeps a user's files without KARTEO_HOME: settings in
# $XDG_CONFIG_HOME/karteo, examples and card files in $XDG_DATA_HOME/karteo, a karteo.ini left
# among the card files by an earlier version moved over once with its history, and a home
# where nothing can be made said in the message. Usage: karteo_places_test.sh KARTEO
set -u
karteo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
start() {
  env -u KARTEO_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$work/user" QT_LOGGING_RULES='qt.multimedia*=false' "$@" \
    "$karteo" --screenshot "$work/bild.png" >"$work/out" 2>"$work/err"
}

start XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
[ $? -eq 0 ] || fail "first start: $(tail -n 3 "$work/err")"
[ -f "$work/config/karteo/karteo.ini" ] || fail "no karteo.ini in \$XDG_CONFIG_HOME/karteo"
[ -f "$work/data/karteo/beispiel/beispiel.tbo" ] || fail "no examples in \$XDG_DATA_HOME/karteo"
[ ! -e "$work/data/karteo/karteo.ini" ] || fail "karteo.ini among the card files"

# The defaults below the home directory, and the settings of an earlier version moved once.
mkdir -p "$work/user/.local/share/karteo"
printf '[LIST]\r\n1=%s/user/.local/share/karteo/beispiel/beispiel\r\nF=0\r\n' "$work" \
  >"$work/user/.local/share/karteo/karteo.ini"
start
[ $? -eq 0 ] || fail "start with old settings: $(tail -n 3 "$work/err")"
[ ! -e "$work/user/.local/share/karteo/karteo.ini" ] || fail "the old karteo.ini stayed"
grep -q "^1=$work/user/.local/share/karteo/beispiel/beispiel" "$work/user/.config/karteo/karteo.ini" ||
  fail "the history did not move: $(cat "$work/user/.config/karteo/karteo.ini")"

# Nothing can be made in the home: said once, and the program still starts.
start HOME=/proc/self/no-home
[ $? -eq 0 ] || fail "start without a home: $(tail -n 3 "$work/err")"
said=$(grep -c 'kann seine Dateien nicht ablegen' "$work/err")
[ "$said" -eq 1 ] || fail "the unusable home was said $said times: $(cat "$work/err")"
[ "$failures" -eq 0 ] && echo "the program's files are in the XDG places"
[ "$failures" -eq 0 ]
