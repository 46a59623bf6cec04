#!/usr/bin/env bash
# Builds the program, starts it on a virtual X display and saves its main window as
# docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh xvfb xauth imagemagick
scripts/build.sh
output=${1:-docs/screenshot.png}

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
cat >"$runtime/shoot" <<SHOOT
#!/usr/bin/env bash
set -euo pipefail
export XDG_RUNTIME_DIR="$runtime"
"$PWD/${BUILD_DIR:-build}/ui/quorvane" &
program=\$!
sleep 2
# Without a window manager the window has no frame and sits centred on the 800 x 600 screen.
import -window root -crop 617x453+91+73 +repage "$output"
kill \$program
SHOOT
chmod +x "$runtime/shoot"
xvfb-run -a -s "-screen 0 800x600x24" "$runtime/shoot"
echo "Saved $output"
