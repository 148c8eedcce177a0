#!/usr/bin/env bash
# The system calls of a whole turn: turn 1 of the large game (the script of
# tests/turn/whole_turn) run with every program run under strace, then the
# syncs (fsync, fdatasync), renames and opens (of the game's files) of all
# the steps together, the history's included, and the wall time of the turn.
#
#   bench/turn_syscalls.sh VARDUN [SIZE] [PREFIX]   (default: large large_)
set -euo pipefail
vardun=$(realpath "$1")
size=${2:-large}
prefix=${3-large_}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every run but the new game's goes through strace.
cat >"$work/traced" <<WRAP
#!/usr/bin/env bash
if [ "\$1" = new-game ]; then exec "$vardun" "\$@"; fi
exec strace -f -qq -y -e trace=fsync,fdatasync,rename,renameat,renameat2,open,openat \
  -o "$work/trace.\$\$" "$vardun" "\$@"
WRAP
chmod +x "$work/traced"
start=$(date +%s.%N)
bash "$here/../tests/turn/whole_turn/run_turn.sh" "$work/traced" "$work/run" --size "$size" \
  --turns 1 --scripts "$prefix" --no-dump
end=$(date +%s.%N)
# Syncs and opens of the game's files and folders only (not the program's
# libraries, not the screen dumps of the script's runs).
cat "$work"/trace.* | awk -v secs="$(echo "$end - $start" | bc)" -v game="$work/run/" '
  { call = $2; sub(/\(.*/, "", call) }
  (call == "fsync" || call == "fdatasync") && index($0, game "game") > 0 {
    syncs++
    if (index($0, "/.verlauf") > 0) history++
  }
  call ~ /^rename/ { renames++ }
  (call == "open" || call == "openat") && index($0, game) > 0 { opens++ }
  END { printf "syncs %d (history %d), renames %d, opens %d, turn %.2f s (under strace)\n",
              syncs, history, renames, opens, secs }'
