#!/usr/bin/env bash
# A data folder on a file system of 256 KiB: the store's own log must never fill it, so the best
# the demo printed is the best stored. Then one with no file entries left for the store's log:
# the message must say the disk is full. Needs the right to mount a tmpfs; skipped (77) without.
# Usage: small-disk.sh QUORVIK_BINARY DATA_FOLDER
set -u
app="$1"
data="$2"
mkdir -p "$data"
if ! mount -t tmpfs -o size=256k tmpfs "$data" 2>/dev/null; then
  echo "skipped: cannot mount a tmpfs here (needs root or CAP_SYS_ADMIN)"
  exit 77
fi
trap 'umount "$data" 2>/dev/null' EXIT
"$app" --headless --demo drop --seconds 300 --seed 4 --data-dir "$data/d" >"$data/out" 2>"$data/err"
rc=$?
printed=$(grep -o 'best=[0-9]*' "$data/out" | tail -1 | cut -d= -f2)
stored=$(sqlite3 "$data/d/profile.db" "SELECT value FROM settings WHERE key = 'best'")
cat "$data/err"
if [ $rc -ne 0 ] || [ "${stored:-0}" != "${printed:-0}" ] || grep -q 'error' "$data/err"; then
  echo "FAIL: exit $rc, printed best ${printed:-none}, stored ${stored:-none}"
  exit 1
fi
used=$(df -k "$data" | awk 'NR == 2 {print $3}')
umount "$data"

# Five file entries: the mount's root, the data folder, the lock, a filler and the store itself,
# none for its log.
mount -t tmpfs -o size=1m,nr_inodes=5 tmpfs "$data" || exit 1
mkdir "$data/d" && touch "$data/d/profile.db.lock" "$data/filler"
"$app" --headless --frames 2 --data-dir "$data/d" >/dev/null 2>"$data/err"
rc=$?
if [ $rc -ne 1 ] || ! grep -q 'No space left on device (the disk is full' "$data/err"; then
  echo "FAIL: no file entries left: exit $rc, $(cat "$data/err")"
  exit 1
fi
echo "small disk: printed best $printed, stored $stored, $used KiB used; no file entries: a clear line"
