#!/usr/bin/env bash
# Where the time of the whole turn goes: turn 1 of one of the benchmark's
# games played with a program per step (as tests/turn/whole_turn/run_turn.sh
# plays it), under perf (processor samples with their call stacks, every
# program of the turn together) or one step under callgrind (instructions,
# steady on a busy machine).
#
#   bench/turn_profile.sh BUILD_DIR [GAME] [perf | callgrind STEP] [OUT]
#
# GAME: small, standard, large (default) or armies (the large game grown to
# about 4,800 armies); STEP: the events file's name without .events
# (10_bewegen, 19_zusammenfuegen, ...): the steps before it run as they are,
# the step itself under callgrind. OUT (default: a new directory below
# TMPDIR) keeps perf.data or callgrind.out and the game; the report goes to
# standard output.
set -euo pipefail
build=$(realpath "$1")
game=${2:-large}
mode=${3:-perf}
step=
if [ "$mode" = callgrind ]; then step=$4; shift; fi
out=${4:-$(mktemp -d)}
mkdir -p "$out"
out=$(realpath "$out")
here=$(cd "$(dirname "$0")" && pwd)
case $game in
  small) scripts=$here/../tests/turn/whole_turn/script/small_turn1 ;;
  standard) scripts=$here/../tests/turn/whole_turn/script/turn1 ;;
  large | armies) scripts=$here/../tests/turn/whole_turn/script/large_turn1 ;;
  *) echo "turn_profile.sh: no game $game" >&2; exit 2 ;;
esac

# The benchmark makes the four games (one round of its turns).
rm -rf "$out/games"
VARDUN_BENCH_GAMES=$out/games VARDUN_BENCH_ROUNDS=1 "$build/vardun_bench" \
  --benchmark_filter=TurnGoals >/dev/null 2>&1
dir=$out/games/$game/game
vardun=$build/vardun

run_step() { "$vardun" --game-dir "$dir" --events "$1" --seed 18 >/dev/null 2>&1; }

if [ "$mode" = perf ]; then
  perf record -q --call-graph dwarf,16384 -F 4999 -o "$out/perf.data" -- bash -c '
    for e in "$2"/*.events; do "$1" --game-dir "$3" --events "$e" --seed 18 >/dev/null 2>&1; done
  ' turn "$vardun" "$scripts" "$dir" 2>/dev/null
  echo "== processor samples by library (self)"
  perf report -i "$out/perf.data" --no-children --sort dso -g none --percent-limit 1 --stdio \
    2>/dev/null | grep -E '^ +[0-9]' | sed 's/  */ /g'
  echo "== symbols by the share of the samples with them on the stack (children)"
  perf report -i "$out/perf.data" --children --sort dso,symbol -g none --percent-limit 1.5 \
    --stdio 2>/dev/null | grep -E '^ +[0-9]' | sed 's/  */ /g' | cut -c1-140
  echo "perf data: $out/perf.data"
else
  for e in "$scripts"/*.events; do
    name=$(basename "$e" .events)
    if [ "$name" = "$step" ]; then
      valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" -q \
        "$vardun" --game-dir "$dir" --events "$e" --seed 18 >/dev/null
      # Inclusive instructions per function, each function once (the
      # annotation lists it per file too), without the file names.
      callgrind_annotate --inclusive=yes "$out/callgrind.out" 2>/dev/null |
        sed -n '/file:function/,$p' | tail -n +3 |
        sed -E 's/^( *[0-9,]+ +\( *[0-9.]+%\)) +[^ :]*:/\1  /; s/ \[[^]]*\]$//' |
        awk '{ key = $0; sub(/^ *[0-9,]+ +\( *[0-9.]+%\) +/, "", key); if (!seen[key]++) print }' |
        cut -c1-160 | head -60
      echo "callgrind data: $out/callgrind.out"
      exit 0
    fi
    run_step "$e"
  done
  echo "turn_profile.sh: no step $step in $scripts" >&2
  exit 2
fi
