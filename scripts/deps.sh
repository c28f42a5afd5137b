#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the game need, and
# the chart library the economy report draws with (npm, into a git-ignored
# folder). Idempotent: it asks apt only for what is missing, and refreshes the
# package lists only when something is.
#
# Usage: deps.sh [--browser] [--fuzz]
#   --browser  also the headless browser that the report page's test opens it in
#              (only that test needs it; the game and the other tests do not)
#   --fuzz     also clang's fuzzing runtime and its sanitizers, which only the
#              fuzz targets need (the game, the tests and CI build with g++)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
browser=0
fuzz=0
for argument in "$@"; do
    case "$argument" in
        --browser) browser=1 ;;
        --fuzz) fuzz=1 ;;
        *) echo "deps: unknown option $argument" >&2; exit 2 ;;
    esac
done

packages=(
    g++ cmake ninja-build pkg-config make
    libglm-dev
    libbullet-dev
    librecast-dev
    libsqlite3-dev
    nlohmann-json3-dev
    libicu-dev
    libspdlog-dev libfmt-dev
    libsdl2-dev
    libepoxy-dev
    libimgui-dev
    libstb-dev
    fonts-dejavu-core
    libgl1-mesa-dri libglx-mesa0 libegl-mesa0
    xvfb xauth
    libgtest-dev libgmock-dev googletest
    libbenchmark-dev
    clang-format-19 clang-tidy-19
    mold
    python3
    sqlite3 jq  # the kill test reads the store and the scene
)
# A node installation of its own may bring npm already, and Debian's npm
# package would conflict with it.
if ! command -v npm > /dev/null; then
    packages+=(npm)
fi
if [ "$browser" -eq 1 ]; then
    packages+=(chromium)
fi

if [ "$fuzz" -eq 1 ]; then
    packages+=(clang-19 libfuzzer-19-dev libclang-rt-19-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "deps: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The report page's charts. Pinned, never committed (third_party/node_modules is
# ignored); the report copies its two files next to the page.
uplot_version=1.6.32
uplot_package="$root/third_party/node_modules/uplot/package.json"
if ! grep -q "\"version\": \"$uplot_version\"" "$uplot_package" 2>/dev/null; then
    echo "deps: installing uplot@$uplot_version"
    npm install --prefix "$root/third_party" --no-save --no-package-lock --no-audit --no-fund --loglevel=error \
        "uplot@$uplot_version"
fi
