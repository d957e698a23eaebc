// What seawrangler-sim prints about the shots its games took: a histogram a
// person can read at a glance, and the one summary line that scripts read.
#pragma once

#include <string>
#include <vector>

namespace seawrangler {

struct ShotSummary {
    long games = 0;
    int min = 0;
    int median = 0;  // nearest rank
    double mean = 0;
    int p90 = 0;  // nearest rank
    int max = 0;
};

// sortedShots: the shots of every game, at least one, in ascending order.
ShotSummary SummarizeShots(const std::vector<int>& sortedShots);

// "games=N min=A median=B mean=C p90=D max=E games_per_second=F"
std::string SummaryLine(const ShotSummary& summary, double gamesPerSecond);

// A header, then one row per bucket of shots from the lowest to the highest
// bucket that holds a game: the bucket, its games, their share and a bar
// scaled to the fullest bucket. Buckets hold 1, 2 or 5 shots, whichever
// keeps the rows to kMostHistogramRows; each line ends in a newline.
inline constexpr int kMostHistogramRows = 20;
std::string ShotHistogram(const std::vector<int>& sortedShots);

}  // namespace seawrangler
