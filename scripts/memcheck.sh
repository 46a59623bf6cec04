#!/usr/bin/env bash
# Runs the program's start-up with a scripted session (every item, button and window), then a
# seeded random session of MEMCHECK_ACTIONS actions (500 by default), under valgrind's memcheck
# on Qt's offscreen platform. Any memory error (an invalid read or write, among others) or a
# definitely lost block fails the run. Builds into build/ (or BUILD_DIR); valgrind's reports go
# to memcheck-*.log there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh valgrind
scripts/build.sh
build_dir=${BUILD_DIR:-build}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export QT_QPA_PLATFORM=offscreen

memcheck() {
  local name=$1
  shift
  local log="$build_dir/memcheck-$name.log"
  if ! valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --num-callers=40 --error-exitcode=99 \
    --log-file="$log" "$@" >"$log.out" 2>&1; then
    cat "$log" "$log.out"
    echo "memcheck $name: failed"
    return 1
  fi
  echo "memcheck $name: $(grep -o 'ERROR SUMMARY: .*' "$log"); $(grep -o 'definitely lost: .*' "$log")"
}

memcheck scripted_session "$build_dir/tests/scripted_session"
QUORVANE_SESSION_SEEDS=1 QUORVANE_SESSION_ACTIONS=${MEMCHECK_ACTIONS:-500} \
  memcheck random_session "$build_dir/tests/tst_sessions" randomSessions
