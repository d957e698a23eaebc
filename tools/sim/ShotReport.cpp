// The summary line and the histogram of shots per game.
#include "ShotReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace seawrangler {
namespace {

// Turns a sorted, non-empty list of shot counts into figures and text. The summary reads its
// minimum, maximum and ranks straight from positions in the list. The histogram picks a bucket
// width from the lowest and highest counts, tallies the games per bucket and prints the rows with
// bars. An unsorted list would give wrong figures and tally indexes outside the buckets.
constexpr int kBucketWidths[] = {1, 2, 5};
constexpr int kLongestBar = 50;
constexpr char kBarMark = '#';

// The value at rank ceil(fraction * n) of the sorted shots.
int NearestRank(const std::vector<int>& sorted, double fraction) {
    const auto n = static_cast<double>(sorted.size());
    // Five shots and fraction 0.5 give ceil(2.5) = 3, the element at index 2. The lower bound of 1
    // keeps rank - 1 from wrapping below zero.
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(fraction * n)));
    return sorted[rank - 1];
}

// Buckets start at multiples of their width, so that their bounds are round.
int BucketStart(int shots, int width) { return shots - shots % width; }

// Takes the narrowest width that fits. Shots from 17 to 60 need 44 rows at width 1, 23 at width 2
// and 10 at width 5, so 5 is chosen.
int BucketWidth(int lowest, int highest) {
    for (const int width : kBucketWidths) {
        const int rows = (BucketStart(highest, width) - BucketStart(lowest, width)) / width + 1;
        if (rows <= kMostHistogramRows) return width;
    }
    // A spread too wide for any of the widths gets the widest one, and more rows.
    return kBucketWidths[std::size(kBucketWidths) - 1];
}

std::string BucketLabel(int start, int width) {
    if (width == 1) return std::to_string(start);
    return std::to_string(start) + "-" + std::to_string(start + width - 1);
}

// Every bucket that holds a game shows at least one mark.
int BarLength(long games, long fullest) {
    if (games == 0) return 0;
    // Adding half of fullest rounds to the nearest mark. With fullest 200, 7 games give 450 / 200
    // = 2 marks; 1 game gives 0, which is raised to 1.
    const long length = (games * kLongestBar + fullest / 2) / fullest;
    return static_cast<int>(std::max(1L, length));
}

}  // namespace

ShotSummary SummarizeShots(const std::vector<int>& sortedShots) {
    ShotSummary summary;
    summary.games = static_cast<long>(sortedShots.size());
    summary.min = sortedShots.front();
    summary.median = NearestRank(sortedShots, 0.5);
    // The 0.0 makes the sum a double; a plain 0 would add up in int.
    summary.mean = std::accumulate(sortedShots.begin(), sortedShots.end(), 0.0) / static_cast<double>(summary.games);
    summary.p90 = NearestRank(sortedShots, 0.9);
    summary.max = sortedShots.back();
    return summary;
}

std::string SummaryLine(const ShotSummary& summary, double gamesPerSecond) {
    char line[200];
    std::snprintf(line, sizeof line, "games=%ld min=%d median=%d mean=%.3f p90=%d max=%d games_per_second=%.0f",
                  summary.games, summary.min, summary.median, summary.mean, summary.p90, summary.max, gamesPerSecond);
    return line;
}

std::string ShotHistogram(const std::vector<int>& sortedShots) {
    const int width = BucketWidth(sortedShots.front(), sortedShots.back());
    const int first = BucketStart(sortedShots.front(), width);
    const int rows = (BucketStart(sortedShots.back(), width) - first) / width + 1;
    std::vector<long> games(static_cast<std::size_t>(rows), 0);
    // With width 5 and first 15, a game of 23 shots falls in bucket (20 - 15) / 5 = 1.
    for (const int shots : sortedShots) ++games[static_cast<std::size_t>((BucketStart(shots, width) - first) / width)];
    // At least 1, as the list is not empty, so BarLength can divide by it.
    const long fullest = *std::max_element(games.begin(), games.end());
    const auto total = static_cast<double>(sortedShots.size());

    char row[100];
    std::snprintf(row, sizeof row, "%7s %10s %7s\n", "shots", "games", "%");
    std::string text = row;
    // Empty buckets between the ends keep their row, without a bar.
    for (int i = 0; i < rows; ++i) {
        const long count = games[static_cast<std::size_t>(i)];
        std::snprintf(row, sizeof row, "%7s %10ld %6.1f%%", BucketLabel(first + i * width, width).c_str(), count,
                      100.0 * static_cast<double>(count) / total);
        text += row;
        if (const int bar = BarLength(count, fullest); bar > 0) {
            text += "  ";
            text.append(static_cast<std::size_t>(bar), kBarMark);
        }
        text += '\n';
    }
    return text;
}

}  // namespace seawrangler
