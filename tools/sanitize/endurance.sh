#!/usr/bin/env bash
# Plays a million games of the computer in the sanitized build and fails
# unless every one ended within a hundred shots, one at each square.
#   tools/sanitize/endurance.sh [seed]
set -euo pipefail
cd "$(dirname "$0")/../.."

games=1000000
most_shots=100
seed=${1:-1}

# The simulation tool alone needs none of the tests.
bash tools/setup/install-packages.sh play
bash tools/setup/build.sh build-sanitized -DSEAWRANGLER_SANITIZE=ON -DBUILD_TESTING=OFF
summary=$(build-sanitized/tools/sim/seawrangler-sim --games "$games" --seed "$seed")
echo "$summary"

pattern='^games=([0-9]+) .* max=([0-9]+) '
[[ $summary =~ $pattern ]] || { echo "unreadable summary" >&2; exit 1; }
played=${BASH_REMATCH[1]}
longest=${BASH_REMATCH[2]}
[ "$played" -eq "$games" ] || { echo "played $played games, not $games" >&2; exit 1; }
[ "$longest" -le "$most_shots" ] || { echo "a game took $longest shots, more than $most_shots" >&2; exit 1; }
echo "every game ended within $most_shots shots"
