#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target cellburst
exec build/default/cellburst "$@"
