#!/usr/bin/env bash
# Builds the game runner in release mode and plays the default session: a
# start of the whole game (with the game server embedded) to the title scene,
# a mission played from there by the runner's scripted player and the way
# back to the title scene, logged as it happens, and the UI tree at the end.
# The first run on a data folder is a cold start, the next ones start from
# what it saved.
# Arguments after -- go to the runner: ./run.sh -- --frames 600 --realtime
#   ./run.sh -- --data-dir /tmp/fresh     a cold start on a new folder
#   ./run.sh -- --mission Level_9001      that level as the mission (lost)
set -euo pipefail
cd "$(dirname "$0")"

./setup.sh >&2

# The build talks to its log file, so what the terminal shows is the game's
# own log; one line says where the build is, and a failed build shows the end
# of its log.
mkdir -p build
build_log="build/run-build.log"
printf 'Building the game runner (Release; the build log is %s)...' "$build_log" >&2
if ! { cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPK_BUILD_TESTS=OFF -DPK_BUILD_BENCH=OFF \
         -DPK_WERROR=OFF &&
       cmake --build build/release --parallel "$(nproc)" --target game_runner; } >"$build_log" 2>&1; then
  printf ' failed:\n' >&2
  tail -n 40 "$build_log" >&2
  exit 1
fi
printf ' done\n' >&2

if [ "${1:-}" = "--" ]; then shift; fi
exec ./build/release/app/game_runner --assets "$PWD/assets" --dump-ui "$@"
