#!/usr/bin/env bash
# Plays long random sessions on the main window: SOAK_SEEDS sessions (50 by default) of
# SOAK_ACTIONS actions each (20,000 by default), from a seed taken from the clock unless
# SOAK_FIRST_SEED names one. A failure prints its seed and a short reproduction. Builds with
# the default preset into build/; PRESET=sanitize soaks the sanitizer build in build-asan/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The binaries are run from build/ or build-asan/, so that is where they are built.
unset BUILD_DIR
scripts/build.sh "$@"
build_dir=build
[ "${PRESET:-default}" = sanitize ] && build_dir=build-asan
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
first=${SOAK_FIRST_SEED:-$(date +%s)}
echo "Soaking from seed $first"
QT_QPA_PLATFORM=offscreen QUORVANE_SESSION_FIRST_SEED=$first \
  QUORVANE_SESSION_SEEDS=${SOAK_SEEDS:-50} QUORVANE_SESSION_ACTIONS=${SOAK_ACTIONS:-20000} \
  exec "$build_dir/tests/tst_sessions" randomSessions
