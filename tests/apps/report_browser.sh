#!/bin/sh
# The report page in a real browser, opened from disk with no network: every
# chart has a canvas with something drawn on it and the page logged no error.
# Leaves a screenshot of the page, report.png, in the work folder. Skipped (77)
# where chromium is not installed (scripts/deps.sh --browser installs it).
#
# Usage: report_browser.sh NESTWILD CHECK_PAGE WORK_FOLDER
set -u
nestwild=$1
check_page=$2
work=$3
command -v chromium > /dev/null || { echo "chromium is not installed: skipped"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAILED: $*"
    exit 1
}

# Patched and unpatched runs, so both variants are drawn side by side.
cat > "$work/patch.json" << 'PATCH'
[{"op": "replace", "path": "/scenes/GameScene.json/objects/14/children/0/children/0/components/0/_cost", "value": 130}]
PATCH
"$nestwild" --report "$work/report" --runs 4 --seconds 60 --seed 1 --patch "$work/patch.json" > "$work/report.log" 2>&1 ||
    { cat "$work/report.log"; fail "the report did not end well"; }
cp "$check_page" "$work/report/check.html"

browser() {
    profile=$(mktemp -d)
    sandbox=""
    # The browser refuses to run as root with its sandbox on.
    [ "$(id -u)" -eq 0 ] && sandbox="--no-sandbox"
    chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$profile" $sandbox \
        --enable-logging=stderr --v=0 "$@"
    status=$?
    rm -rf "$profile"
    return $status
}

# The check page reads the report page in its frame, which pages from disk may
# do only with file access between them allowed.
browser --allow-file-access-from-files --virtual-time-budget=10000 --dump-dom "file://$work/report/check.html" \
    > "$work/check.dom" 2> "$work/check.log" || { cat "$work/check.log"; fail "the browser did not end well"; }
result=$(sed -n 's|.*<pre id="result">\([^<]*\)</pre>.*|\1|p' "$work/check.dom")
echo "check page: $result"
case "$result" in
    PASS*) ;;
    *) fail "$result" ;;
esac
if grep -E "Uncaught|CONSOLE.*(Error|error)" "$work/check.log"; then
    fail "the console shows an error"
fi

browser --window-size=1200,2700 --hide-scrollbars --virtual-time-budget=5000 --screenshot="$work/report.png" \
    "file://$work/report/index.html" > /dev/null 2> "$work/screenshot.log" ||
    { cat "$work/screenshot.log"; fail "no screenshot"; }
[ -s "$work/report.png" ] || fail "the screenshot is empty"
echo "screenshot: $work/report.png"
