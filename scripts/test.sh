#!/usr/bin/env bash
# Sets up, builds and runs every test, with no display needed.
set -euo pipefail
cd "$(dirname "$0")/.."
# The desktop entry, metainfo and install checks run Debian's own validators.
scripts/setup.sh desktop-file-utils appstream appstream-compose
scripts/build.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure
