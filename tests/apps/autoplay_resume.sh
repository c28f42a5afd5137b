#!/bin/sh
# Four autoplay runs on one save, as four launches of the game by one player.
# Each run starts with the elements the one before built and its coins; the
# third finishes the park (the five elements of the slice, and the first place of
# the pink paddock hatched from the starting egg), the fourth finds everything
# built and pays nothing.
#
# The slice holds 370 coins in all (10 to start with and 360 in the start money
# pile) and its six elements (the five of the slice and the meat recycler) cost
# 368 together, so a park built with every price paid exactly once leaves 2
# coins: a price paid twice would leave fewer, a pile collected twice more. No
# visitor buys food yet, so the recycler earns nothing.
#
# Usage: autoplay_resume.sh NESTWILD SAVE_FILE
set -u
nestwild=$1
save=$2
mkdir -p "$(dirname "$save")"
rm -f "$save" "$save-wal" "$save-shm"

play() {
    "$nestwild" --headless --autoplay --seed 7 --save "$save" --seconds "$1" | grep '^t='
}
fail() {
    echo "FAILED: $*"
    exit 1
}
# The built elements and the coins on a progress line ("t=10s coins=292 built=2/9").
built() {
    echo "$1" | tail -n 1 | sed -n 's/.* built=\([0-9]*\)\/.*/\1/p'
}
coins() {
    echo "$1" | tail -n 1 | sed -n 's/.* coins=\([0-9]*\) .*/\1/p'
}

# Runs are reproducible (fixed frame time, fixed seed): a run that did not find
# the save would print exactly what the first run printed.
first=$(play 10) || fail "the first run did not end well"
echo "first run:"; echo "$first"
[ "$(echo "$first" | wc -l)" -eq 1 ] || fail "one line per 10 s expected"

second=$(play 10) || fail "the second run did not end well"
echo "second run:"; echo "$second"
[ "$second" != "$first" ] || fail "the second run started afresh"
[ "$(built "$second")" -ge "$(built "$first")" ] || fail "the second run lost built elements"
[ "$(coins "$second")" -le "$(coins "$first")" ] || fail "the second run found coins it had not earned"

third=$(play 40) || fail "the third run did not end well"
echo "third run:"; echo "$third"
[ "$(echo "$third" | wc -l)" -eq 4 ] || fail "one line per 10 s expected"
[ "$(echo "$third" | tail -n 1)" = "t=40s coins=2 built=7/9" ] || fail "the park is not built with every price paid once"

fourth=$(play 20) || fail "the fourth run did not end well"
echo "fourth run:"; echo "$fourth"
[ "$fourth" = "t=10s coins=2 built=7/9
t=20s coins=2 built=7/9" ] || fail "a finished park changed"
