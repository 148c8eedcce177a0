#!/usr/bin/env bash
# Plays whole turns headless on a new game and dumps what they leave as a tree
# of text files: the regression fixture of the turn, and the run behind its
# golden tree and the sanitizer run of the large game.
#
#   run_turn.sh VARDUN OUT [--size small|standard|large] [--turns N] [--scripts PREFIX]
#               [--kill SEED] [--no-dump] [--snapshots DIR COUNTING_VARDUN]
#
# OUT/game and OUT/alt hold the game; OUT/dump/turnN the files after turn N:
# text files as they are, the binary record files as their `vardun show`
# table (NAME.show). Each step of a turn is one events file of
# script/PREFIXturnN/ (PREFIX empty for the standard game, large_ for the
# large one), run in file-name order; a step that does not end in the
# main menu with status 0 ends the run with its last screen.
#
# --kill SEED: every step is first started and killed with SIGKILL after a
# random moment (0 to 0.2 s, from SEED); the next start restores the game as
# it was before the interrupted command. A step whose command finished
# before the kill (its entry is in `vardun history`) is done; any other step
# runs again from its start. The files must come out as without the kills.
#
# --snapshots DIR COUNTING_VARDUN (for fault_sweep.sh): the steps run through
# COUNTING_VARDUN (tests/drivers/fault_vardun.cpp, failing nothing); the game
# and archive before and after step i are copied to DIR/i/before and
# DIR/i/after, its file calls to DIR/i/io, and DIR/steps lists the steps
# ("turnN/STEP EVENTS-FILE").
set -euo pipefail

vardun=$(realpath "$1")
out=$2
shift 2
size=standard
turns=2
dump=1
prefix=
kill_seed=
snapshots=
counting=
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --turns) turns=$2; shift 2 ;;
    --scripts) prefix=$2; shift 2 ;;
    --kill) kill_seed=$2; shift 2 ;;
    --no-dump) dump=0; shift ;;
    --snapshots) snapshots=$(realpath "$2"); counting=$(realpath "$3"); shift 3 ;;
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

# The marches of turn 2 on the standard game (seed 18), as "realm army route
# actions targets"; every other army holds its field. The armies stand where
# turn 1 left them (golden/turn1):
# - H 205 (900 K, 5033) and J 202 (2410 K, 5333) both march to the desert
#   field 5232 and arrive in week 3; H 205 attacks realm J: the battle there
#   (J 202 wins by far: capture) and J takes the unowned field.
# - L 203 (1750 K, 6615; given a bonus of 300 in step 05) marches east along
#   row 65 and attacks on its last step J 203 (1870 K), which holds 6524, a
#   field of realm J with a building order of J (bau.dat below): the battle
#   in week 4 (L 203 wins and keeps men), the order for 6524 goes, and L takes
#   the field from J. Both marches are seen by the armies they pass.
# (The third battle of turn 2, on 9219 in week 4, comes from the route the
# monster step gives Q 904, which meets the warship N 501 there.)
turn2_marches=(
  "H 205 33 A J"
  "J 202 56 - -"
  "L 203 22122222 -------A J"
)

# The game master's inputs of the next turn: this fixture's players order
# every army to hold its field (route 0) unless it marches (above), and send
# no armament or teleport orders; each file keeps its heading line and names
# the turn. The building orders of turn 2: realm J works on its Burg at 6128
# and starts one on 6524, where the battle of week 4 is fought.
new_orders() {
  local turn=$1 f realm marches
  for f in "$game"/zug.?; do
    realm=${f##*.}
    [ "$realm" = q ] && continue
    marches=
    if [ "$turn" -eq 2 ]; then
      marches=$(printf '%s\n' "${turn2_marches[@]}" | awk -v r="$realm" '$1 == r { printf "%s:%s:%s:%s ", $2, $3, $4, $5 }')
    fi
    {
      head -n 1 "$f"
      printf 'Spielzug %d\r\n' "$turn"
      "$vardun" --game-dir "$game" show "heere.$realm" |
        awk -v marches="$marches" '
          BEGIN { n = split(marches, m, " ")
                  for (i = 1; i <= n; i++) { split(m[i], w, ":"); route[w[1]] = w[2]; act[w[1]] = w[3]; tgt[w[1]] = w[4] } }
          NR > 3 && $2 != 987 && $2 != 999 && match($0, /"[^"]*"/) {
          kind = substr($0, RSTART + 1, RLENGTH - 2); gsub(/ +$/, "", kind)
          split(substr($0, RSTART + RLENGTH), rest, " ")
          if ($2 in route) printf "%s %s %s %s %s %s %s - %s\r\n", $2, $4, route[$2], $5, kind, rest[1], act[$2], tgt[$2]
          else printf "%s %s 0 %s %s %s - - -\r\n", $2, $4, $5, kind, rest[1] }'
    } >"$f.new"
    mv "$f.new" "$f"
  done
  for f in "$game"/ruest.? "$game"/tele1.dat "$game"/tele2.dat; do
    { head -n 1 "$f"; printf 'Spielzug %d\r\n' "$turn"; } >"$f.new"
    mv "$f.new" "$f"
  done
  {
    head -n 1 "$game/bau.org" | sed "s/[0-9][0-9]*/$turn/"
    if [ "$turn" -eq 2 ]; then printf 'J\r\nW 6128 1\r\nW 6524 1 B Burg Grenzwacht\r\n'; fi
  } >"$game/bau.dat"
}

# The turn's checklist: it changes when a step's command runs to its end,
# also one that changes no file.
turn_checklist() {
  "$vardun" --game-dir "$game" history --turn 2>/dev/null || true
}

# Starts a step, kills it at a random moment, lets the next start recover;
# true when the step's command had finished before the kill (running it again
# would run the step twice).
killed_step_finished() {
  local before after pid
  before=$(turn_checklist)
  "$vardun" --game-dir "$game" --events "$1" --seed "$seed" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 200)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  : >"$out/empty.events"
  "$vardun" --game-dir "$game" --events "$out/empty.events" >/dev/null 2>&1
  after=$(turn_checklist)
  [ "$after" != "$before" ]
}

if [ -n "$kill_seed" ]; then RANDOM=$kill_seed; fi
step_index=0
if [ -n "$snapshots" ]; then mkdir -p "$snapshots" && : >"$snapshots/steps"; fi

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
    if [ -n "$kill_seed" ] && killed_step_finished "$events"; then continue; fi
    status=0
    if [ -n "$snapshots" ]; then
      snap=$snapshots/$step_index
      mkdir -p "$snap/before"
      cp -a "$game" "$alt" "$snap/before/"
      echo "turn$turn/$step $events" >>"$snapshots/steps"
      VARDUN_IO_REPORT=$snap/io "$counting" --game-dir "$game" --events "$events" --seed "$seed" \
        --screen-out "$out/screen.txt" >"$out/step.log" 2>&1 || status=$?
      mkdir -p "$snap/after"
      cp -a "$game" "$alt" "$snap/after/"
      step_index=$((step_index + 1))
    else
      "$vardun" --game-dir "$game" --events "$events" --seed "$seed" \
        --screen-out "$out/screen.txt" >"$out/step.log" 2>&1 || status=$?
    fi
    if [ "$status" -ne 0 ]; then
      echo "turn $turn, step $step: exit status $status" >&2
      cat "$out/step.log" >&2
      tail -n 25 "$out/screen.txt" >&2
      exit 1
    fi
  done
  if [ "$dump" -eq 1 ]; then dump_tree "$out/dump/turn$turn"; fi
done
rm -f "$out/screen.txt" "$out/step.log" "$out/empty.events"
