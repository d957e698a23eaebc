// What the computer does when it sinks one of the player's ships: the squares
// it rules out, which ships it counts as afloat, and the messages.
#include "ComputerTurnTest.h"

namespace seawrangler {
namespace {

using Calls = std::vector<std::string>;

// The two trailing spaces belong to the expected text, since the message lines are compared as
// whole strings.
const std::string kSankMessage =
    "De computer heeft net een schip van uw vloot tot zinken gebracht.  ";
const std::string kWinMessage = "Computer wins. Try again.  ";

struct MarkCase {
    const char* name;
    BoardRows fleet;
    // The square whose hit sank the ship, always one of its ends in these cases.
    Coord square;
    // The way from square into the rest of the ship, so (4, 5) goes with Right and (6, 5) with
    // Left for the same ship on (4..6, 5). Both must give the same picture.
    Direction towards;
    BoardRows expected;  // computerShots after, the ship's own hits included
};

// The squares beside and beyond the ship, never its diagonals nor anything
// off the board.
const MarkCase kMarkCases[] = {
    {"across, from the left end",
     {"..........", "..........", "..........", "..........", "...333....",
      "..........", "..........", "..........", "..........", ".........."},
     {4, 5}, Direction::Right,
     {"??????????", "??????????", "??????????", "???xxx????", "??xxxxx???",
      "???xxx????", "??????????", "??????????", "??????????", "??????????"}},
    {"across, from the right end",
     {"..........", "..........", "..........", "..........", "...333....",
      "..........", "..........", "..........", "..........", ".........."},
     {6, 5}, Direction::Left,
     {"??????????", "??????????", "??????????", "???xxx????", "??xxxxx???",
      "???xxx????", "??????????", "??????????", "??????????", "??????????"}},
    {"down, from the bottom end",
     {"..........", "..........", "......4...", "......4...", "......4...",
      "......4...", "..........", "..........", "..........", ".........."},
     {7, 6}, Direction::Up,
     {"??????????", "??????x???", "?????xxx??", "?????xxx??", "?????xxx??",
      "?????xxx??", "??????x???", "??????????", "??????????", "??????????"}},
    {"in the top left corner",
     {"4444......", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", "..........", ".........."},
     {1, 1}, Direction::Right,
     {"xxxxx?????", "xxxx??????", "??????????", "??????????", "??????????",
      "??????????", "??????????", "??????????", "??????????", "??????????"}},
    {"in the bottom right corner",
     {"..........", "..........", "..........", "..........", "..........",
      "..........", ".........2", ".........2", "..........", ".........."},
     {10, 8}, Direction::Up,
     {"??????????", "??????????", "??????????", "??????????", "??????????",
      "?????????x", "????????xx", "????????xx", "?????????x", "??????????"}},
    {"along the bottom edge",
     {"..........", "..........", "..........", "..........", "..........",
      "..........", "..........", "..........", "..........", "...55555.."},
     {8, 10}, Direction::Left,
     {"??????????", "??????????", "??????????", "??????????", "??????????",
      "??????????", "??????????", "??????????", "???xxxxx??", "??xxxxxxx?"}},
};

TEST(MarkAroundSunkShip, RulesOutTheSquaresBesideAndBeyondTheShip) {
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(c.name);
        GameState s = RunningBattle();
        s.playerFleet = BoardFromPicture(c.fleet);
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                // A sunk ship has all its squares hit, so they are recorded before the call. In
                // the first case 3 of the 11 x's in the expected picture are these hits; the other
                // 8 are three above, three below and one beyond each end.
                if (IsShip(s.playerFleet(x, y).kind)) s.computerShots.Set({x, y}, kindHit);
            }
        }
        MarkAroundSunkShip(s, c.square, c.towards);
        // Whole boards are compared, so a square marked by mistake, such as a diagonal, fails just
        // as a forgotten one does.
        EXPECT_EQ(PictureOf(s.computerShots), PictureOf(c.expected));
    }
}

// One sinking and what must hold right after it: the length of the ship sunk, then the flags in
// fleet order (5, 4, 3, 3, 2), then the longest length still afloat.
struct SinkStep {
    int length;
    std::array<bool, kFleetSize> afloat;
    int longestAfloat;
};

struct SinkOrder {
    const char* name;
    std::vector<SinkStep> steps;
};

constexpr bool T = true;
constexpr bool F = false;

// In the first order, sinking both 3-long ships leaves the longest at 5. Losing the 5-long brings
// it to 4, and losing the 4-long takes it straight to 2, as no 3-long is left. The final sinking
// leaves it at 2. In the second order, sinking one 3-long ship keeps the value at 3 because the
// other still floats.
const SinkOrder kSinkOrders[] = {
    {"the two 3-long ships first",
     {{3, {T, T, F, T, T}, 5},
      {3, {T, T, F, F, T}, 5},
      {5, {F, T, F, F, T}, 4},
      {4, {F, F, F, F, T}, 2},
      {2, {F, F, F, F, F}, 2}}},
    {"longest first",
     {{5, {F, T, T, T, T}, 4},
      {4, {F, F, T, T, T}, 3},
      {3, {F, F, F, T, T}, 3},
      {2, {F, F, F, T, F}, 3},
      {3, {F, F, F, F, F}, 3}}},
    {"shortest first",
     {{2, {T, T, T, T, F}, 5},
      {4, {T, F, T, T, F}, 5},
      {5, {F, F, T, T, F}, 3},
      {3, {F, F, F, T, F}, 3},
      {3, {F, F, F, F, F}, 3}}},
};

