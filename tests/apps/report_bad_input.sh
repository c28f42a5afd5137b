#!/bin/sh
# Bad input to the economy report: one clear line on the error output, a
# non-zero exit, and no report file left behind. A missing chart library is
# not bad input: one line says so and the CSV files are still written.
#
# Usage: report_bad_input.sh NESTWILD WORK_FOLDER
set -u
nestwild=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

echo "not a folder" > "$work/a-file"
echo "{ not json" > "$work/not-json.json"
echo '[{"op": "replace", "path": "/templates/NoSuchTemplate.json/_cost", "value": 1}]' > "$work/missing-path.json"

# what | expected in the line | options after --report
refused() {
    what=$1
    expected=$2
    shift 2
    "$nestwild" --runs 1 --seconds 1 --report "$@" > "$work/out.log" 2> "$work/err.log"
    status=$?
    [ "$status" -ne 0 ] || fail "$what: exit status 0"
    [ "$(wc -l < "$work/err.log")" -eq 1 ] || { cat "$work/err.log"; fail "$what: not one error line"; }
    grep -qF -- "$expected" "$work/err.log" || fail "$what: '$(cat "$work/err.log")' does not say '$expected'"
    [ ! -e "$1/runs.csv" ] && [ ! -e "$1/index.html" ] || fail "$what: report files were left"
}
refused "no runs" "--runs needs at least 1 run, not 0" "$work/runs0" --runs 0
refused "no jobs" "--jobs needs at least 1 run at a time, not 0" "$work/jobs0" --jobs 0
refused "a file for a folder" "a-file is a file, not a folder" "$work/a-file"
refused "a folder that cannot be made" "a-file/below: the folder cannot be made" "$work/a-file/below"
# Write permission means nothing to root, but nothing may be written into /proc.
if [ "$(id -u)" -eq 0 ]; then
    refused "a folder that is not writable" "/proc: the folder is not writable" /proc
else
    mkdir -p "$work/read-only"
    chmod a-w "$work/read-only"
    refused "a folder that is not writable" "read-only: the folder is not writable" "$work/read-only"
    chmod u+w "$work/read-only"
fi
refused "a patch that is not JSON" "not-json.json: not JSON" "$work/bad-patch" --patch "$work/not-json.json"
refused "a patch path that does not exist" \
    "missing-path.json: operation 1 (replace /templates/NoSuchTemplate.json/_cost): path does not exist" \
    "$work/missing-path" --patch "$work/missing-path.json"
# Runs that fail are named with their first error line, and leave nothing.
refused "runs that fail" "the base run with seed 1 failed (exit status 1): Cannot load scene 'BootScene'" \
    "$work/failing" --assets "$(dirname "$0")/broken-assets"
refused "a patch file that does not exist" "no-patch.json: cannot be read" "$work/no-patch" --patch "$work/no-patch.json"

# The report's and the recording's options alone would do nothing: refused.
for options in "--runs 4" "--patch $work/missing-path.json" "--timeline $work/t.json" "--until-complete"; do
    "$nestwild" --headless --frames 1 $options > /dev/null 2> "$work/err.log" && fail "$options alone was accepted"
    grep -q "need --report\|need --autoplay" "$work/err.log" || fail "$options alone: '$(head -n 1 "$work/err.log")'"
done

# An earlier page would now describe other runs: it goes.
mkdir -p "$work/no-charts"
echo "old" > "$work/no-charts/index.html"
"$nestwild" --report "$work/no-charts" --runs 1 --seconds 5 --charts "$work/nowhere" > /dev/null 2> "$work/err.log" ||
    fail "without the chart library: non-zero exit"
[ "$(wc -l < "$work/err.log")" -eq 1 ] && grep -q "chart library is not installed" "$work/err.log" ||
    fail "without the chart library: '$(cat "$work/err.log")'"
[ -s "$work/no-charts/runs.csv" ] && [ -s "$work/no-charts/timeline.csv" ] || fail "without the chart library: no CSV"
[ ! -e "$work/no-charts/index.html" ] || fail "without the chart library: a page was left"

[ "$failures" -eq 0 ] && echo "report bad input: ok"
exit "$failures"
