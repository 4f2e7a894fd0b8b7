# SPDX-License-Identifier: GPL-3.0-or-later
# The checks every shell test shares, sourced: counts passes and failures, and makes `work`, a
# temporary directory removed at the end. `finish` ends the script with the counts.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect RC REGEX COMMAND...: the command, given no input, exits with RC and its output
# (stdout and stderr together) matches the extended regular expression.
expect() {
  local rc=$1 regex=$2
  shift 2
  local output status
  output=$("$@" 2>&1 </dev/null)
  status=$?
  if [ "$status" -ne "$rc" ] || ! grep -Eq -- "$regex" <<<"$output"; then
    fail "$* -> exit $status (expected $rc), output: $(head -n 10 <<<"$output")"
  else
    passes=$((passes + 1))
  fi
}

# check NAME CONDITION...: the condition holds.
check() {
  local label=$1
  shift
  if "$@"; then passes=$((passes + 1)); else fail "$label"; fi
}

# Ends the script with the counts; its status tells whether anything failed.
finish() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
  exit
}
