#!/usr/bin/env bash
# Builds the game, without its tests, and opens its window.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/install-packages.sh play
bash tools/setup/build.sh build -DBUILD_TESTING=OFF
exec build/games/seawrangler
