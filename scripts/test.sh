#!/usr/bin/env bash
# Sets up, builds and runs every test, with no display needed; then builds and runs them all
# again with AddressSanitizer and UndefinedBehaviorSanitizer (the sanitize preset, in
# build-asan), fuzzes the drawing for FUZZ_SECONDS (60 by default) and runs a session under
# valgrind's memcheck. With --quick it stops after the normal tests.
set -euo pipefail
cd "$(dirname "$0")/.."
# The desktop entry, metainfo and install checks run Debian's own validators; the link tests
# need a virtual X server; the window-manager and command-line tests start openbox on it and
# read and drive it with x11-utils, xdotool and imagemagick's import; the desktop matrix starts
# mutter, KWin (with its Breeze decoration), xfwm4, i3, IceWM and fluxbox there, each on a
# session bus of its own; the Wayland tests start
# weston with Qt's Wayland plugin; the palette and font tests need qt6ct (its colour schemes,
# its platform theme) and a narrow face besides Liberation; the screen-reader test a session
# bus, the AT-SPI bus and its Python client; the vector chart's PDF and print-out are read back
# with poppler's tools; the fuzzer needs clang and its runtime.
scripts/setup.sh desktop-file-utils appstream appstream-compose xvfb xauth \
  openbox x11-utils xdotool imagemagick weston qt6-wayland qt6ct fonts-urw-base35 \
  mutter kwin-x11 kwin-style-breeze kwin-wayland xfwm4 i3-wm icewm fluxbox xclip \
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 poppler-utils \
  clang libclang-rt-dev valgrind
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
unset BUILD_DIR
scripts/build.sh
ctest --preset default
[ "${1:-}" = --quick ] && exit 0

PRESET=sanitize scripts/build.sh
ctest --preset sanitize

scripts/fuzz.sh
scripts/memcheck.sh
