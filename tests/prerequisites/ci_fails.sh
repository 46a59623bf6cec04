#!/usr/bin/env bash
# The desktop tests as CTest reports them when nothing they need can be started (an empty PATH):
# failed when CI is set, skipped when it is not, never passed. Reads CTest's own JUnit report.
set -euo pipefail
ctest=$1 build=$2
shift 2
report=$(mktemp -d)
trap 'rm -rf "$report"' EXIT
pattern="^($(IFS='|'; echo "$*"))\$"
verdict=0
for ci in true ""; do
    CI=$ci PATH=/nonexistent "$ctest" --test-dir "$build" -R "$pattern" \
        --output-junit "$report/run.xml" >"$report/run.log" 2>&1 || true
    expected=$([ -n "$ci" ] && echo fail || echo notrun)
    /usr/bin/python3 - "$report/run.xml" "$expected" "CI=$ci" "$@" <<'PY' || verdict=1
import sys
import xml.etree.ElementTree as ET
report, expected, setting, names = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
seen = {case.get("name"): case.get("status") for case in ET.parse(report).getroot().iter("testcase")}
wrong = [f"{name}: {seen.get(name, 'not run at all')}" for name in names if seen.get(name) != expected]
for line in wrong:
    print(f"{setting}, no tools: expected {expected}, got {line}")
sys.exit(1 if wrong else 0)
PY
    [ "$verdict" -eq 0 ] || cat "$report/run.log"
done
exit "$verdict"
