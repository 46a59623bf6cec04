#!/usr/bin/env bash
# Builds the drawing fuzzer with clang (the fuzz preset, into build-fuzz) and runs it
# for FUZZ_SECONDS seconds (60 by default) on a corpus kept in that folder; prints how many
# inputs it ran. A finding fails the run and leaves its input in that folder. Further arguments
# go to libFuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang libclang-rt-dev
build_dir=build-fuzz
BUILD_DIR= PRESET=fuzz scripts/build.sh

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp
mkdir -p "$build_dir/corpus"
log="$build_dir/fuzz.log"
if ! "$build_dir/fuzz/fuzz_drawing" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=256 \
  -artifact_prefix="$build_dir/" "$@" "$build_dir/corpus" >"$log" 2>&1; then
  tail -n 80 "$log"
  echo "fuzz_drawing: found a fault; its input is in $build_dir/ (crash-*, leak-* or timeout-*)"
  exit 1
fi
runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 inputs in \2 s/p' "$log")
echo "fuzz_drawing: ${runs:?no run count in $log}, no finding"
