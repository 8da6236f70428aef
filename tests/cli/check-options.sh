#!/usr/bin/env bash
# Command lines the app must refuse (exit 2, a message, nothing run) or report as failed (exit 1).
# The rules themselves are tabled in tests/app/AppOptionsTest.cpp; these run the binary.
# Usage: check-options.sh QUORVIK_BINARY DATA_FOLDER
set -u
app="$1"
data="$2"
failures=0
checked=0

expect_exit() {  # status, then the arguments
  local status="$1" rc
  shift
  checked=$((checked + 1))
  timeout 60 "$app" "$@" >"$data.err" 2>&1
  rc=$?
  if [ "$rc" -ne "$status" ]; then
    echo "FAIL $*: exit status $rc, expected $status"; failures=$((failures + 1))
  elif [ ! -s "$data.err" ] && [ "$rc" -ne 0 ]; then
    echo "FAIL $*: no message"; failures=$((failures + 1))
  fi
}

scn="$data.scn"
mkdir -p "$data"
expect_exit 2 --headless --data-dir "$data" --demo drop --seconds nan
expect_exit 2 --headless --data-dir "$data" --demo drop --seconds inf
expect_exit 2 --headless --data-dir "$data" --frames 99999999999999999999999
expect_exit 2 --headless --data-dir "$data" --frames -3
expect_exit 2 --headless --data-dir "$data" --frames 1 --scene 4294967304
expect_exit 2 --headless --data-dir "$data" --frames 1 --seed -1
expect_exit 2 --scenario "$data"
expect_exit 2 --scenario /dev/zero
rm -f "$data.fifo" && mkfifo "$data.fifo" && expect_exit 2 --scenario "$data.fifo"
rm -f "$data.fifo"
# An empty folder name would be the player's own profile; options of another mode do nothing.
expect_exit 2 --headless --frames 1 --data-dir ""
expect_exit 2 --scenario "$scn" --monkey 5
expect_exit 2 --monkey 5 --data-dir "$data" --frames 3
head -c 70000 /dev/zero | tr '\0' x > "$scn"
expect_exit 2 --scenario "$scn"
# The window's drawing: a render scale out of its range, options that need the window.
expect_exit 2 --data-dir "$data" --frames 2 --render-scale 0.3
expect_exit 2 --data-dir "$data" --frames 2 --render-scale full
expect_exit 2 --headless --data-dir "$data" --frames 2 --render-scale 0.5
expect_exit 2 --headless --data-dir "$data" --frames 2 --frame-stats
expect_exit 0 --headless --data-dir "$data" --frames 2 --seed 18446744073709551615 --scene 9
if [ -w /dev/full ] && [ -n "${SDL_VIDEODRIVER:-}" ]; then
  expect_exit 1 --frames 2 --data-dir "$data" --screenshot /dev/full
fi
rm -f "$scn" "$data.err"
echo "$checked command lines checked, $failures failed"
[ "$failures" -eq 0 ]
