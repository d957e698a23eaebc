#!/usr/bin/env bash
# Configures and builds incrementally into build/, or into the directory
# given first, with the CMake options that follow it. It configures every
# time, which is cheap, so that an option given later is not dropped. It
# installs nothing: play.sh and test.sh install what each needs first.
#   build.sh [<directory> [<cmake option>...]]
set -euo pipefail
cd "$(dirname "$0")/../.."
directory=${1:-build}
shift $(($# > 0 ? 1 : 0))
cmake -S . -B "$directory" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$directory" -j"$(nproc)"
