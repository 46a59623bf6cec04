#!/usr/bin/env bash
# Sets up, builds and runs every benchmark on Qt's offscreen platform (no display needed),
# then prints one table of the figures and their goals. Arguments go to the benchmark
# program, for example --benchmark_filter=Redraw.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libbenchmark-dev
scripts/build.sh
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec "${BUILD_DIR:-build}/bench/quorvane_bench" "$@"
