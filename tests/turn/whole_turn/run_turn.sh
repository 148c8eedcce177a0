#!/usr/bin/env bash
# Plays whole turns headless on a new game and dumps what they leave as a tree
# of text files: the regression fixture of the turn, and the run behind its
# golden tree and the sanitizer run of the large game.
#
#   run_turn.sh VARDUN OUT [--size small|standard|large] [--turns N] [--scripts PREFIX] [--no-dump]
#
# OUT/game and OUT/alt hold the game; OUT/dump/turnN the files after turn N:
# text files as they are, the binary record files as their `vardun show`
# table (NAME.show). Each step of a turn is one events file of
# script/PREFIXturnN/ (PREFIX empty for the standard game, large_ for the
# large one), run in file-name order; a step that does not end in the
# main menu with status 0 ends the run with its last screen.
set -euo pipefail

vardun=$(realpath "$1")
out=$2
shift 2
size=standard
turns=2
dump=1
prefix=
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --turns) turns=$2; shift 2 ;;
    --scripts) prefix=$2; shift 2 ;;
    --no-dump) dump=0; shift ;;
    *) echo "run_turn.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
seed=18

rm -rf "$out"
mkdir -p "$out"
out=$(realpath "$out")
game=$out/game
alt=$out/alt
"$vardun" new-game "$game" --seed "$seed" --size "$size" >/dev/null

# Binary record files are shown as tables, everything else is kept as it is.
dump_tree() {
  local target=$1
  mkdir -p "$target/game" "$target/alt"
  local dir name
  for dir in game alt; do
    for f in "$out/$dir"/*; do
      [ -f "$f" ] || continue
      name=$(basename "$f")
      case ${name,,} in
        land.dat | index.dat | mine.dat | erob.log | heere.? | bau.? | reich.?)
          "$vardun" --game-dir "$out/$dir" show "$name" >"$target/$dir/$name.show" ;;
        *) cp "$f" "$target/$dir/$name" ;;
      esac
    done
  done
}

# The game master's inputs of the next turn: this fixture's players order
# every army to hold its field (route 0) and send no armament, building or
# teleport orders; each file keeps its heading line and names the turn.
new_orders() {
  local turn=$1 f realm
  for f in "$game"/zug.?; do
    realm=${f##*.}
    [ "$realm" = q ] && continue
    {
      head -n 1 "$f"
      printf 'Spielzug %d\r\n' "$turn"
      "$vardun" --game-dir "$game" show "heere.$realm" |
        awk 'NR > 3 && $2 != 987 && $2 != 999 && match($0, /"[^"]*"/) {
          kind = substr($0, RSTART + 1, RLENGTH - 2); gsub(/ +$/, "", kind)
          split(substr($0, RSTART + RLENGTH), rest, " ")
          printf "%s %s 0 %s %s %s - - -\r\n", $2, $4, $5, kind, rest[1] }'
    } >"$f.new"
    mv "$f.new" "$f"
  done
  for f in "$game"/ruest.? "$game"/tele1.dat "$game"/tele2.dat; do
    { head -n 1 "$f"; printf 'Spielzug %d\r\n' "$turn"; } >"$f.new"
    mv "$f.new" "$f"
  done
  { head -n 1 "$game/bau.org" | sed "s/[0-9][0-9]*/$turn/"; } >"$game/bau.dat"
}

for ((turn = 1; turn <= turns; turn++)); do
  script=$here/script/${prefix}turn$turn
  if [ ! -d "$script" ]; then echo "run_turn.sh: no scripts in $script" >&2; exit 2; fi
  if [ "$turn" -gt 1 ]; then
    # Between two turns the game master keeps the army files of the turn just
    # played as the archive copies the next turn's reports compare with.
    cp "$game"/heere.? "$alt"/
    new_orders "$turn"
  fi
  for events in "$script"/*.events; do
    step=$(basename "$events" .events)
    status=0
    "$vardun" --game-dir "$game" --events "$events" --seed "$seed" \
      --screen-out "$out/screen.txt" >"$out/step.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
      echo "turn $turn, step $step: exit status $status" >&2
      cat "$out/step.log" >&2
      tail -n 25 "$out/screen.txt" >&2
      exit 1
    fi
  done
  if [ "$dump" -eq 1 ]; then dump_tree "$out/dump/turn$turn"; fi
done
rm -f "$out/screen.txt" "$out/step.log"
