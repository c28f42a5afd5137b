#!/bin/sh
# Command lines that once ran and exited 0 having done nothing of what they
# asked: each must be refused before the game starts, with one line that says
# why, and a non-zero status.
#
# Usage: options_refused.sh NESTWILD WORK_FOLDER
set -u
nestwild=$1
work=$2
mkdir -p "$work"
failures=0

# refused EXPECTED_TEXT ARGUMENTS...
refused() {
    expected=$1
    shift
    "$nestwild" --headless --frames 1 --save "$work/refused.db" "$@" > "$work/refused.out" 2> "$work/refused.err"
    status=$?
    first=$(head -n 1 "$work/refused.err")
    if [ "$status" -eq 0 ]; then
        echo "FAILED: $* exited 0"
        failures=$((failures + 1))
    elif ! printf '%s\n' "$first" | grep -qF -- "$expected"; then
        echo "FAILED: $*: first line '$first', expected '$expected'"
        failures=$((failures + 1))
    fi
}

refused "--seconds needs a number of seconds from 0 to 35791392" --seconds 35791395
refused "--seconds needs a number of seconds from 0 to 35791392" --seconds 1e9
refused "--seconds needs a number of seconds from 0 to 35791392" --seconds inf
refused "--screenshot-at needs a time from 0 to 35791392" --screenshot-at "1e30:$work/late.png"
refused "--save needs a file path" --save ""
refused "--culture needs a known culture such as de-DE, not 'xx-INVALID'" --culture xx-INVALID
# A regular file where the picture's folder should be.
touch "$work/not-a-folder"
refused "--screenshot-at: cannot write a picture to '$work/not-a-folder/shot.png'" \
    --screenshot-at "0:$work/not-a-folder/shot.png"

# The nearest good values still run.
"$nestwild" --headless --frames 1 --save "$work/accepted.db" --culture de-DE --screenshot-at "0:$work/shots/first.png" \
    > /dev/null 2>&1 || { echo "FAILED: a good command line was refused"; failures=$((failures + 1)); }
test -s "$work/shots/first.png" || { echo "FAILED: the picture at 0 s was not written"; failures=$((failures + 1)); }

exit "$failures"
