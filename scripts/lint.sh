#!/usr/bin/env bash
# clang-tidy over the engine, the game and the executable with the checks of
# .clang-tidy, on the compile commands of the lint build (no precompiled
# headers, which clang cannot read from g++).
#
#   scripts/lint.sh                 every source
#   scripts/lint.sh --changed BASE  the sources changed since BASE (a header
#                                   counts through the source of the same name)
#
# Fails on any finding of an enabled check.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
cmake --preset lint > /dev/null

if [ "${1:-}" = "--changed" ]; then
    base=${2:-HEAD~1}
    if ! git rev-parse --verify --quiet "$base" > /dev/null; then
        echo "lint: no commit $base to compare with; linting every source"
        files=$(git ls-files 'src/*.cpp' 'apps/*.cpp')
    else
        files=$(git diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h' 'apps/*.cpp' 'apps/*.h' |
            sed 's/\.h$/.cpp/' | sort -u | while read -r file; do [ -f "$file" ] && echo "$file"; done || true)
    fi
else
    files=$(git ls-files 'src/*.cpp' 'apps/*.cpp')
fi

if [ -z "$files" ]; then
    echo "lint: no source changed"
    exit 0
fi
count=$(echo "$files" | wc -l)
echo "lint: $count sources on $jobs cores"
# The g++ build's own warnings are checked there; here only the checks count.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
echo "$files" | xargs -r -P "$jobs" -n 1 clang-tidy-19 -p build/lint --quiet --warnings-as-errors='*' \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-deprecated-declarations > "$output" 2>&1 || status=$?
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Use -system-headers' "$output" || true
if [ "$status" -ne 0 ]; then
    echo "lint: findings above"
    exit 1
fi
echo "lint: clean"
