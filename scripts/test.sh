#!/usr/bin/env bash
# Sets up, builds and runs every test, with no display needed; then builds and runs them all
# again with AddressSanitizer and UndefinedBehaviorSanitizer (in BUILD_DIR-asan), fuzzes the
# drawing for FUZZ_SECONDS (60 by default) and runs a session under valgrind's memcheck.
set -euo pipefail
cd "$(dirname "$0")/.."
# The desktop entry, metainfo and install checks run Debian's own validators; the link tests
# need a virtual X server; the screen-reader test a session bus, the AT-SPI bus, its Python
# client and xdotool's key presses; the fuzzer needs clang and its runtime.
scripts/setup.sh desktop-file-utils appstream appstream-compose xvfb xauth \
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 xdotool \
  clang libclang-rt-dev valgrind
scripts/build.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
build_dir=${BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure

BUILD_DIR=$build_dir-asan scripts/build.sh -DQUORVANE_SANITIZE=ON
ctest --test-dir "$build_dir-asan" --output-on-failure

BUILD_DIR=$build_dir scripts/fuzz.sh
BUILD_DIR=$build_dir scripts/memcheck.sh
