#!/usr/bin/env bash
# Set-up of vardun on a Debian 12 machine: installs the Debian packages that
# are missing, configures and builds, then either opens the program on the
# demo game ("play", which builds the program alone) or runs every test
# ("test", "asan" for the sanitizer build, "fuzz [SECONDS]" for a bounded run
# of every fuzz target). "link" puts a link to the built program into the
# user's own bin folder, so that `vardun` runs from anywhere.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
program="${VARDUN_BIN:-$PWD/build/default/vardun}"

# The user's own bin folder for the link: ~/.local/bin or ~/bin, the first
# that is on PATH, else ~/.local/bin (which Debian's profile puts on PATH once
# it exists).
user_bin() {
  for d in "$HOME/.local/bin" "$HOME/bin"; do
    case ":$PATH:" in *":$d:"*) echo "$d"; return ;; esac
  done
  echo "$HOME/.local/bin"
}

# Links `vardun` in the user's bin folder to the built program, saying so;
# a file of that name that is not such a link is left alone.
link_program() {
  if [ ! -x "$program" ]; then
    echo "There is no built program at $program yet: run bash setup.sh play first." >&2
    exit 1
  fi
  local dir link
  dir="$(user_bin)"
  link="$dir/vardun"
  if [ -e "$link" ] || [ -L "$link" ]; then
    if [ -L "$link" ] && [ "$(readlink "$link")" = "$program" ]; then
      echo "$link already links to $program."
      return
    fi
    if [ ! -L "$link" ]; then
      echo "$link exists and is no link; it stays as it is." >&2
      exit 1
    fi
  fi
  echo "Linking $link -> $program"
  mkdir -p "$dir"
  ln -sfn "$program" "$link"
  case ":$PATH:" in
    *":$dir:"*) ;;
    *) echo "$dir is not on PATH yet: log in again, or add it to PATH in ~/.profile." ;;
  esac
}

if [ "$mode" = link ]; then
  link_program
  exit 0
fi
packages=(cmake ninja-build g++ pkg-config libncurses-dev libsdl2-dev libpng-dev zlib1g-dev
          libcli11-dev libtomlplusplus-dev libgmime-3.0-dev libgtest-dev libgmock-dev libbenchmark-dev
          libsqlite3-dev sqlite3 nettle-dev tmux console-setup-linux xvfb xdotool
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
# build PRESET [TARGET...]: configures and builds the targets (default: all).
build() {
  local preset="$1"
  shift
  cmake --preset "$preset" >/dev/null
  if [ "$#" -gt 0 ]; then
    cmake --build --preset "$preset" -j "$jobs" --target "$@"
  else
    cmake --build --preset "$preset" -j "$jobs"
  fi
}

case "$mode" in
  play)
    # Only the program: the tests are built by "test".
    build default vardun vardun-post
    # The demo game: a standard world from a fixed seed, made once; its
    # archive of army files goes to alt/ beside it.
    if [ ! -e demo/land.dat ]; then
      ./build/default/vardun new-game demo --seed 2 --size standard --force
    fi
    status=0
    ./build/default/vardun --game-dir demo || status=$?
    # Where the program is, for the commands of the guides (`vardun ...`),
    # said once the program has given the terminal back.
    if [ "$(readlink -f "$(command -v vardun)" 2>/dev/null)" != "$program" ]; then
      echo "The program is $program; the guides call it vardun."
      echo "bash setup.sh link puts a link to it into $(user_bin), so that vardun runs anywhere."
    fi
    exit "$status"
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
    { printf 'From: A <a@example.org>\r\nSubject: Reich A\r\nMIME-Version: 1.0\r\n'
      printf 'Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\n'
      printf 'Content-Type: text/plain; charset=iso-8859-1; format=flowed\r\n'
      printf 'Content-Transfer-Encoding: quoted-printable\r\n\r\nSpielzug 1\r\nZUG\r\n'
      sed -n '3,6p' "$game/zug.A"
      printf 'R=DCST\r\n> 1 2\r\n-- \r\n--b\r\nContent-Type: text/plain; name=zug.txt\r\n'
      printf 'Content-Disposition: attachment\r\nContent-Transfer-Encoding: base64\r\n\r\n'
      printf 'QkFVClcgMDQxMCAyClRFTEUxCjYwMSA1MzE0Cg==\r\n--b--\r\n'
    } > "$out/corpus/fuzz_order_mail/seed-mail"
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
    echo "usage: setup.sh [play|test|asan|fuzz [SECONDS]|link]" >&2
    exit 2
    ;;
esac
