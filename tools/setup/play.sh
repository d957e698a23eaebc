#!/usr/bin/env bash
# Builds the game and starts it. Until the window exists, this plays the
# computer's side in the simulation tool.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/build.sh
exec build/tools/sim/seawrangler-sim --games 10000 --seed "$(date +%s)"
