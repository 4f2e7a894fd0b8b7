# SPDX-License-Identifier: GPL-3.0-or-later
# The command line of karteo-tool: help and version, each command's help, "--", and where a
# wrong call's usage goes.
source "$(dirname "$0")/cli_test_bed.sh"

# Runs the command in an empty directory and keeps stdout, stderr and the exit status apart.
run_apart() {
  local place=$1
  shift
  (cd "$place" && "$@" >"$work/out" 2>"$work/err" </dev/null)
  status=$?
}

expect 0 '^karteo-tool [0-9]+\.[0-9]+' "$tool" --version
run_apart "$work" "$tool" --help
check "--help: exit 0, usage on stdout, nothing on stderr" \
  test "$status" -eq 0 -a ! -s "$work/err"
check "--help lists every command" grep -q '^  manual-page karteo|karteo-tool$' "$work/out"

# Without a command, and with an unknown one: the reason and the usage on stderr only.
run_apart "$work" "$tool"
check "no command: exit 2" test "$status" -eq 2
check "no command: nothing on stdout" test ! -s "$work/out"
check "no command: the usage on stderr" grep -q '^Aufruf: karteo-tool BEFEHL' "$work/err"
expect 2 'Unbekannter Befehl frobnicate' "$tool" frobnicate

# Every command answers --help with its own usage and changes nothing, wherever it stands.
commands=$("$tool" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p')
[ -n "$commands" ] || fail "no commands in --help"
empty=$(mktemp -d -p "$work")
for command in $commands; do
  for call in "$command --help" "$command $card_file --help" "$command x y --help"; do
    run_apart "$empty" "$tool" $call
    if [ "$status" -ne 0 ] || ! grep -q "^Aufruf: karteo-tool $command" "$work/out" ||
       [ -s "$work/err" ]; then
      fail "$call: exit $status, $(head -n 2 "$work/out" "$work/err")"
    else
      passes=$((passes + 1))
    fi
  done
  check "$command --help left the directory empty" test -z "$(ls -A "$empty")"
done
check "COMMAND --help changed no card file" cmp -s "$card_file" "$source_dir/$name.tbo"

# A wrong call: why, then the command's usage, on stderr with exit 2.
for call in "check" "check a b" "dump --frob x" "card $card_file 2 --json --json-x" \
            "render $card_file" "progress $card_file --k"; do
  run_apart "$work" "$tool" $call
  if [ "$status" -ne 2 ] || [ -s "$work/out" ] || ! grep -q '^karteo-tool: ' "$work/err" ||
     ! grep -q '^Aufruf: karteo-tool ' "$work/err"; then
    fail "$call: exit $status, out $(head -c 200 "$work/out"), err $(head -c 300 "$work/err")"
  else
    passes=$((passes + 1))
  fi
done
expect 2 'Unbekannte Option --frob' "$tool" dump --frob x
expect 2 'Die Option --k braucht einen Wert' "$tool" progress "$card_file" --k
expect 2 'Es fehlen Angaben' "$tool" check
expect 2 'Zu viele Angaben: b' "$tool" check a b

# "--" ends the options: what follows is a name, even one that looks like an option.
cp "$card_file" "$work/--help"
cp "$card_file" "$work/--help.tbo"
expect 0 '^\["ID","Topic","Question"' bash -c "cd '$work' && '$tool' dump -- --help"
expect 1 '^Karten: 16$' bash -c "cd '$work' && '$tool' check -- --help.tbo"
expect 1 'nicht gefunden' "$tool" search "$card_file" -- --and
finish
