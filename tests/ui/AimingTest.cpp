// Aiming at picComputer: the crosshair on squares not fired at, the frame
// while a button is held, the aim the click fires at, and the position label.
#include "WindowTest.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/MaskedSprite.h"

namespace seawrangler::test {
namespace {

// Squares of the computer's fleet kFleetA.
constexpr Coord kWaterSquare{1, 1};
constexpr Coord kShipSquare{2, 2};  // the 5-long ship's stern, not sunk by one hit

class AimingTest : public WindowTest {
protected:
    ImageHolders& Holders() { return Window().Display().Holders(); }
    PictureBox* ComputerBox() { return Window().picComputer(); }

    // A battle with one miss and one hit already on the computer's board;
    // the computer answers each into the open water of the test fleet.
    void StartBattle() {
        Open();
        LayTestFleet();
        random_.PushSquare({10, 1}).PushSquare({10, 2});
        ClickSquare(ComputerBox(), kWaterSquare);
        ClickSquare(ComputerBox(), kShipSquare);
        ASSERT_EQ(State().playerShots.Kind(kWaterSquare), kindWater);
        ASSERT_EQ(State().playerShots.Kind(kShipSquare), kindHit);
    }

    void DrawCrosshair(Picture& picture, Coord square) {
        DrawMaskedSprite(picture, SquareTopLeft(square), Holders().picDoel, QPoint(0, 0));
    }

    void ExpectBoard(const Picture& expected) {
        EXPECT_EQ(DifferingSquares(ComputerPicture(), expected), "");
        EXPECT_TRUE(ComputerPicture().Image() == expected.Image());
    }
};

TEST_F(AimingTest, WhileTheFleetIsPlacedOnlyTheLabelFollows) {
    Open();
    const Picture before = Detached(ComputerPicture());
    MoveToSquare(ComputerBox(), {3, 7});
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie: C7");
    Press(ComputerBox(), SquareCentre({3, 7}));
    MoveToSquare(ComputerBox(), {4, 7});
    Release(ComputerBox(), SquareCentre({4, 7}));
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie: D7");
    ExpectBoard(before);
    EXPECT_EQ(Aim().Target().x, -1);
}

TEST_F(AimingTest, TheCrosshairShowsOnSquaresNotFiredAtOnly) {
    StartBattle();
    const Picture before = Detached(ComputerPicture());
    Picture expected = Detached(before);
    MoveToSquare(ComputerBox(), {3, 3});
    DrawCrosshair(expected, {3, 3});
    ExpectBoard(expected);

    MoveToSquare(ComputerBox(), {4, 3});  // leaves the first square before it shows on the next
    expected = Detached(before);
    DrawCrosshair(expected, {4, 3});
    ExpectBoard(expected);

    for (const Coord firedAt : {kWaterSquare, kShipSquare}) {
        MoveToSquare(ComputerBox(), firedAt);
        ExpectBoard(before);
        EXPECT_EQ(Aim().Target(), firedAt);  // still the aim
    }
}

TEST_F(AimingTest, PressingFramesUnknownAndMissedSquaresButNotHits) {
    struct Case {
        const char* name;
        Coord square;
        bool crosshair;
        bool framed;
    };
    const Case cases[] = {
        {"not fired at", {5, 5}, true, true},
        {"a miss", kWaterSquare, false, true},
        {"a hit", kShipSquare, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle();
        const Picture before = Detached(ComputerPicture());
        MoveToSquare(ComputerBox(), c.square);
        Press(ComputerBox(), SquareCentre(c.square));
        Picture expected = Detached(before);
        if (c.crosshair) DrawCrosshair(expected, c.square);
        if (c.framed) DrawFramePixels(expected, c.square);
        ExpectBoard(expected);
        EXPECT_EQ(Aim().Pointer().MarkShown(), c.framed);
        if (c.crosshair) continue;  // releasing there would fire
        Release(ComputerBox(), SquareCentre(c.square));
        ExpectBoard(before);
        EXPECT_FALSE(Aim().Pointer().MarkShown());
    }
}

TEST_F(AimingTest, MovingWithAButtonHeldCarriesCrosshairAndFrameAlong) {
    StartBattle();
    const Picture before = Detached(ComputerPicture());
    const Board shotsBefore = State().playerShots;
    MoveToSquare(ComputerBox(), {3, 3});
    Press(ComputerBox(), SquareCentre({3, 3}));
    for (const Coord square : {Coord{4, 3}, Coord{4, 4}}) {
        MoveToSquare(ComputerBox(), square);
        Picture expected = Detached(before);
        DrawCrosshair(expected, square);
        DrawFramePixels(expected, square);
        ExpectBoard(expected);
    }
    MoveTo(ComputerBox(), {10, 100});  // into the label strip: everything goes
    ExpectBoard(before);
    Release(ComputerBox(), {10, 100});
    ExpectBoard(before);
    EXPECT_EQ(State().playerShots, shotsBefore);  // a release off the grid fires nothing
}

TEST_F(AimingTest, AClickOnTheLabelStripBeforeTouchingTheGridFiresNothing) {
    for (const bool laterGame : {false, true}) {
        SCOPED_TRACE(laterGame ? "a later game" : "the first game");
        StartBattle();
        if (laterGame) {
            MoveToSquare(ComputerBox(), {6, 6});  // the aim outlives the game
            kFleetB.PushDraws(random_);
            random_.Push(kPlayerFirst);
            Window().mnuNewGame()->trigger();
            LayTestFleet();
        }
        const Board shotsBefore = State().playerShots;
        const std::size_t drawsBefore = random_.Consumed();
        // Entering from the left, as from the player's board.
        MoveTo(ComputerBox(), {0, 150});
        ClickAt(ComputerBox(), {10, 150});
        EXPECT_EQ(State().playerShots, shotsBefore);
        EXPECT_EQ(random_.Consumed(), drawsBefore);
        EXPECT_TRUE(State().playerTurn);
    }
}

TEST_F(AimingTest, BackFromTheLabelStripTheCrosshairReturns) {
    StartBattle();
    const Picture before = Detached(ComputerPicture());
    Picture aimed = Detached(before);
    DrawCrosshair(aimed, {1, 5});
    MoveToSquare(ComputerBox(), {1, 5});
    ExpectBoard(aimed);
    MoveTo(ComputerBox(), {12, SquareCentre({1, 5}).y()});
    ExpectBoard(before);
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie:");
    MoveToSquare(ComputerBox(), {1, 5});
    ExpectBoard(aimed);
}

TEST_F(AimingTest, TheGridStartsAndEndsWhereItsSquaresDo) {
    Open();
    struct Case {
        QPoint pixel;
        const char* caption;
    };
    const Case cases[] = {
        {{24, 100}, "Huidige Positie:"},   {{100, 24}, "Huidige Positie:"},
        {{25, 25}, "Huidige Positie: A1"}, {{49, 49}, "Huidige Positie: A1"},
        {{50, 49}, "Huidige Positie: B1"}, {{49, 50}, "Huidige Positie: A2"},
        {{274, 274}, "Huidige Positie: J10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        MoveTo(ComputerBox(), c.pixel);
        EXPECT_EQ(Window().lblPositionC()->text(), c.caption);
    }
    // Pixel 275 lies beyond the picture: only a held button brings its moves here.
    Press(ComputerBox(), {274, 100});
    MoveTo(ComputerBox(), {275, 100});
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie:");
    Release(ComputerBox(), {275, 100});
}

}  // namespace
}  // namespace seawrangler::test
