#!/usr/bin/env bash
# Replaces the golden tree of the whole-turn test with what the turns leave
# now: run it on purpose after a change of the program's output, and review
# the diff of tests/turn/whole_turn/golden before committing it.
#
#   tests/turn/whole_turn/regenerate_golden.sh [VARDUN]   (default build/default/vardun)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vardun=${1:-$here/../../../build/default/vardun}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/run_turn.sh" "$vardun" "$work/run" --size standard --turns 2
rm -rf "$here/golden"
cp -r "$work/run/dump" "$here/golden"
echo "golden tree written: $(find "$here/golden" -type f | wc -l) files"
