#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the game need
# (with the argument "fuzz", those of the fuzz targets as well).
# Idempotent: it asks apt only for what is missing, and refreshes the package
# lists only when something is.
set -euo pipefail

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

# `deps.sh fuzz`: also clang's fuzzing runtime and its sanitizers, which only the
# fuzz targets need (the game, the tests and CI build with g++).
if [ "${1:-}" = "fuzz" ]; then
    packages+=(clang-19 libfuzzer-19-dev libclang-rt-19-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
