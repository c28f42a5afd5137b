#!/bin/sh
# The economy report on the slice: four runs of 60 s. Its CSV files must say
# what the autoplay itself says when it plays the same seeds, the same command
# must write the same bytes again, and a patch must run beside the authored data.
#
# Usage: report_end_to_end.sh NESTWILD WORK_FOLDER
set -u
nestwild=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
    echo "FAILED: $*"
    exit 1
}

"$nestwild" --report "$work/first" --runs 4 --jobs 4 --seconds 60 --seed 1 > "$work/first.log" 2>&1 ||
    { cat "$work/first.log"; fail "the report did not end well"; }
cat "$work/first.log"
# Into a file, the progress is a line every tenth of the way, and the last one has every run done.
[ "$(grep -c '^report: [0-9]*/4 runs, ' "$work/first.log")" -le 11 ] || fail "more than a progress line a tenth"
grep '^report: [0-9]*/4 runs, ' "$work/first.log" | tail -n 1 | grep -q '^report: 4/4 runs, ' ||
    fail "the last progress line does not have every run done"
for file in runs.csv timeline.csv index.html; do
    [ -s "$work/first/$file" ] || fail "no $file"
done
[ "$(head -n 1 "$work/first/runs.csv")" = "variant,seed,milestone,seconds,coins,built" ] || fail "runs.csv header"
[ "$(head -n 1 "$work/first/timeline.csv")" = "variant,seed,second,coins,earned,spent,built,items,visitors,idle" ] ||
    fail "timeline.csv header"

for seed in 1 2 3 4; do
    "$nestwild" --headless --autoplay --until-complete --seconds 60 --seed "$seed" --save "$work/alone-$seed.db" \
        > "$work/alone-$seed.log" 2>&1 || fail "autoplay seed $seed"
    # "milestone Paddock t=17.57s coins=22 built=5/8" is "base,1,Paddock,17.57,22,5".
    sed -n "s|^milestone \(.*\) t=\([0-9.]*\)s coins=\([0-9]*\) built=\([0-9]*\)/[0-9]*\$|base,$seed,\1,\2,\3,\4|p" \
        "$work/alone-$seed.log" > "$work/expected-$seed.csv"
    grep "^base,$seed," "$work/first/runs.csv" > "$work/actual-$seed.csv"
    # The start money first and the whole park last, each milestone once.
    [ "$(head -n 1 "$work/expected-$seed.csv" | cut -d, -f3)" = "start-money" ] || fail "seed $seed: start money first"
    [ -z "$(cut -d, -f3 "$work/expected-$seed.csv" | sort | uniq -d)" ] || fail "seed $seed: a milestone twice"
    elements=$(tail -n 1 "$work/expected-$seed.csv" | cut -d, -f6)
    tail -n 1 "$work/expected-$seed.csv" | grep -q ",park complete," || fail "seed $seed: park complete last"
    diff "$work/expected-$seed.csv" "$work/actual-$seed.csv" || fail "runs.csv disagrees with the autoplay of seed $seed"
    grep -q "^base,$seed,park complete," "$work/first/runs.csv" || fail "seed $seed did not complete the slice in 60 s"
    # The timeline at each progress line ("t=10s coins=292 built=2/8") holds the same coins and built count.
    sed -n "s|^t=\([0-9]*\)s coins=\([0-9]*\) built=\([0-9]*\)/[0-9]*\$|base,$seed,\1,\2,\3|p" "$work/alone-$seed.log" \
        > "$work/progress-$seed.csv"
    [ -s "$work/progress-$seed.csv" ] || fail "the autoplay of seed $seed printed no progress line"
    cut -d, -f1-4,7 "$work/first/timeline.csv" | grep -xFf "$work/progress-$seed.csv" > "$work/sampled-$seed.csv"
    diff "$work/progress-$seed.csv" "$work/sampled-$seed.csv" || fail "timeline.csv disagrees with the progress of seed $seed"
    # A run ends at park complete: its last sample closes the second the milestone
    # fell in, and holds the whole park.
    complete=$(grep "^base,$seed,park complete," "$work/first/runs.csv" | cut -d, -f4)
    closing=$(awk -v t="$complete" 'BEGIN { s = int(t); print (s < t) ? s + 1 : s }')
    last=$(grep "^base,$seed," "$work/first/timeline.csv" | tail -n 1)
    [ "$(echo "$last" | cut -d, -f3)" -eq "$closing" ] ||
        fail "seed $seed sampled to '$last' after completing at $complete"
    [ "$(echo "$last" | cut -d, -f7)" -eq "$elements" ] || fail "seed $seed: the last sample '$last' is not the whole park"
done

"$nestwild" --report "$work/second" --runs 4 --jobs 2 --seconds 60 --seed 1 > /dev/null 2>&1 || fail "second report"
cmp "$work/first/runs.csv" "$work/second/runs.csv" || fail "runs.csv differs between two equal reports"
cmp "$work/first/timeline.csv" "$work/second/timeline.csv" || fail "timeline.csv differs between two equal reports"

# The entrance at 130 coins instead of 30: built later, with 100 coins less left.
cat > "$work/patch.json" << 'PATCH'
[
    {"op": "test", "path": "/scenes/GameScene.json/objects/14/name", "value": "Entrance"},
    {"op": "replace", "path": "/scenes/GameScene.json/objects/14/children/0/children/0/components/0/_cost", "value": 130}
]
PATCH
"$nestwild" --report "$work/patched" --runs 2 --seconds 60 --seed 1 --patch "$work/patch.json" > /dev/null 2>&1 ||
    fail "patched report"
base=$(grep "^base,1,Entrance," "$work/patched/runs.csv" | cut -d, -f5)
patched=$(grep "^patched,1,Entrance," "$work/patched/runs.csv" | cut -d, -f5)
[ -n "$base" ] && [ -n "$patched" ] || fail "both variants must build the entrance"
[ "$patched" -eq $((base - 100)) ] || fail "the patched entrance left $patched coins, the authored one $base"
grep "^base,1," "$work/patched/runs.csv" | diff - "$work/actual-1.csv" > /dev/null ||
    fail "the unpatched runs beside a patch differ from a report without one"
echo "report end to end: ok"
