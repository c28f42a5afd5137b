#!/usr/bin/env bash
# The kill test: a seeded headless autoplay, killed with SIGKILL at a random
# frame while coins move, must leave a store that opens clean and still adds up.
#
#   scripts/kill_test.sh [-n TRIALS] [-b NESTWILD] [-s SEED]
#
# Each trial plays the park from a fresh store and kills the game at a frame
# drawn from FIRST_FRAME..LAST_FRAME, right after the first commit from that
# frame on, so that the kill falls between two saves, where a purchase written
# in two commits loses its coins. It then
# checks the file (PRAGMA quick_check), starts the game again on it, and checks
# what the relaunch left:
#   - coins held + every paid sum = every coin ever collected (the fresh
#     balance, plus the start pile once it is marked collected; the park has no
#     other income yet, so anything else spent or earned shows as a mismatch);
#   - no machine paid past its price;
#   - every fully paid machine built, and the machine it opens opened.
# Trials are reproducible: the same SEED draws the same frames, and a frame is
# the same moment of play in every run.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
trials=100
binary="${NESTWILD:-$here/build/debug/apps/nestwild/nestwild}"
seed="${KILL_TEST_SEED:-1}"
scene="$here/assets/scenes/GameScene.json"
# Measured on the seeded autoplay (--seed 7): the start pile is taken near frame
# 150 and the last element bought with coins, the meat recycler, is paid for near
# frame 1460. Kills in the idle time after that prove nothing.
first_frame="${FIRST_FRAME:-100}"
last_frame="${LAST_FRAME:-1500}"
play_seed=7
fresh_coins=10

while getopts "n:b:s:" option; do
    case "$option" in
    n) trials="$OPTARG" ;;
    b) binary="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    *) echo "usage: $0 [-n TRIALS] [-b NESTWILD] [-s SEED]" >&2; exit 2 ;;
    esac
done

for tool in sqlite3 jq; do
    command -v "$tool" > /dev/null || { echo "kill test: $tool is not installed (scripts/deps.sh)" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "kill test: no game binary at $binary" >&2; exit 2; }

# What the scene says the money is worth: the pile (its value, carried by its
# last item, plus the authored value of the others), each machine's price by
# its object name, and which machine opens which once built.
pile_value="$(jq 'first(.. | objects | select(.type? == "StartMoney")) as $pile
    | ($pile._moneyItems | map(ltrimstr("#") | sub("/Item$"; ""))) as $ids
    | [.. | objects | select(.id? as $id | $id != null and any($ids[:-1][]; . == $id))
       | .components[]? | select(.type == "MoneyProperty") | .Cost] | add + $pile._cost' "$scene")"
machine_names="$(jq -r '[.. | objects | select(.id? and .name? and any(.components[]?; .type == "Machine"))
    | {(.id): .name}] | add' "$scene")"
prices="$(jq -r --argjson names "$machine_names" '.. | objects | select(.type? == "MachineActivator")
    | "\($names[._machine | ltrimstr("#") | sub("/Machine$"; "")]) \(._cost)"' "$scene")"
chain="$(jq -r --argjson names "$machine_names" '.. | objects
    | select(.type? == "ByPreviousMachineActivator" and ._triggerAction == "CREATE" and ._resultAction == "OPEN")
    | "\($names[._previousMachine | ltrimstr("#") | sub("/Machine$"; "")]) \($names[._activatedMachine | ltrimstr("#") | sub("/Machine$"; "")])"' "$scene")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

stored() { # key default
    local value
    value="$(sqlite3 "$store" "SELECT value FROM preferences WHERE key = '$1'" 2> /dev/null)"
    echo "${value:-$2}"
}

# Prints one line per broken rule; nothing when the store adds up.
check_store() {
    local coins paid=0 collected expected name price sum
    coins="$(stored CoinsCount "$fresh_coins")"
    while read -r name price; do
        sum="$(stored "${name}CostCurrentSum" 0)"
        paid=$((paid + sum))
        if [ "$sum" -gt "$price" ]; then
            echo "$name paid $sum of a price of $price"
        fi
        if [ "$sum" -eq "$price" ] && [ "$(stored "Machine_${name}IsCreated" 0)" != 1 ]; then
            echo "$name is paid in full but not built"
        fi
    done <<< "$prices"
    while read -r name next; do
        if [ "$(stored "Machine_${name}IsCreated" 0)" = 1 ] && [ "$(stored "Machine_${next}IsOpen" 0)" != 1 ]; then
            echo "$name is built but $next is not open"
        fi
    done <<< "$chain"
    collected="$(stored IsStartMoneyCollected 0)"
    expected=$((fresh_coins + (collected != 0 ? pile_value : 0)))
    if [ $((coins + paid)) -ne "$expected" ]; then
        echo "coins $coins + paid $paid = $((coins + paid)), but $expected were collected"
    fi
}

RANDOM="$seed"
failed=0
span=$((last_frame - first_frame + 1))
for trial in $(seq 1 "$trials"); do
    frame=$((first_frame + (RANDOM * 32768 + RANDOM) % span))
    store="$work/trial-$trial.db"
    status=0
    # In a subshell that waits itself, so the shell's own "Killed" notice stays out of the report.
    (
        "$binary" --headless --autoplay --seed "$play_seed" --save "$store" --frames $((last_frame + 60)) \
            --kill-at-frame "$frame" > "$work/play.log" 2>&1
        played=$?
        exit $played
    ) 2> /dev/null || status=$?
    problems=()
    if [ "$status" -ne 137 ]; then
        problems+=("the game was not killed (exit status $status)")
    fi
    check="$(sqlite3 "$store" "PRAGMA quick_check" 2>&1 || true)"
    if [ "$check" != ok ]; then
        problems+=("quick_check: $check")
    fi
    status=0
    "$binary" --headless --seed "$play_seed" --save "$store" --frames 2 > "$work/restart.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        problems+=("the relaunch exited with $status: $(tail -n 1 "$work/restart.log")")
    fi
    while IFS= read -r line; do
        [ -n "$line" ] && problems+=("$line")
    done <<< "$(check_store)"
    if [ ${#problems[@]} -eq 0 ]; then
        echo "trial $trial: kill at frame $frame: ok (coins $(stored CoinsCount "$fresh_coins"))"
    else
        failed=$((failed + 1))
        for problem in "${problems[@]}"; do
            echo "trial $trial: kill at frame $frame: $problem"
        done
    fi
    rm -f "$store" "$store-wal" "$store-shm"
done

echo "kill-test: $((trials - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
