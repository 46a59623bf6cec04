#!/usr/bin/env bash
# Configures and builds with a CMake preset (PRESET: default, sanitize or fuzz) into the
# preset's folder, or into BUILD_DIR when that is set; only TARGET when that is set. Further
# arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-default}
if [ -n "${BUILD_DIR:-}" ]; then
  cmake --preset "$preset" -B "$BUILD_DIR" "$@"
  cmake --build "$BUILD_DIR" ${TARGET:+--target "$TARGET"}
else
  cmake --preset "$preset" "$@"
  cmake --build --preset "$preset" ${TARGET:+--target "$TARGET"}
fi
