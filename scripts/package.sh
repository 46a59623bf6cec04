#!/usr/bin/env bash
# Builds the Debian package as Debian builds its own (the program alone, with the compiler and
# linker flags dpkg-buildflags gives and no warnings as errors), checks it with lintian,
# installs it on a clean Debian 12 system (a minimal base with nothing else) as a user would,
# and starts the program from there on a virtual X display: the package alone must bring
# everything the program needs. Run as root, since the clean system is a chroot. The package is
# left in build-package/ (or the folder in BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh librsvg2-bin dpkg-dev file debootstrap xvfb x11-utils lintian help2man
build_dir=$(realpath -m "${BUILD_DIR:-build-package}")

# As debhelper's cmake build does: build type None, Debian's flags from the environment.
eval "$(dpkg-buildflags --export=sh)"
CXXFLAGS="$CXXFLAGS $CPPFLAGS" cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF
cmake --build "$build_dir"
(cd "$build_dir" && cpack >/dev/null)
deb=$(ls "$build_dir"/quorvane_*.deb)
# Errors and warnings both fail; lintian's info and pedantic tags are shown, not counted.
lintian --fail-on error,warning --info "$deb"
echo "package:        $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "depends:        $(dpkg-deb -f "$deb" Depends)"
echo "installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB"

# The base is made once and copied for each try, so that every try starts clean.
base=$build_dir/debian-minbase
if [ ! -d "$base" ]; then
    rm -rf "$base.partial"
    debootstrap --variant=minbase bookworm "$base.partial" >/dev/null
    mv "$base.partial" "$base"
fi

root=$build_dir/clean-root
program=
xvfb=
finish() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
}
trap finish EXIT

finish
rm -rf "$root"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
before=$(chroot "$root" dpkg-query -W | wc -l)
# apt in a chroot complains of a missing terminal and init system; the log keeps that quiet.
if ! (chroot "$root" apt-get update -q &&
    chroot "$root" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")") \
    >"$build_dir/apt.log" 2>&1; then
    cat "$build_dir/apt.log" >&2
    exit 1
fi
after=$(chroot "$root" dpkg-query -W | wc -l)
echo "clean root:     $before packages, $((after - before)) more with the package"

# The translations come with the package, each found from the installed program; the tests'
# made-up language does not, and its code is taken for English.
translations=$(chroot "$root" sh -c 'ls /usr/share/quorvane/translations' | tr '\n' ' ')
echo "translations:   $translations"
german=$(chroot "$root" env -i PATH=/usr/bin:/bin quorvane --language de --describe --systems esoteric)
case $german in
"Herrscher nach System Esoterisch: "*) ;;
*) echo "FAILED: --language de gave: $german" >&2; exit 1 ;;
esac
made_up=$(chroot "$root" env -i PATH=/usr/bin:/bin quorvane --language en_XA --describe)
case $made_up in
"Exoteric (Modern) Rulerships: "*) ;;
*) echo "FAILED: the installed program speaks the tests' made-up language: $made_up" >&2; exit 1 ;;
esac

# The chroot shares the network namespace, so the program reaches the X server through its
# abstract socket without any mount.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$build_dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$build_dir/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$build_dir/display")

mkdir -m 700 -p "$root/tmp/runtime"
started=$(date +%s%N)
chroot "$root" env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/runtime HOME=/root \
    PATH=/usr/bin:/bin quorvane 2>"$build_dir/program.err" &
program=$!
window=
for _ in $(seq 200); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Quorvane": \("quorvane" "Quorvane"\)/ {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.05
done
if [ -z "$window" ]; then
    echo "FAILED: no Quorvane window appeared within 10 s" >&2
    exit 1
fi
echo "window shown:   $(( ($(date +%s%N) - started) / 1000000 )) ms after launch"

size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
wm_class=$(xprop -id "$window" WM_CLASS | sed 's/.*= "\(.*\)", "\(.*\)"/\2/')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root"/usr/share/applications/*.desktop)
# The first two numbers of the icon property are its first picture's width and height.
icon=$(xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0 x $1' _NET_WM_ICON)
echo "window:         $size, class $wm_class, menu entry's StartupWMClass $startup_class"
failed=0
[ "$size" = 617x453 ] || { echo "FAILED: window is $size, not 617x453" >&2; failed=1; }
[ "$wm_class" = "$startup_class" ] || { echo "FAILED: window class differs" >&2; failed=1; }
case $icon in
*=*) echo "window icon:    ${icon#*= }, from the installed theme" ;;
*) echo "FAILED: the window has no icon" >&2; failed=1 ;;
esac
# The program speaks only when something it needs is missing, such as its font.
if [ -s "$build_dir/program.err" ]; then
    echo "FAILED: the program said:" >&2
    cat "$build_dir/program.err" >&2
    failed=1
fi
exit $failed
