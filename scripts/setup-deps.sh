#!/usr/bin/env bash
# Installs the Debian packages Cellburst needs to build, test and play, and only those missing.
# Safe to run again: when everything is present it installs nothing.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
    librsvg2-bin sox libsox-fmt-base
    fonts-dejavu-core fonts-wqy-microhei
    openjdk-17-jdk-headless
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup-deps: all ${#PACKAGES[@]} packages present"
    exit 0
fi

echo "setup-deps: installing ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "setup-deps: not root and sudo is missing; install these packages by hand: ${missing[*]}" >&2
        exit 1
    fi
    SUDO=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${SUDO[@]}" apt-get update -q; then
    echo "setup-deps: apt-get update failed" >&2
    exit 1
fi
for pkg in "${missing[@]}"; do
    if ! "${SUDO[@]}" apt-get install -y -q --no-install-recommends "$pkg"; then
        echo "setup-deps: could not install package '$pkg'" >&2
        exit 1
    fi
done
echo "setup-deps: done"
