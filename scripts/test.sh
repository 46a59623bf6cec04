#!/usr/bin/env bash
# Sets up, builds and runs every test, with no display needed: the formatting check, the normal
# build and all its tests; then, side by side, the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan), the drawing fuzzer for FUZZ_SECONDS (60 by default)
# and valgrind's memcheck of a session, and the packagers' builds with the Debian package tried
# on a clean system. From the start, beside all of it, the Windows build (scripts/windows.sh,
# Qt for Windows included the first time), its unit tests under Wine, and once the Linux build
# is there, the Wine tests of the Windows program against it; and the web build
# (scripts/web.sh, Qt for WebAssembly included the first time), then once the Linux build is
# there, the browser tests of the site against it. Each part's output goes to build-logs/; a
# failed part's log is shown.
#   scripts/test.sh           everything (what CI runs)
#   scripts/test.sh --quick   the formatting check and the quick test preset: the unit and
#                             window tiers, as the quick workflow preset runs them
# A test that cannot start what it needs (a server, a window manager, a tool) fails when CI is
# set and is counted as skipped otherwise; the closing line counts passes, failures and skips.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=false
[ "${1:-}" = --quick ] && quick=true

# The desktop entry, metainfo and install checks run Debian's own validators; the link tests
# need a virtual X server; the window-manager and command-line tests start openbox on it and
# read and drive it with x11-utils, xdotool and imagemagick's import; the desktop matrix starts
# mutter, KWin (with its Breeze decoration), xfwm4, i3, IceWM and fluxbox there, each on a
# session bus of its own; the Wayland tests start weston with Qt's Wayland plugin, and mutter
# and KWin nested on a virtual X server (KWin's scripts are handed over its bus with glib's
# gdbus); the palette and font tests need qt6ct (its colour schemes, its platform theme), a narrow
# face besides Liberation and Noto Sans, which fontconfig ranks first among sans faces when it
# is installed, as on many desktops; the languages' test the faces of Chinese (fonts-noto-cjk)
# and Devanagari (fonts-noto-core); the screen-reader test a session
# bus, the AT-SPI bus and its Python client, and the Orca test Orca itself with speech-dispatcher
# and espeak-ng; the vector chart's PDF and print-out are read back with poppler's tools; the
# saved SVG is drawn by Chromium, librsvg and Inkscape; the fuzzer needs clang and its runtime;
# the package, lintian, help2man and debootstrap; the web build emscripten, brotli and
# fonttools (scripts/web.sh), its tests Chromium over the DevTools protocol from Python, with
# Pillow and NumPy to read its pictures.
scripts/setup.sh clang-format librsvg2-bin desktop-file-utils appstream appstream-compose \
  xvfb xauth openbox x11-utils x11-xserver-utils xdotool imagemagick weston qt6-wayland qt6ct \
  fonts-urw-base35 fonts-noto-core fonts-noto-cjk \
  mutter kwin-x11 kwin-style-breeze kwin-wayland xfwm4 i3-wm icewm fluxbox xclip \
  dbus libglib2.0-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0 poppler-utils \
  orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng \
  clang libclang-rt-dev valgrind chromium inkscape dpkg-dev file debootstrap lintian help2man \
  emscripten brotli fonttools python3-websocket python3-pil python3-numpy
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
unset BUILD_DIR

logs=build-logs
rm -rf "$logs"
mkdir -p "$logs"
started=$(date +%s)

# Runs one part with its output in its log; records its time and whether it passed.
part() {
    local name=$1
    shift
    local begun
    begun=$(date +%s)
    if "$@" >"$logs/$name.log" 2>&1; then
        echo "$name passed $(($(date +%s) - begun))" >>"$logs/parts"
    else
        echo "$name FAILED $(($(date +%s) - begun))" >>"$logs/parts"
        return 1
    fi
}

# CTest with a JUnit report, from which the closing line counts: tests REPORT PRESET [ARGS].
tests() {
    local report=$1 preset=$2
    shift 2
    ctest --preset "$preset" --output-junit "$PWD/$logs/junit-$report.xml" "$@"
}

# The Windows part needs no Linux build: it starts first, as it takes the longest. Its builds
# run niced: the desktop tests beside them wait for servers and windows with timeouts.
if ! $quick; then
    (part windows-build nice -n 10 scripts/windows.sh &&
        part windows-units ctest --test-dir build-windows --output-on-failure \
            --output-junit "$PWD/$logs/junit-windows-units.xml") &
    windows=$!
    # The web build is niced as well; its tests need the Linux build for their pictures.
    part web-build nice -n 10 scripts/web.sh &
    web=$!
fi

part format scripts/format.sh || true
part build scripts/build.sh || true
if grep -q '^build passed' "$logs/parts"; then
    if $quick; then
        part tests tests default quick || true
    else
        part tests tests default default -LE 'wine|web' || true
    fi
fi

if ! $quick && grep -q '^build passed' "$logs/parts"; then
    # Independent parts side by side: the sanitizer build and its tests; the fuzzer, then
    # memcheck; the packagers' builds and the package.
    (part sanitize-build env PRESET=sanitize scripts/build.sh &&
        part sanitize-tests tests sanitize sanitize -LE 'wine|web') &
    (part fuzz scripts/fuzz.sh || true
        part memcheck scripts/memcheck.sh) &
    (part release-builds scripts/release-builds.sh || true
        part package scripts/package.sh) &
    if wait "$web"; then
        part web tests web default -L web &
    fi
    if wait "$windows"; then
        part wine tests wine default -L wine || true
    fi
    wait
elif ! $quick; then
    wait "$windows" || true
    wait "$web" || true
fi

# What each part took, its failures' logs, and one closing line over every test run.
echo
failed=0
while read -r name status seconds; do
    printf '%-16s %-7s %4d s\n' "$name" "$status" "$seconds"
    [ "$status" = passed ] || failed=1
done <"$logs/parts"
for log in "$logs"/*.log; do
    name=$(basename "$log" .log)
    if grep -q "^$name FAILED" "$logs/parts"; then
        echo
        echo "==== $name (last 150 lines of $log)"
        tail -n 150 "$log"
    fi
done
grep -h '^fuzz_drawing:\|^memcheck ' "$logs"/fuzz.log "$logs"/memcheck.log 2>/dev/null || true
echo "whole run: $(($(date +%s) - started)) s"
python3 - "$logs" <<'EOF'
import glob, sys
import xml.etree.ElementTree as ET
passed = failed = skipped = 0
for report in glob.glob(sys.argv[1] + "/junit-*.xml"):
    for case in ET.parse(report).getroot().iter("testcase"):
        status = case.get("status")
        if status == "run":
            passed += 1
        elif status in ("notrun", "disabled") or case.find("skipped") is not None:
            skipped += 1
        else:
            failed += 1
print(f"{passed} passed, {failed} failed, {skipped} skipped")
EOF
exit $failed
