#!/bin/sh
# Builds the wave-header fuzzer with clang and fuzzes WaveImage::Parse for a
# while, from the committed sounds and what earlier runs found.
#   run_fuzz.sh <build directory> <seconds>
# A crash, a read outside the image, a broken promise or an input that takes
# more than a few seconds fails the run; the input is left in the directory.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
build=$1
seconds=$2
slow_input_seconds=5

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

corpus="$build/corpus"
mkdir -p "$corpus"
cp "$project/assets/sounds/explosion.wav" "$project/tests/audio/sounds/truncated.wav" "$corpus/"
"$build/seawrangler-wave-fuzz" "$corpus" -dict="$here/wave.dict" -max_total_time="$seconds" \
    -timeout="$slow_input_seconds" -artifact_prefix="$build/" -print_final_stats=1
