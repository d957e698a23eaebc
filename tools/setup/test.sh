#!/usr/bin/env bash
# Builds everything and runs every test, then the same tests again with every
# program under the address and undefined-behaviour sanitizers, then fuzzes
# the wave header reader for half a minute.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/setup/install-packages.sh test
# build/ is play.sh's too, which leaves the tests out.
# The sanitized build runs the rules' tests under the sanitizers as well, so
# this one need not build its own sanitized copy of them.
bash tools/setup/build.sh build -DBUILD_TESTING=ON -DSEAWRANGLER_SANITIZED_RULE_TESTS=OFF
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash tools/setup/build.sh build-sanitized -DBUILD_TESTING=ON -DSEAWRANGLER_SANITIZE=ON \
    -DSEAWRANGLER_BENCHMARKS=OFF
ctest --test-dir build-sanitized --output-on-failure -j"$(nproc)"
sh tests/fuzz/run_fuzz.sh build-fuzz 30
