#!/usr/bin/env bash
# Fails when a C++ file of the tree is out of the project's format
# (.clang-format); `make format` puts it right.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -r clang-format-19 --dry-run --Werror
echo "format: every file in format"
