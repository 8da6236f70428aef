#!/usr/bin/env bash
# The hostile scene files of tests/scenefile/hostile, checked and loaded: each is refused with its
# place, in bounded time, and the app goes on without crashing.
# Usage: check-hostile.sh QUORVIK_BINARY SCENES_FOLDER DATA_FOLDER
set -u
app="$1"
scenes="$2"
data="$3"
failures=0
mkdir -p "$data"
export QUORVIK_SCENES="$scenes"

# Scene name and the error line its file gives.
expected=(
  "SelfAlias|$scenes/SelfAlias.yaml:1:14: an alias inside its own anchor's value would repeat it without end"
  "AliasBomb|$scenes/AliasBomb.yaml:8:17: more than 250000 values in the file (an alias counts every value it repeats)"
  "DeepChildren|$scenes/DeepChildren.yaml:1:2678: values nested more than 256 deep"
  "DeepLists|$scenes/DeepLists.yaml:1:265: values nested more than 256 deep"
  "DeepMaps|$scenes/DeepMaps.yaml:1:1027: values nested more than 256 deep"
)
template="$scenes/templates/SelfChild.yaml:4:14: an alias inside its own anchor's value would repeat it without end"

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

timeout 60 "$app" --check-scenes >"$data/check.out" 2>&1
rc=$?
[ "$rc" -eq 2 ] || fail "--check-scenes: exit status $rc, expected 2"
for entry in "${expected[@]}" "|$template"; do
  grep -qxF "${entry#*|}" "$data/check.out" || fail "--check-scenes does not print: ${entry#*|}"
done

for entry in "${expected[@]}"; do
  name="${entry%%|*}"
  timeout 60 "$app" --headless --frames 2 --data-dir "$data" --scene "$name" >"$data/load.out" 2>&1
  rc=$?
  [ "$rc" -eq 0 ] || fail "--scene $name: exit status $rc, expected 0"
  grep -qF "[error] ${entry#*|}" "$data/load.out" || fail "--scene $name does not log: ${entry#*|}"
done

[ "$failures" -eq 0 ] || { cat "$data/check.out"; exit 1; }
echo "${#expected[@]} hostile scenes and a template refused"
