// The simulation tool's options and what it prints about the shots: its
// output is read by people and by scripts, so its form is a contract.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ShotReport.h"
#include "SimOptions.h"

namespace seawrangler {
namespace {

// Command-line words go through ParseSimOptions, and lists of shot counts, one per game, through
// SummarizeShots or ShotHistogram. SummaryLine and ShotHistogram are compared with exact text, so
// a changed space or digit fails here. The lists of shots are all given in ascending order, so
// nothing here tells how an unsorted one is treated.
std::optional<SimOptions> Parse(std::vector<std::string_view> arguments) { return ParseSimOptions(arguments); }

TEST(SimOptions, ReadGamesSeedAndTheHistogramFlagInAnyOrder) {
    const auto plain = Parse({"--games", "200", "--seed", "7"});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->games, 200);
    EXPECT_EQ(plain->seed, 7u);
    EXPECT_FALSE(plain->histogram);

    const auto withHistogram = Parse({"--histogram", "--seed", "18446744073709551615", "--games", "1"});
    ASSERT_TRUE(withHistogram);
    EXPECT_EQ(withHistogram->games, 1);
    // The largest 64-bit unsigned number, which a parse through a signed type would refuse or
    // change.
    EXPECT_EQ(withHistogram->seed, 18446744073709551615u);
    EXPECT_TRUE(withHistogram->histogram);

    const auto flagLast = Parse({"--games", "3", "--seed", "0", "--histogram"});
    ASSERT_TRUE(flagLast);
    EXPECT_TRUE(flagLast->histogram);
}

TEST(SimOptions, RefuseWhatTheyCannotRead) {
    // Both --games and --seed are required, and games must be at least 1, though a seed of 0 is
    // accepted above. A number has to be read to its end, so "10x" fails instead of counting as
    // 10.
    const std::vector<std::vector<std::string_view>> refused = {
        {},
        {"--games", "10"},
        {"--seed", "1"},
        {"--games", "0", "--seed", "1"},
        {"--games", "-5", "--seed", "1"},
        {"--games", "ten", "--seed", "1"},
        {"--games", "10x", "--seed", "1"},
        {"--games", "10", "--seed", "-1"},
        {"--games", "10", "--seed"},
        {"--games", "10", "--seed", "1", "--colour", "red"},
        {"--games", "10", "--seed", "1", "extra"},
        {"--histogram"},
        // The flag takes no value: "yes" is then read as an option.
        {"--games", "10", "--seed", "1", "--histogram", "yes"},
    };
    for (const auto& arguments : refused) {
        std::string shown;
        for (const std::string_view a : arguments) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        EXPECT_FALSE(Parse(arguments));
    }
}

TEST(ShotSummary, UsesNearestRanks) {
    // A nearest rank is always one of the values: the median of ten is the fifth, 60, not 65
    // halfway to the sixth. The sum is 634, hence the mean of 63.4.
    const std::vector<int> shots = {20, 30, 40, 50, 60, 70, 80, 90, 95, 99};
    const ShotSummary s = SummarizeShots(shots);
    EXPECT_EQ(s.games, 10);
    EXPECT_EQ(s.min, 20);
    EXPECT_EQ(s.median, 60);  // rank 5
    EXPECT_DOUBLE_EQ(s.mean, 63.4);
    EXPECT_EQ(s.p90, 95);  // rank 9
    EXPECT_EQ(s.max, 99);
}

TEST(ShotSummary, PrintsTheAgreedLine) {
    // Filled in by hand, so this checks the form alone: the mean is cut to three decimals, 46.0644
    // to 46.064, and the rate to a whole number.
    const ShotSummary s{200000, 20, 46, 46.0644, 57, 76};
    EXPECT_EQ(SummaryLine(s, 187654.4), "games=200000 min=20 median=46 mean=46.064 p90=57 max=76 games_per_second=187654");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each line's end and adds no empty line after the last, so the closing newline
    // needs its own check.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ShotHistogram, ShowsEachBucketWithCountShareAndBar) {
    // 40: one game, 41: none, 42: two, 43: four.
    const std::vector<int> shots = {40, 42, 42, 43, 43, 43, 43};
    // Bars are scaled to the fullest bucket, which gets 50 marks: 2 of 4 games give 25, and 1 of 4
    // gives 12.5, drawn as 13. An empty bucket keeps its row, which ends after the share.
    EXPECT_EQ(Lines(ShotHistogram(shots)), (std::vector<std::string>{
                                               "  shots      games       %",
                                               "     40          1   14.3%  #############",
                                               "     41          0    0.0%",
                                               "     42          2   28.6%  #########################",
                                               "     43          4   57.1%  " + std::string(50, '#'),
                                           }));
    EXPECT_EQ(ShotHistogram(shots).back(), '\n');
}

// Wider spreads take wider buckets, starting at round numbers, so that the
// histogram never runs past its row limit.
TEST(ShotHistogram, WidensTheBucketsToKeepTheRowsFew) {
    struct Case {
        const char* name;
        std::vector<int> shots;
        std::string firstBucket;
        std::string lastBucket;
    };
    // Buckets start at multiples of their width. In pairs, 31 to 70 would run from 30-31 to 70-71,
    // which is 21 rows, so it goes to fives and takes 9.
    const Case cases[] = {
        {"twenty values one apart", {30, 49}, "30", "49"},
        {"twenty-one values two apart", {30, 50}, "30-31", "50-51"},
        {"forty values two apart", {32, 69}, "32-33", "68-69"},
        {"forty-one values, five apart", {31, 70}, "30-34", "70-74"},
        {"the whole range of a game, five apart", {17, 100}, "15-19", "100-104"},
        {"one game", {46}, "46", "46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> lines = Lines(ShotHistogram(c.shots));
        // The heading and at least one bucket must be there before lines[1] is read; the row limit
        // below leaves the heading out.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_LE(lines.size() - 1, static_cast<std::size_t>(kMostHistogramRows));
        EXPECT_EQ(lines[1].substr(0, 7), std::string(7 - c.firstBucket.size(), ' ') + c.firstBucket);
        EXPECT_EQ(lines.back().substr(0, 7), std::string(7 - c.lastBucket.size(), ' ') + c.lastBucket);
    }
}

TEST(ShotHistogram, MarksEveryBucketThatHoldsAGame) {
    std::vector<int> shots(100000, 45);
    // Put in front to keep the list ascending.
    shots.insert(shots.begin(), 20);
    const std::vector<std::string> lines = Lines(ShotHistogram(shots));
    EXPECT_EQ(lines[1].substr(0, 7), "  20-21");
    // To scale, one game against 100000 would earn 0.0005 of a mark, so a bucket with a game in it
    // must get at least one.
    EXPECT_EQ(lines[1].back(), '#');
    EXPECT_EQ(lines.back().substr(lines.back().size() - 50), std::string(50, '#'));
}

}  // namespace
}  // namespace seawrangler
