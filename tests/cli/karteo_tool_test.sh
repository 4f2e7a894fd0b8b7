#!/usr/bin/env bash
# Runs karteo-tool's commands on a copy of a card file directory and checks exit codes,
# output and files. Usage: karteo_tool_test.sh KARTEO_TOOL CARD_FILE_DIRECTORY
set -u
tool=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir" "$work/kartei"
card_file="$work/kartei/$(basename "$source_dir").tbo"
index="${card_file%.tbo}.row"
failures=0
passes=0

# expect RC REGEX COMMAND...: the command exits with RC and its output (stdout and stderr)
# matches the extended regular expression.
expect() {
  local rc=$1 regex=$2
  shift 2
  local output status
  output=$("$@" 2>&1)
  status=$?
  if [ "$status" -ne "$rc" ] || ! grep -Eq -- "$regex" <<<"$output"; then
    echo "FAIL: $* -> exit $status (expected $rc), output:"
    echo "$output" | head -n 10
    failures=$((failures + 1))
  else
    passes=$((passes + 1))
  fi
}

expect 0 '^highest card ID: 16$' "$tool" check "$card_file"
expect 2 'kartei' "$tool" check "$work/kartei/missing.txt"
expect 2 'cannot read' "$tool" dump "$work/kartei/none.tbo"
expect 2 'unknown command' "$tool" frobnicate
expect 0 '^\["BoxPos","Score","ID"\]$' "$tool" dump "$index"
expect 0 '"id":"000002"' "$tool" card "$card_file" 2 --json
expect 0 '^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+$' "$tool" render "$card_file" 1

# A missing position index: check says opening would rebuild it, reindex writes it, and
# afterwards check finds both indexes valid again without having changed the card table.
before=$(sha256sum "$card_file")
rm "$index"
expect 1 '.' "$tool" check "$card_file"
expect 0 '' "$tool" reindex "$card_file"
expect 0 '^cards: 16$' "$tool" check "$card_file"
[ -f "$index" ] && passes=$((passes + 1)) || { echo "FAIL: reindex wrote no position index"; failures=$((failures + 1)); }
[ "$(sha256sum "$card_file")" = "$before" ] && passes=$((passes + 1)) ||
  { echo "FAIL: the card table changed"; failures=$((failures + 1)); }

# A damaged end sentinel of the link index: check exits 1 and names it on stderr, the
# summary stays on stdout.
link_index="${card_file%.tbo}.idt"
cp "$link_index" "$work/links.idt"
sed -i 's/^999999\x0f999999\r$/999998\x0f999999\r/' "$link_index"
errors=$("$tool" check "$card_file" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 1 ] && grep -q 'link index end sentinel has column ID "999998"' <<<"$errors"; then
  passes=$((passes + 1))
else
  echo "FAIL: check of a damaged link index end sentinel -> exit $status, stderr: $errors"
  failures=$((failures + 1))
fi
cp "$work/links.idt" "$link_index"
expect 0 '^cards: 16$' "$tool" check "$card_file"

# remove-marked: nothing marked is refused without a change; a card marked as the editor marks
# it is gone afterwards, both indexes are rebuilt and the card file saved with its backup.
before=$(sha256sum "$card_file")
expect 1 'no card .* is marked for deletion' "$tool" remove-marked "$card_file"
[ "$(sha256sum "$card_file")" = "$before" ] && passes=$((passes + 1)) ||
  { echo "FAIL: remove-marked changed an unmarked card file"; failures=$((failures + 1)); }
sed -i 's/^\(000003\x0f[^\x0f]*\x0f\)/\1<+++>/' "$card_file"
expect 0 '^removed: 1$' "$tool" remove-marked "$card_file"
expect 0 '^cards: 15$' "$tool" check "$card_file"
expect 1 'no card with ID 3' "$tool" card "$card_file" 3
[ -f "${card_file%.tbo}.tb~" ] && passes=$((passes + 1)) ||
  { echo "FAIL: remove-marked saved without the backup"; failures=$((failures + 1)); }
expect 2 'usage' "$tool" remove-marked
expect 2 'cannot read|refused' "$tool" remove-marked "$work/kartei/none.tbo"

png="$work/side.png"
expect 0 '' "$tool" render "$card_file" 1 --png "$png"
if [ "$(head -c 8 "$png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]; then
  passes=$((passes + 1))
else
  echo "FAIL: render --png wrote no PNG"
  failures=$((failures + 1))
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
