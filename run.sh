#!/usr/bin/env bash
# Builds the game runner in release mode and plays the default session.
# Arguments after -- go to the runner: ./run.sh -- --frames 600 --realtime
set -euo pipefail
cd "$(dirname "$0")"

./setup.sh >&2

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPK_BUILD_TESTS=OFF -DPK_BUILD_BENCH=OFF -DPK_WERROR=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)" --target game_runner >&2

if [ "${1:-}" = "--" ]; then shift; fi
exec ./build/release/app/game_runner --assets "$PWD/assets" "$@"
