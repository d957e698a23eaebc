// What a board's record says each square shows after each drawing, and that
// it tells every square whose showing changed once, and no other.
#include <gtest/gtest.h>

#include <vector>

#include "TestHolders.h"
#include "render/BoardDrawing.h"
#include "render/ShownBoard.h"

namespace seawrangler::test {
namespace {

using Shows = seawrangler::SquareShows;

// GoogleTest builds a new fixture for each test, so no drawing carries over from one test to
// another, though within a test the drawings add up.
class ShownBoardTest : public testing::Test {
protected:
    ShownBoardTest() {
        // The whole board is filled first; filling it after the two ship squares were set would
        // turn them back to water.
        FillBoard(fleet, kindWater);
        fleet(2, 2).kind = kindShip2;
        fleet(3, 2).kind = kindShip2;
    }

    ImageHolders holders = MakeTestHolders();
    Picture picture = NewBoardPicture();
    // Members are built in the order declared, so picture and holders must stay above this one,
    // which takes both. The last argument is what an ungreyed ship piece is recorded as.
    ShownBoard user{picture, holders, Shows::Ship};
    Board fleet;  // the player's: a two-long ship on B2 and C2, water elsewhere
};

TEST_F(ShownBoardTest, EachDrawingRecordsWhatItPutsOnTheSquare) {
    // The cases run in order on one board that is not reset: water at (4, 4) has to replace the
    // anchor left by the case before, and the closing empty board has to replace the ship at (2,
    // 2). The lambdas capture nothing, so they convert to plain function pointers and get board
    // and fleet as arguments.
    const struct {
        const char* name;
        void (*draw)(ShownBoard&, const Board&);
        Coord square;
        Shows shows;
    } cases[] = {
        {"an arrow", [](ShownBoard& b, const Board&) { b.DrawArrow({4, 4}, Direction::Up); },
         {4, 4}, Shows::ArrowUp},
        {"the anchor's piece",
         [](ShownBoard& b, const Board&) { b.DrawAnchorPiece({4, 4}, Direction::Right, pieceBow); },
         {4, 4}, Shows::Anchor},
        {"water over it", [](ShownBoard& b, const Board&) { b.DrawWater({4, 4}); }, {4, 4},
         Shows::Water},
        {"a ship's piece", [](ShownBoard& b, const Board& f) { b.DrawShipSquare({2, 2}, f, false); },
         {2, 2}, Shows::Ship},
        {"a greyed piece", [](ShownBoard& b, const Board& f) { b.DrawShipSquare({3, 2}, f, true); },
         {3, 2}, Shows::Hit},
        {"a square from its kind", [](ShownBoard& b, const Board& f) { b.DrawSquareOf({2, 2}, f); },
         {2, 2}, Shows::Ship},
        {"the empty board of unknown squares",
         [](ShownBoard& b, const Board&) { b.DrawEmpty(kindUnknown); }, {2, 2}, Shows::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.draw(user, fleet);
        EXPECT_EQ(user.At(c.square), c.shows);
    }
}

TEST_F(ShownBoardTest, AHitKeepsWhatLiesOnItAndTheComputersShipsShowSunk) {
    ShownBoard computer{picture, holders, Shows::Sunk};
    Board shots;
    FillBoard(shots, kindUnknown);
    shots(2, 2).kind = kindHit;
    shots(5, 5).kind = kindWater;
    // The piece goes down before DrawAll, which then meets kindHit at (2, 2) and must leave the
    // record at Sunk.
    computer.DrawShipSquare({2, 2}, fleet, /*grayed=*/false);
    computer.DrawAll(shots);
    EXPECT_EQ(computer.At({2, 2}), Shows::Sunk) << "the hit drew nothing over the sunk piece";
    EXPECT_EQ(computer.At({5, 5}), Shows::Water);
    EXPECT_EQ(computer.At({6, 6}), Shows::Unknown);
}

TEST_F(ShownBoardTest, TheChangedSquaresAreToldOnceAndOnlyWhenTheirShowingChanged) {
    user.DrawEmpty(kindWater);
    // Takes the changes made by the filling, so that the next list holds only what the later
    // drawings changed.
    user.TakeChanged();
    user.DrawWater({3, 3});  // water on water: nothing changed
    user.DrawArrow({5, 1}, Direction::Left);
    user.DrawArrow({1, 5}, Direction::Down);
    // Comparing vectors also checks order: (5, 1) comes first, being both drawn first and in the
    // higher row.
    EXPECT_EQ(user.TakeChanged(), (std::vector<Coord>{{5, 1}, {1, 5}}));
    EXPECT_EQ(user.TakeChanged(), std::vector<Coord>{});
}

}  // namespace
}  // namespace seawrangler::test
