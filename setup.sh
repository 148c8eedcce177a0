#!/usr/bin/env bash
# Set-up of vardun on a Debian 12 machine: installs the Debian packages that
# are missing, configures and builds, then either opens the program on the
# demo game ("play") or runs every test ("test", "asan" for the sanitizer build).
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
packages=(cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev zlib1g-dev
          libcli11-dev libtomlplusplus-dev libgmime-3.0-dev libgtest-dev libgmock-dev libbenchmark-dev
          tmux console-setup-linux xvfb)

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
  *)
    echo "usage: setup.sh [play|test|asan]" >&2
    exit 2
    ;;
esac
