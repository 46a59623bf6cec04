#!/usr/bin/env bash
# Configures and builds with a CMake preset (PRESET: default, sanitize or fuzz) into the
# preset's folder, or into BUILD_DIR when that is set. Further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-default}
if [ -n "${BUILD_DIR:-}" ]; then
  cmake --preset "$preset" -B "$BUILD_DIR" "$@" >/dev/null
  cmake --build "$BUILD_DIR"
else
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset"
fi
