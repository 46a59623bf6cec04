#!/usr/bin/env bash
# Sets up, builds and runs the program: only what it needs, not the tests or benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
TARGET=quorvane scripts/build.sh
exec "${BUILD_DIR:-build}/ui/quorvane"