// The first 3-long ship sunk clears flag 3 whichever it is; the longest ship
// afloat falls only when the last ship of that length goes, and keeps its
// value once none is left.
TEST(RecordPlayerShipSunk, CountsShipsAfloatByLength) {
    for (const SinkOrder& order : kSinkOrders) {
        // Each order gets a fresh battle, while the steps within it share the state, so each
        // step's expected values build on the sinkings before it.
        GameState s = RunningBattle();
        int sunk = 0;
        for (const SinkStep& step : order.steps) {
            SCOPED_TRACE(testing::Message() << order.name << ", sinking " << ++sunk << " (length "
                                            << step.length << ")");
            RecordPlayerShipSunk(s, step.length);
            EXPECT_EQ(s.playerAfloat, step.afloat);
            EXPECT_EQ(s.longestAfloat, step.longestAfloat);
        }
    }
}

// The 2-long ship on (7..8, 9), found by hunting at (7, 9) and probed to the right.
class TwoLongSinkingTest : public ComputerTurnTest {
protected:
    // The base fixture has already laid the player's fleet when this runs. The scripted draw is
    // the one the first Turn of a test uses to get from (7, 9) to (8, 9). The older message is
    // there to show that a new one goes in above it.
    TwoLongSinkingTest() {
        Targeting({{7, 9}}, {7, 9}, Direction::None);
        random.PushDirection(Direction::Right);
        s.messageLines = {"older  ", "", ""};
    }
};

TEST_F(TwoLongSinkingTest, AProbeThatFindsATwoLongShipSinksItAndRulesOutItsSurroundings) {
    EXPECT_EQ(Turn(), (Shot{{8, 9}, ShotResult::Sunk, 2}));
    Calls expected = ShotCalls({8, 9});
    // The messages come after the shot's own drawing. The recorded call joins the three lines with
    // bars, so the empty third line shows as nothing between the last bar and the bracket.
    expected.push_back("ShowMessages(" + kSankMessage + "|older  |)");
    EXPECT_EQ(display.Calls(), expected);
    // Two hits and six ruled-out squares. The diagonals (6, 8), (9, 8), (6, 10) and (9, 10) stay
    // unknown and can still be hunted.
    EXPECT_EQ(PictureOf(s.computerShots), PictureOf(BoardRows{
                                              "??????????", "??????????", "??????????", "??????????",
                                              "??????????", "??????????", "??????????", "??????xx??",
                                              "?????xxxx?", "??????xx??"}));
    EXPECT_FALSE(s.aiTargeting);
    EXPECT_EQ(s.playerShipsSunk, 1);
    EXPECT_EQ(s.playerAfloat, (std::array<bool, kFleetSize>{T, T, T, T, F}));
    EXPECT_TRUE(s.gameRunning);
    EXPECT_TRUE(s.playerTurn);
}

// Back to hunting: the ruled-out squares are drawn again, the diagonal is not.
TEST_F(TwoLongSinkingTest, AfterTheSinkingHuntingSkipsTheRuledOutSquaresButNotTheDiagonals) {
    // An ASSERT, because without the sinking the computer would still be targeting and the squares
    // scripted next would be drawn as something else.
    ASSERT_EQ(Turn().result, ShotResult::Sunk);
    // The first three lie beyond the left end, above and below the ship. (6, 8) is a diagonal, and
    // it still has room for the 5-long: its row is open from 1 to 6.
    random.PushSquare({6, 9}).PushSquare({7, 8}).PushSquare({8, 10}).PushSquare({6, 8});
    EXPECT_EQ(Turn(), (Shot{{6, 8}, ShotResult::Miss}));
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(TwoLongSinkingTest, EachSinkingBeforeTheFifthIsAnnounced) {
    // These are the first and the fourth sinking, the two ends of the range in which the battle
    // goes on.
    for (const int sunkBefore : {0, 3}) {
        SCOPED_TRACE(testing::Message() << sunkBefore << " sunk before");
        // Each round works on a copy with its own draws and display, so the second round doesn't
        // find the ship already sunk.
        GameState state = s;
        state.playerShipsSunk = sunkBefore;
        ScriptedRandom probe;
        probe.PushDirection(Direction::Right);
        RecordingDisplay recorded;
        const Shot shot = ComputerTurn(state, recorded, probe);
        EXPECT_EQ(shot.result, ShotResult::Sunk);
        EXPECT_EQ(shot.message, kComputerSankShip);
        EXPECT_EQ(state.messageLines, (MessageLines{kSankMessage, "older  ", ""}));
        EXPECT_EQ(state.playerShipsSunk, sunkBefore + 1);
        EXPECT_TRUE(state.gameRunning);
    }
}

TEST_F(TwoLongSinkingTest, TheFifthSinkingOnlyAnnouncesTheComputersWin) {
    // Only the counter is raised; the other four ships stay unhit on the boards. The win must
    // therefore follow from the count of sinkings.
    s.playerShipsSunk = 4;
    const Shot shot = Turn();
    EXPECT_EQ(shot, (Shot{{8, 9}, ShotResult::Won, 2}));
    EXPECT_EQ(shot.message, kComputerWins);
    Calls expected = ShotCalls({8, 9});
    expected.push_back("ShowMessages(" + kWinMessage + "|older  |)");
    EXPECT_EQ(display.Calls(), expected);
    // The win message replaces the sinking message. Had both been added, the older line would have
    // moved to the third place instead of the second.
    EXPECT_EQ(s.messageLines, (MessageLines{kWinMessage, "older  ", ""}));
    EXPECT_EQ(s.playerShipsSunk, 5);
    // The end of the battle shows only here: the turn still passes to the player.
    EXPECT_FALSE(s.gameRunning);
    EXPECT_TRUE(s.playerTurn);
}

}  // namespace
}  // namespace seawrangler
