#!/usr/bin/env bash
# Save data the app must cope with from the command line: a header SQLite will not write or not
# read (set aside once, the next start clean, the values that read kept), a data folder reached
# through a link, and a data folder that takes no files (a message that says why).
# Usage: damaged-save-data.sh QUORVIK_BINARY DATA_FOLDER
set -u
app="$1"
data="$2"
failures=0
rm -rf "$data" && mkdir -p "$data"

fail() { echo "FAIL $*"; failures=$((failures + 1)); }

printed_best() { grep -o 'best=[0-9]*' "$1" | tail -1 | cut -d= -f2; }
stored_best() { sqlite3 "$1/profile.db" "SELECT value FROM settings WHERE key = 'best'"; }

# $1 case name, $2 header offset, $3 byte (octal escape), $4 "kept" when the values still read.
check_header() {
  local d="$data/$1"
  "$app" --headless --demo drop --seconds 20 --seed 1 --data-dir "$d" >"$d.first" 2>&1 || fail "$1: first run"
  local before
  before=$(stored_best "$d")
  printf "$3" | dd of="$d/profile.db" bs=1 seek="$2" conv=notrunc 2>/dev/null
  "$app" --headless --demo drop --seconds 20 --seed 2 --data-dir "$d" >"$d.out" 2>"$d.err"
  local rc=$?
  [ $rc -eq 0 ] || fail "$1: exit status $rc on the damaged store: $(cat "$d.err")"
  grep -q 'moved it aside to' "$d.err" || fail "$1: no line says the store was moved aside"
  grep -q 'not saved' "$d.err" && fail "$1: changes were not saved"
  [ "$(compgen -G "$d/profile.db.corrupt-*[0-9]Z" | wc -l)" -eq 1 ] || fail "$1: not one set-aside file"
  local best
  best=$(stored_best "$d")
  [ "${best:-0}" -ge "$(printed_best "$d.out")" ] || fail "$1: stored best $best below the printed one"
  if [ "$4" = kept ] && [ "${best:-0}" -lt "$before" ]; then
    fail "$1: the best of $before was not kept"
  fi
  "$app" --headless --frames 5 --data-dir "$d" >/dev/null 2>"$d.err2" || fail "$1: the next start failed"
  grep -q 'error' "$d.err2" && fail "$1: the next start logged an error: $(cat "$d.err2")"
  [ "$(compgen -G "$d/profile.db.corrupt-*[0-9]Z" | wc -l)" -eq 1 ] || fail "$1: set aside again"
}

check_header write-version 18 '\003' kept
check_header schema-format 47 '\006' lost

# A data folder through a link, given on the command line or as XDG_DATA_HOME.
mkdir -p "$data/real"
ln -s "$data/real" "$data/link"
"$app" --headless --frames 5 --data-dir "$data/link" >/dev/null 2>"$data/link.err" ||
  fail "--data-dir through a link: $(cat "$data/link.err")"
XDG_DATA_HOME="$data/link" "$app" --headless --frames 5 >/dev/null 2>"$data/xdg.err" ||
  fail "XDG_DATA_HOME a link: $(cat "$data/xdg.err")"
[ -f "$data/real/profile.db" ] && [ -f "$data/real/quorvik/profile.db" ] || fail "links: no store in the real folder"

# A folder of the kernel's takes no files: the message says so and what to do.
"$app" --headless --frames 1 --data-dir /proc >/dev/null 2>"$data/proc.err"
[ $? -eq 1 ] || fail "--data-dir /proc: exit status not 1"
grep -q 'files cannot be created in it.*pass --data-dir' "$data/proc.err" ||
  fail "--data-dir /proc: $(cat "$data/proc.err")"

[ $failures -eq 0 ] && echo "damaged save data: all checks passed"
[ $failures -eq 0 ]
