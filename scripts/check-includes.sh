#!/usr/bin/env bash
# Fails when a source of the engine, the game or the executable includes a
# header by a relative path: a module reaches another only through the include
# roots its build links give it ("engine/<module>/File.h", "<module>/File.h"),
# and a path with ".." would step round those links unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
if git ls-files -z --cached --others --exclude-standard 'src/*.h' 'src/*.cpp' 'apps/*.h' 'apps/*.cpp' |
    xargs -0 -r grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\.?/'; then
    echo "includes: a header above is reached by a relative path; include it through its module"
    exit 1
fi
echo "includes: every header reached through its module"
