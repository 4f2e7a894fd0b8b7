#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshot run has no user: on a card file whose opening rebuilds the indexes (and so
# leaves it changed) it must still end by itself, write the picture, and save nothing; a
# settings file that is a FIFO or endless does not stop it either.
# ctest's TIMEOUT catches a run that waits on a window. Usage:
# karteo_screenshot_test.sh KARTEO CARD_FILE_DIRECTORY
set -u
karteo=$1
source_dir=$2
name=$(basename "$source_dir")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir" "$work/kartei"
card_file="$work/kartei/$name.tbo"
rm "${card_file%.tbo}.row"
before=$(sha256sum "$card_file" "${card_file%.tbo}.idt")

KARTEO_HOME="$work/home" "$karteo" --screenshot "$work/bild.png" "$card_file" >"$work/out" 2>"$work/err"
status=$?
failures=0
if [ "$status" -ne 0 ]; then
  echo "FAIL: screenshot run exited $status: $(tail -n 5 "$work/err")"
  failures=$((failures + 1))
fi
if [ "$(head -c 8 "$work/bild.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "FAIL: no PNG written"
  failures=$((failures + 1))
fi
if [ -e "${card_file%.tbo}.row" ] || [ -e "${card_file%.tbo}.tb~" ] ||
  [ "$(sha256sum "$card_file" "${card_file%.tbo}.idt")" != "$before" ]; then
  echo "FAIL: the screenshot run saved the card file"
  failures=$((failures + 1))
fi
# A settings file that is no regular file is neither waited on nor read without end: the
# program starts with its defaults.
for kind in fifo dev-zero; do
  rm -rf "$work/home-$kind"
  mkdir "$work/home-$kind"
  case $kind in
    fifo) mkfifo "$work/home-$kind/karteo.ini" ;;
    dev-zero) ln -s /dev/zero "$work/home-$kind/karteo.ini" ;;
  esac
  rm -f "$work/bild.png"
  KARTEO_HOME="$work/home-$kind" "$karteo" --screenshot "$work/bild.png" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne 0 ] || [ ! -s "$work/bild.png" ]; then
    echo "FAIL: start with karteo.ini as $kind -> exit $status: $(tail -n 3 "$work/err")"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "screenshot runs ended by themselves and saved nothing"
[ "$failures" -eq 0 ]
