#!/usr/bin/env bash
# Runs the normal suite FLAKE_RUNS times (20 by default) on a loaded machine, with stress-ng on
# every core and other X servers holding the low display numbers, and prints how often each test
# failed; exits 1 if any did. FLAKE_LABELS limits it to tiers (e.g. 'window|desktop');
# FLAKE_PARALLEL runs that many suites at once (1 by default), each its own load on the others.
# Uses the default build in build/ (or BUILD_DIR), built first; the logs stay in build-logs/flake/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh stress-ng xvfb
scripts/build.sh >/dev/null
build_dir=${BUILD_DIR:-build}
runs=${FLAKE_RUNS:-20}
logs=build-logs/flake
rm -rf "$logs"
mkdir -p "$logs"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

others=()
finish() {
    [ ${#others[@]} -eq 0 ] || kill "${others[@]}" 2>/dev/null || true
}
trap finish EXIT
# A desktop with sessions of its own: servers holding :0 to :3 all through. A number that another
# server holds now (a test's takes the lowest free one and leaves no lock file) is taken as soon
# as it is free.
hold() {
    local server
    trap 'kill $server 2>/dev/null; exit' TERM
    while :; do
        Xvfb ":$1" -nolisten tcp >/dev/null 2>&1 &
        server=$!
        wait $server
        sleep 1
    done
}
for number in 0 1 2 3; do
    hold "$number" &
    others+=($!)
done
stress-ng --cpu "$(nproc)" --timeout 0 --quiet &
others+=($!)

# One run of the whole suite, with its report and a line of what it found.
suite() {
    local run=$1 begun
    begun=$(date +%s)
    ctest --test-dir "$build_dir" --output-on-failure ${FLAKE_LABELS:+-L "$FLAKE_LABELS"} \
        --output-junit "$PWD/$logs/run-$run.xml" >"$logs/run-$run.log" 2>&1 || true
    echo "run $run of $runs: $(grep -o '[0-9]* tests failed out of [0-9]*' "$logs/run-$run.log" ||
        echo 'no result'), $(($(date +%s) - begun)) s"
}
export build_dir logs runs FLAKE_LABELS
export -f suite
seq "$runs" | xargs -P "${FLAKE_PARALLEL:-1}" -I{} bash -c 'suite {}'

python3 - "$logs" "$runs" <<'PY'
import collections, glob, sys
import xml.etree.ElementTree as ET
logs, runs = sys.argv[1], int(sys.argv[2])
failures = collections.Counter()
skips = collections.Counter()
for report in glob.glob(logs + "/run-*.xml"):
    for case in ET.parse(report).getroot().iter("testcase"):
        status = case.get("status")
        if status in ("notrun", "disabled") or case.find("skipped") is not None:
            skips[case.get("name")] += 1
        elif status != "run":
            failures[case.get("name")] += 1
for name, count in sorted(failures.items()):
    print(f"{name}: failed {count} of {runs} runs")
for name, count in sorted(skips.items()):
    print(f"{name}: skipped {count} of {runs} runs")
print(f"flake check: {sum(failures.values())} failures in {runs} loaded runs")
sys.exit(1 if failures else 0)
PY
