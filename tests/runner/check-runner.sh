#!/usr/bin/env bash
# The scenario runner's own behaviour: outputs, exit statuses and determinism.
# Usage: check-runner.sh QUORVIK_BINARY
set -u
app="$1"
cd "$(dirname "$0")"
failures=0

expect_run() {  # name, expected exit status
  local name="$1" status="$2" out rc
  out=$("$app" --scenario "$name.scn" --seed 5)
  rc=$?
  if [ "$rc" -ne "$status" ]; then
    echo "FAIL $name: exit status $rc, expected $status"; failures=$((failures + 1))
  fi
  if ! diff -u "$name.expected" <(printf '%s\n' "$out"); then
    echo "FAIL $name: output differs"; failures=$((failures + 1))
  fi
  # The same file and seed give the same bytes.
  if [ "$out" != "$("$app" --scenario "$name.scn" --seed 5)" ]; then
    echo "FAIL $name: a second run printed something else"; failures=$((failures + 1))
  fi
}

expect_run passing 0
expect_run failing 1
expect_run errors 2
expect_run logged_errors 1
echo "4 runs checked, $failures failed"
[ "$failures" -eq 0 ]
