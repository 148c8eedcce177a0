#!/usr/bin/env bash
# Renders the pictures of docs/TURN.md from the program's own headless
# screens: the main menu of the demo game, and the first battle prompt of the
# scripted large turn of tests/turn/whole_turn (steps 1 to 9, then the move up
# to its first factor question).
#
#   docs/images/render.sh [BUILD_DIR]    (default build/default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../../build/default}")
script=$here/../../tests/turn/whole_turn/script/large_turn1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/vardun" new-game "$work/demo/game" --seed 2 >/dev/null
printf 'screen\n' >"$work/menu.events"
"$build/vardun" --game-dir "$work/demo/game" --events "$work/menu.events" \
  --screen-out "$work/menu.scr" --colours-out "$work/menu.col"
"$build/vardun_screen_png" "$work/menu.scr" "$work/menu.col" 1 "$here/menu.png"

"$build/vardun" new-game "$work/large/game" --seed 18 --size large >/dev/null
for events in "$script"/0*.events; do
  "$build/vardun" --game-dir "$work/large/game" --events "$events" --seed 18 >/dev/null
done
# The move's events up to the first factor answer, then a snapshot.
awk '/^type / { exit } { print }' "$script/10_bewegen.events" >"$work/battle.events"
echo screen >>"$work/battle.events"
"$build/vardun" --game-dir "$work/large/game" --events "$work/battle.events" --seed 18 \
  --screen-out "$work/battle.scr" --colours-out "$work/battle.col" >/dev/null || true
"$build/vardun_screen_png" "$work/battle.scr" "$work/battle.col" 1 "$here/battle.png"
echo "written: $here/menu.png $here/battle.png"
