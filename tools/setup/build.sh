#!/usr/bin/env bash
# Configures once and builds incrementally into build/, or into the directory
# given first, configured with the CMake options that follow it.
#   build.sh [<directory> [<cmake option>...]]
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/install-packages.sh
directory=${1:-build}
shift $(($# > 0 ? 1 : 0))
[ -f "$directory/CMakeCache.txt" ] || cmake -S . -B "$directory" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$directory" -j"$(nproc)"
