#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent and silent on a warm
# machine: apt is only touched when something is actually missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  # The linker (a tenth of the default one's link time).
  lld
  # Checks that every test file keeps its names apart (tools/test_file_namespaces.py)
  # and reports a build's times (tools/build_report.py).
  python3
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev
  libsqlcipher-dev libsqlite3-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  # Writes the runner's top-down battle pictures (app/snapshots/PngFile.cpp).
  libpng-dev
  # The managed runtime and its JSON serializer, to regenerate the answers
  # kit/dotnet and kit/json are held to (tools/dotnet-reference).
  mono-mcs mono-runtime libnewtonsoft-json5.0-cil
  # Runs the game-server engine's published JavaScript client against our
  # game server (backends/gameserver/conformance); its npm comes with it.
  nodejs
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
