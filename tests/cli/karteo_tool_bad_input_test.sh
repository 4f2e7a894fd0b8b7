#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# karteo-tool on files that are no regular files, endless, damaged or unwritable: every
# command ends by itself (ctest's TIMEOUT catches a hang) with the right exit code, and no
# failure ends as success. Usage: karteo_tool_bad_input_test.sh KARTEO_TOOL CARD_FILE_DIRECTORY
source "$(dirname "$0")/cli_test_bed.sh" "$@"

# A fresh copy of the card file directory; prints the card table's path.
fresh() {
  rm -rf "$work/kartei"
  cp -r "$source_dir" "$work/kartei"
  echo "$work/kartei/$name.tbo"
}

# replace_by KIND PATH: puts a file that is no regular file in place of PATH.
replace_by() {
  rm -f "$2"
  case $1 in
    fifo) mkfifo "$2" ;;
    directory) mkdir "$2" ;;
    dev-zero) ln -s /dev/zero "$2" ;;
    loop) ln -s "$(basename "$2")" "$2" ;;
  esac
}

for kind in fifo directory dev-zero loop; do
  card_file=$(fresh)
  replace_by "$kind" "$card_file"
  expect 2 'Datei kann nicht' "$tool" check "$card_file"
  expect 2 'kann nicht gelesen' "$tool" dump "$card_file"
  expect 2 'kann nicht gelesen' "$tool" card "$card_file" 2
  expect 2 'Datei kann nicht' "$tool" render "$card_file" 1
  expect 2 'Datei kann nicht' "$tool" reindex "$card_file"
  expect 2 'Datei kann nicht' "$tool" search "$card_file" paris
  for extension in row idt; do
    card_file=$(fresh)
    replace_by "$kind" "${card_file%.tbo}.$extension"
    expect 1 'fehlt oder kann nicht geöffnet werden' "$tool" check "$card_file"
    expect 2 'kann nicht gelesen' "$tool" dump "${card_file%.tbo}.$extension"
    expect 0 '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+$' "$tool" render "$card_file" 1
  done
  card_file=$(fresh)
  replace_by "$kind" "${card_file%.tbo}.ini"
  expect 0 '"id":"000002"' "$tool" card "$card_file" 2 --json
  expect 0 '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+$' "$tool" render "$card_file" 1
done

# Standard output that cannot be written is a failure of every command.
card_file=$(fresh)
for command in "check $card_file" "dump $card_file" "card $card_file 2" "render $card_file 1" \
  "reindex $card_file" "search $card_file paris" "make-examples $work/beispiele-voll" "--help"; do
  # shellcheck disable=SC2086
  "$tool" $command >/dev/full 2>"$work/stderr"
  status=$?
  if [ "$status" -eq 2 ] && grep -q 'nicht geschrieben' "$work/stderr"; then
    passes=$((passes + 1))
  else
    fail "$command > /dev/full -> exit $status, stderr: $(cat "$work/stderr")"
  fi
done

# A card table that cannot be read to its end: reindex fails and keeps the index files. A
# sparse file larger than the machine's memory fails after opening, as a disk error would.
card_file=$(fresh)
index_sums=$(sha256sum "${card_file%.tbo}.row" "${card_file%.tbo}.idt")
truncate -s 8T "$card_file"
expect 2 'kann nicht gelesen' "$tool" reindex "$card_file"
[ "$(sha256sum "${card_file%.tbo}.row" "${card_file%.tbo}.idt")" = "$index_sums" ] &&
  passes=$((passes + 1)) || fail "reindex after a read error changed the index files"

# Random bytes are no card table.
card_file=$(fresh)
head -c 1048576 /dev/urandom >"$card_file"
expect 2 'unbrauchbar' "$tool" check "$card_file"

# A link index entry in the middle that names no card: opening would rebuild the index.
card_file=$(fresh)
sed -i '5s/\x0f[0-9]*\r$/\x0f987654\r/' "${card_file%.tbo}.idt"
expect 1 'nennt den Datensatz 987654 der Kartentabelle' "$tool" check "$card_file"

# make-examples over existing card files: refused without --force, backups with it.
examples="$work/beispiele"
expect 0 'Karten' "$tool" make-examples "$examples"
first=$(find "$examples" -name '*.tbo' | sort | head -n 1)
[ -n "$first" ] || fail "make-examples wrote no card table"
echo "history" >>"$first"
learned=$(sha256sum <"$first")
expect 1 'gibt es schon; --force' "$tool" make-examples "$examples"
[ "$(sha256sum <"$first")" = "$learned" ] && passes=$((passes + 1)) ||
  fail "make-examples without --force changed $first"
expect 0 'Karten' "$tool" make-examples "$examples" --force
[ "$(sha256sum <"${first%.tbo}.tb~")" = "$learned" ] && passes=$((passes + 1)) ||
  fail "make-examples --force kept no backup of $first"
[ "$(sha256sum <"$first")" != "$learned" ] && passes=$((passes + 1)) ||
  fail "make-examples --force did not replace $first"

finish
