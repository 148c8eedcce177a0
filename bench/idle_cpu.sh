#!/usr/bin/env bash
# Measures how much processor time the program uses while it waits in the
# main menu of a real terminal (tmux): CPU seconds over wall seconds for an
# idle period (default 10 s). The target is well under 5% of one core.
#   bench/idle_cpu.sh [BINARY] [SECONDS]
set -euo pipefail
bin="${1:-./build/default/vardun}"
seconds="${2:-10}"
bin="$(realpath "$bin")"
game="$(mktemp -d)"
sock="vardun-idle-$$"
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$game"' EXIT
printf ' 1\r\n' > "$game/spielzug.dat"
LANG=C.UTF-8 tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 \
  "LANG=C.UTF-8 TERM=xterm-256color '$bin' --game-dir '$game'"
sleep 1
pid="$(pgrep -f -- "--game-dir $game" | head -n 1)"
tick="$(getconf CLK_TCK)"
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before="$(cpu)"
sleep "$seconds"
after="$(cpu)"
awk -v b="$before" -v a="$after" -v t="$tick" -v s="$seconds" \
  'BEGIN { printf "idle in the main menu: %.3f CPU s in %d s = %.2f%% of one core\n", (a-b)/t, s, 100*(a-b)/t/s }'
