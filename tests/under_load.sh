#!/usr/bin/env bash
# The terminal and kill tests, REPEAT runs in a row, while a second build of
# the project keeps JOBS compilers busy, as on a CI machine that builds in
# parallel: these tests start, stop and time real processes and must not
# depend on a quiet machine.
#
#   bash tests/under_load.sh [JOBS] [REPEAT]     defaults: nproc, 50
#
# Uses the tests of build/default (build them first); the load is a build of
# the checkout in a temporary directory, removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-$(nproc)}"
repeat="${2:-50}"
tests=build/default/vardun_tests
filter='Terminal*:Leftovers.*:ReplaceGame.*:KillRecovery.*:*Kill*-WholeTurn.*'
if [ ! -x "$tests" ]; then
  echo "There are no tests in build/default yet: bash setup.sh test builds them." >&2
  exit 2
fi

load_dir="$(mktemp -d "${TMPDIR:-/tmp}/vardun-load-XXXXXX")"
cmake -S . -B "$load_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The load in a process group of its own, so that it ends with this script.
setsid bash -c "while :; do cmake --build '$load_dir' -j $jobs >/dev/null 2>&1 || true
                 cmake --build '$load_dir' --target clean >/dev/null 2>&1 || true; done" &
load=$!
trap 'kill -- -"$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true; rm -rf "$load_dir"' EXIT
sleep 15  # the compilers are running

for ((i = 1; i <= repeat; i++)); do
  if ! out="$("$tests" --gtest_filter="$filter" 2>&1)"; then
    echo "$out" | grep -E "Failure|FAILED|error|\.cpp:[0-9]+" | head -n 40
    echo "run $i of $repeat failed (load: $jobs jobs, $(cut -d' ' -f1 /proc/loadavg))" >&2
    exit 1
  fi
  echo "run $i of $repeat passed ($(echo "$out" | grep -c '^\[       OK') tests, load $(cut -d' ' -f1 /proc/loadavg))"
done
echo "$repeat runs in a row passed under a build with $jobs jobs."
