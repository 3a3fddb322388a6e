#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the same under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
jobs=$(nproc)

# The default pass also tests the JNI side of the ad SDK bridge against a real Java machine.
cmake --preset default -DCELLBURST_JNI=ON
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
