#!/usr/bin/env bash
# Measures the graphics map at rest: the program runs in a real terminal
# (tmux) with its window on a virtual X display (Xvfb); after a click on
# " Alles darstellen " nothing moves for SECONDS (default 10), and the script
# prints the program's threads, its wake-ups per second (voluntary context
# switches of all its threads) and its processor use. The target is the few
# wake-ups a second that blinking needs, and no thread busy polling.
#   bench/graphics_idle.sh [BINARY] [SECONDS]
set -euo pipefail
bin="$(realpath "${1:-./build/default/vardun}")"
seconds="${2:-10}"
work="$(mktemp -d)"
sock="vardun-gidle-$$"
xpid=""
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; [ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"' EXIT
"$bin" new-game "$work/game" --seed 3 --size small >/dev/null
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.05; done
display=":$(head -n 1 "$work/displayfd")"
LANG=C.UTF-8 tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 \
  "DISPLAY=$display LANG=C.UTF-8 TERM=xterm-256color '$bin' --game-dir '$work/game'"
sleep 1.5
# A click as a person makes it: press, a pause, release (SGR mouse report).
tmux -L "$sock" send-keys -t 0 -l $'\e[<0;4;4M'
sleep 0.15
tmux -L "$sock" send-keys -t 0 -l $'\e[<0;4;4m'
sleep 3
pid="$(pgrep -f -- "--game-dir $work/game" | head -n 1)"
switches() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
[ -n "${SHOW_THREADS:-}" ] && cat /proc/"$pid"/task/*/comm | sort | uniq -c >&2
threads="$(awk '/^Threads/ {print $2}' /proc/"$pid"/status)"
s0="$(switches)"; c0="$(cpu)"
sleep "$seconds"
s1="$(switches)"; c1="$(cpu)"
awk -v t="$threads" -v a="$s0" -v b="$s1" -v c="$c0" -v d="$c1" -v k="$(getconf CLK_TCK)" -v s="$seconds" \
  'BEGIN { printf "graphics map at rest: %d threads, %.1f wake-ups/s, %.2f%% of one core\n", t, (b-a)/s, 100*(d-c)/k/s }'
