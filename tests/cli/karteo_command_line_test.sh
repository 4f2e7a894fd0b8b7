# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program's command line: --help and --version need no display, a wrong call says
# why and shows the usage on stderr.
source "$(dirname "$0")/../support/shell_checks.sh"
program=$1
# run ENVIRONMENT... -- ARGUMENTS...: the program without any display, in a fresh home.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KARTEO_HOME="$work/home" "$@" \
    >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

run "$program" --help
if [ "$status" -eq 0 ] && grep -q '^Aufruf: karteo ' "$work/out" && grep -q -- '--screenshot DATEI' "$work/out" &&
   [ ! -s "$work/err" ]; then passes=$((passes + 1)); else fail "--help: exit $status, $(cat "$work/err")"; fi
run "$program" -h
[ "$status" -eq 0 ] && grep -q '^Aufruf: karteo ' "$work/out" && passes=$((passes + 1)) || fail "-h: exit $status"
run "$program" --version
[ "$status" -eq 0 ] && grep -Eqx 'karteo [0-9]+\.[0-9]+' "$work/out" && passes=$((passes + 1)) ||
  fail "--version: exit $status, $(cat "$work/out")"
[ ! -e "$work/home" ] && passes=$((passes + 1)) || fail "--help or --version made the program's files"

for call in "--frob" "a.tbo b.tbo" "--screenshot"; do
  run QT_QPA_PLATFORM=offscreen "$program" $call
  if [ "$status" -eq 2 ] && [ ! -s "$work/out" ] && grep -q '^karteo: ' "$work/err" &&
     grep -q '^Aufruf: karteo ' "$work/err"; then
    passes=$((passes + 1))
  else
    fail "karteo $call: exit $status, $(head -c 300 "$work/err")"
  fi
done
run QT_QPA_PLATFORM=offscreen "$program" --frob
grep -q '^karteo: Unbekannte Option --frob\.$' "$work/err" && passes=$((passes + 1)) || fail "no reason for --frob"
finish
