#!/usr/bin/env bash
# Sets up, builds and runs every benchmark on Qt's offscreen platform (no display needed),
# then prints one table of the figures and their goals. Arguments go to the benchmark
# program, for example --benchmark_filter=Redraw.
#   scripts/bench.sh --web [RUNS]   the web build instead (scripts/web.sh, Qt for WebAssembly
#                                   the first time): its download and first painted chart in
#                                   headless Chromium against its floor, RUNS cold loads each
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --web ]; then
    shift
    scripts/web.sh
    scripts/setup.sh chromium python3-websocket python3-pil python3-numpy
    scripts/build.sh
    exec /usr/bin/python3 bench/web/bench_web.py build-web/site build-web/floor-site \
        "${BUILD_DIR:-build}/ui/quorvane" "$@"
fi
scripts/setup.sh libbenchmark-dev
scripts/build.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec "${BUILD_DIR:-build}/bench/quorvane_bench" "$@"
