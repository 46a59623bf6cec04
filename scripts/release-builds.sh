#!/usr/bin/env bash
# Builds the program alone as other packagers do, so that a compiler's optimiser or another
# compiler cannot break their build unseen: GCC and clang, each with CMake's Release type
# (-O3), no warnings as errors. scripts/package.sh makes the third, with Debian's own flags.
# The builds go to build-release-gcc/ and build-release-clang/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang
for compiler in gcc clang; do
    case $compiler in
    gcc) cxx=g++ ;;
    clang) cxx=clang++ ;;
    esac
    dir=build-release-$compiler
    echo "== $compiler, Release"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$cxx" \
        -DBUILD_TESTING=OFF
    cmake --build "$dir" --target quorvane
done
