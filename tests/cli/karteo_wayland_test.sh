#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland desktop, run by scripts/with-wayland: with no X display and Qt held
# to its Wayland platform, it shows its main window, opens the card file and writes the
# picture. Usage: karteo_wayland_test.sh KARTEO CARD_FILE_DIRECTORY
set -u
karteo=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir" "$work/kartei"
card_file="$work/kartei/$(basename "$source_dir").tbo"

KARTEO_HOME="$work/home" QT_LOGGING_RULES='qt.multimedia*=false' \
  "$karteo" --screenshot "$work/bild.png" "$card_file" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ] || [ "$(head -c 4 "$work/bild.png" 2>/dev/null | tail -c 3)" != PNG ]; then
  echo "FAIL: no native Wayland run: exit $status, $(tail -n 5 "$work/err")"
  exit 1
fi
if [ -n "${DISPLAY:-}" ] || [ "${QT_QPA_PLATFORM:-}" != wayland ]; then
  echo "FAIL: not run by with-wayland"
  exit 1
fi
echo "the program ran on Wayland: $(cat "$work/out")"
