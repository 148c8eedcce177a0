#!/usr/bin/env bash
# Set-up of vardun on a Debian 12 machine: installs the Debian packages that
# are missing, configures and builds, then either opens the program on the
# demo game ("play") or runs every test ("test", "asan" for the sanitizer build,
# "fuzz [SECONDS]" for a bounded run of every fuzz target).
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
packages=(cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev zlib1g-dev
          libcli11-dev libtomlplusplus-dev libgmime-3.0-dev libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev sqlite3 libssl-dev tmux console-setup-linux xvfb
          python3-aiosmtpd msmtp)

# The fuzz targets are built with clang and its libFuzzer.
if [ "$mode" = fuzz ]; then packages+=(clang libclang-rt-14-dev); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

jobs="$(nproc)"
build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}

case "$mode" in
  play)
    build default
    # The demo game: a standard world from a fixed seed, made once; its
    # archive of army files goes to alt/ beside it.
    if [ ! -e demo/land.dat ]; then
      ./build/default/vardun new-game demo --seed 2 --size standard --force
    fi
    exec ./build/default/vardun --game-dir demo
    ;;
  test)
    build default
    ctest --preset default --output-on-failure -j "$jobs"
    ;;
  asan)
    build asan
    ctest --preset asan --output-on-failure -j "$jobs"
    ;;
  fuzz)
    # Every target of fuzz/ for SECONDS (default 20) from a corpus of a small
    # generated game's files and the inputs kept in fuzz/regressions/.
    seconds="${2:-20}"
    build fuzz
    out=build/fuzz
    game="$out/seed-game"
    [ -e "$game/land.dat" ] ||
      "$out/vardun" new-game "$game" --seed 5 --size small --force >/dev/null
    mkdir -p "$out/corpus" "$out/artifacts"
    for t in fuzz/*.cpp; do mkdir -p "$out/corpus/$(basename "$t" .cpp)"; done
    cp "$game/zug.A" "$game/bau.dat" "$out/corpus/fuzz_text_orders/"
    i=0
    for f in ruest.A ruest.A zug.A bau.dat tele1.dat zauber.lst monster.q; do
      { printf "\\$(printf %03o "$i")"; cat "$game/$f" 2>/dev/null || true; } \
        > "$out/corpus/fuzz_turn_files/seed-$i"
      i=$((i + 1))
    done
    head -c 37 "$game/land.dat" > "$out/corpus/fuzz_records/seed-map"
    i=0
    for f in reich.A heere.A bau.A sichtung.A; do
      { printf "\\$(printf %03o "$i")"; cat "$game/$f" 2>/dev/null || true; } \
        > "$out/corpus/fuzz_player_map/seed-$i"
      i=$((i + 1))
    done
    printf 'key Enter\nclick 4 69\ntype 12\npress 1 1\nrelease\nscreen\n' \
      > "$out/corpus/fuzz_events/seed-script"
    for t in fuzz/*.cpp; do
      name="$(basename "$t" .cpp)"
      echo "== $name: $seconds s"
      status=0
      "$out/$name" -max_total_time="$seconds" -timeout=20 \
        -artifact_prefix="$out/artifacts/$name-" "$out/corpus/$name" "fuzz/regressions/$name" \
        > "$out/$name.log" 2>&1 || status=$?
      grep -E "DONE|SUMMARY|ERROR" "$out/$name.log" || true
      if [ "$status" -ne 0 ]; then
        tail -n 40 "$out/$name.log" >&2
        echo "$name found a fault; the input is in $out/artifacts/" >&2
        exit 1
      fi
    done
    ;;
  *)
    echo "usage: setup.sh [play|test|asan|fuzz [SECONDS]]" >&2
    exit 2
    ;;
esac
