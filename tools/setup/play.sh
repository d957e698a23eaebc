#!/usr/bin/env bash
# Builds the game and opens its window.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/build.sh
exec build/games/seawrangler
