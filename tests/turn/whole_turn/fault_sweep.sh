#!/usr/bin/env bash
# The fault sweep of the whole turn: every step of the scripted turns runs
# with its N-th file call failing (ENOSPC, and every call after it too, as a
# full disk stays full; then EIO once), the next start recovers
# the game, the step runs again unless its command had finished, and the
# game and archive files must then be those an undisturbed run leaves after
# the step (byte for byte; the history folder aside). Since every later step
# starts from those files, the turn ends on the golden tree every time.
#
#   fault_sweep.sh VARDUN FAULT_VARDUN OUT [--size S] [--turns N]
#                  [--sample K] [--seed SEED] [--errors "ENOSPC EIO"]
#
# FAULT_VARDUN is the program built from tests/drivers/fault_vardun.cpp.
# Without --sample every N from 1 to the step's last file call is tried;
# with --sample K, K numbers per step and error drawn from SEED. The counts
# of every step (file calls, opens, syncs, renames of the undisturbed run)
# go to OUT/counts.txt.
set -euo pipefail

vardun=$(realpath "$1")
faulty=$(realpath "$2")
out=$3
shift 3
size=standard
turns=2
sample=0
seed=1
errors="ENOSPC EIO"
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --turns) turns=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --errors) errors=$2; shift 2 ;;
    *) echo "fault_sweep.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
RANDOM=$seed

rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")

# The undisturbed run: run_turn.sh with a snapshot of the game before and
# after every step (the steps run through the counting program, which fails
# nothing).
snapshots=$out/states
bash "$here/run_turn.sh" "$vardun" "$out/ref" --size "$size" --turns "$turns" --no-dump \
  --snapshots "$snapshots" "$faulty"
mapfile -t steps <"$snapshots/steps"

# What the history says has run: the commands that changed files and the
# steps of the turn (a step that changed nothing shows there only).
finished_commands() {
  { "$vardun" --game-dir "$1" history && "$vardun" --game-dir "$1" history --turn; } 2>/dev/null |
    md5sum
}

# Differences between the files of two runs (the history folders aside).
same_files() {
  diff -r --exclude=.verlauf "$1/game" "$2/game" >/dev/null &&
    diff -r "$1/alt" "$2/alt" >/dev/null
}

: >"$out/empty.events"
failures=0
trials=0
for ((i = 0; i < ${#steps[@]}; i++)); do
  read -r label events <<<"${steps[$i]}"
  before=$snapshots/$i/before
  after=$snapshots/$i/after
  calls=$(awk '$1 == "calls" { print $2 }' "$snapshots/$i/io")
  printf '%s %s\n' "$label" "$(tr '\n' ' ' <"$snapshots/$i/io")" >>"$out/counts.txt"
  for error in $errors; do
    if [ "$sample" -gt 0 ]; then
      ns=()
      for ((k = 0; k < sample; k++)); do ns+=($(((RANDOM * 32768 + RANDOM) % calls + 1))); done
    else
      ns=($(seq 1 "$calls"))
    fi
    for n in "${ns[@]}"; do
      trials=$((trials + 1))
      work=$out/work
      rm -rf "$work"
      cp -a "$before" "$work"
      count=$(finished_commands "$work/game")
      status=0
      sticky=0
      if [ "$error" = ENOSPC ]; then sticky=1; fi
      VARDUN_FAIL_CALL=$n VARDUN_FAIL_ERROR=$error VARDUN_FAIL_STICKY=$sticky VARDUN_IO_REPORT=$work/io \
        "$faulty" --game-dir "$work/game" --events "$events" --seed 18 \
        >"$work/faulty.log" 2>&1 || status=$?
      # The next start recovers; a command that did not finish runs again.
      if ! "$vardun" --game-dir "$work/game" --events "$out/empty.events" >"$work/recover.log" 2>&1; then
        echo "$label, $error at call $n (status $status): the next start fails" >&2
        cat "$work/faulty.log" "$work/recover.log" >&2
        failures=$((failures + 1))
        continue
      fi
      # (A call past the step's last one fails nothing: the run is undisturbed;
      # the count of calls varies by a few between runs, with the history's
      # stamp cache.)
      if [ "$(finished_commands "$work/game")" = "$count" ]; then
        if ! "$vardun" --game-dir "$work/game" --events "$events" --seed 18 \
          >"$work/again.log" 2>&1; then
          echo "$label, $error at call $n (status $status): the step fails when run again" >&2
          cat "$work/faulty.log" "$work/again.log" >&2
          failures=$((failures + 1))
          continue
        fi
      fi
      if ! same_files "$after" "$work"; then
        echo "$label, $error at call $n (status $status): the files differ from an undisturbed run" >&2
        diff -r --exclude=.verlauf -q "$after/game" "$work/game" >&2 || true
        diff -r -q "$after/alt" "$work/alt" >&2 || true
        cat "$work/faulty.log" >&2
        failures=$((failures + 1))
      fi
    done
  done
done
rm -rf "$out/work"
echo "fault sweep: ${#steps[@]} steps, $trials runs with a failing file call, $failures wrong"
[ "$failures" -eq 0 ]
