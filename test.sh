#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
#   ./test.sh                 all tests
#   ./test.sh -R Engine       only tests whose name matches (passed to ctest)
#   PK_SANITIZE=address,undefined,float-cast-overflow ./test.sh   with sanitizers (separate build folder)
set -euo pipefail
cd "$(dirname "$0")"

./setup.sh

build_dir="build/test"
extra=()
if [ -n "${PK_SANITIZE:-}" ]; then
  build_dir="build/test-${PK_SANITIZE//,/-}"
  # The benchmarks run in no test; the plain build already compiles them.
  extra+=("-DPK_SANITIZE=${PK_SANITIZE}" -DPK_BUILD_BENCH=OFF)
fi

# Both passes of CI (this build and the sanitizer build) leave about 1.5 GB in
# the compiler cache, and a kept CI machine also holds the runs before: where
# nobody has sized the cache (ccache's own default of 5 GB stands), this run
# gives it room for a few runs of both. A size set anywhere, in a ccache
# configuration file or CCACHE_MAXSIZE, is left as it is; the cache is never
# needed for a correct build.
if command -v ccache >/dev/null 2>&1 && ccache -p 2>/dev/null | grep -q '^(default) max_size '; then
  export CCACHE_MAXSIZE=12G
fi

jobs=${PK_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPK_WERROR=ON "${extra[@]}" >/dev/null
cmake --build "$build_dir" --parallel "$jobs"
ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 "$@"
