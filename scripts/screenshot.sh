#!/usr/bin/env bash
# Builds the program, starts it on a virtual X display and saves its main window as
# docs/screenshot.png, or as FILE, in English or in the language CODE:
#   scripts/screenshot.sh [FILE [CODE]]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb xauth imagemagick x11-utils
scripts/build.sh
output=${1:-docs/screenshot.png}
language=${2:-en}

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
cat >"$runtime/shoot" <<SHOOT
#!/usr/bin/env bash
set -euo pipefail
export XDG_RUNTIME_DIR="$runtime"
"$PWD/${BUILD_DIR:-build}/ui/quorvane" --language "$language" &
program=\$!
# Without a window manager the window has no frame; a longer language may make it wider, so
# it is taken by its own id, once it is there and has been painted.
window=
for _ in \$(seq 100); do
    window=\$(xwininfo -root -tree | awk '/"Quorvane": \("quorvane" "Quorvane"\)/ {print \$1; exit}')
    [ -n "\$window" ] && break
    sleep 0.1
done
sleep 1
import -window "\$window" "$output"
kill \$program
SHOOT
chmod +x "$runtime/shoot"
xvfb-run -a -s "-screen 0 800x600x24" "$runtime/shoot"
echo "Saved $output"
