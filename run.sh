#!/usr/bin/env bash
# Builds the game runner in release mode and plays the default session: a
# start of the whole game (with the game server embedded) to the title scene,
# logged as it happens, and the UI tree at the end. The first run on a data
# folder is a cold start, the next ones start from what it saved.
# Arguments after -- go to the runner: ./run.sh -- --frames 600 --realtime
#   ./run.sh -- --data-dir /tmp/fresh     a cold start on a new folder
set -euo pipefail
cd "$(dirname "$0")"

./setup.sh >&2

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPK_BUILD_TESTS=OFF -DPK_BUILD_BENCH=OFF -DPK_WERROR=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target game_runner >&2

if [ "${1:-}" = "--" ]; then shift; fi
exec ./build/release/app/game_runner --assets "$PWD/assets" --dump-ui "$@"
