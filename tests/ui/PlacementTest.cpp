// Laying the fleet with clicks on picUser: the anchor and its arrows, the
// anchor's piece, the frames while a button is held, and the fifth ship.
#include <QTest>

#include "WindowTest.h"
#include "core/ShipGeometry.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/ShipSprites.h"
#include "ui/PointerFeedback.h"

namespace seawrangler::test {
namespace {

using D = Direction;

// The tests copy the board before a gesture, draw the expected change onto the copy with the
// game's own tiles and drawing functions, and compare it with what the window shows. What a
// gesture should have left alone is therefore checked along with what it should have changed.
class PlacementTest : public WindowTest {
protected:
    void SetUp() override { Open(); }
    ImageHolders& Holders() { return Window().Display().Holders(); }
    PictureBox* UserBox() { return Window().picUser(); }

    // before, with the arrows and the anchor's piece turned towards pieceTowards.
    Picture WithAnchor(const Picture& before, Coord anchor, std::vector<D> arrows, D pieceTowards) {
        // Draws on a copy, so one saved board can serve for several expectations in a row.
        Picture expected = Detached(before);
        // Each arrow stands on the square next to the anchor: for an anchor on (5, 5), Left goes
        // on (4, 5) and Down on (5, 6).
        for (const D d : arrows) CopyTile(StepCoord(anchor, d), expected, Holders().Arrow(d));
        DrawPiece(expected, anchor, pieceTowards);
        return expected;
    }

    // The end piece an anchor shows, by the arrow it is turned towards.
    void DrawPiece(Picture& picture, Coord anchor, D towards) {
        struct Piece {
            D heading;
            ShipPiece piece;
        };
        // The rows stand in the order Left, Up, Right, Down and must keep it, as the direction's
        // value less one picks the row. Down has the value 4 and takes the last row, a bow with
        // heading Up, so heading and direction are not always the same.
        const Piece byDirection[] = {{D::Left, pieceBow}, {D::Up, pieceStern},
                                     {D::Right, pieceBow}, {D::Up, pieceBow}};
        const Piece p = byDirection[static_cast<int>(towards) - 1];
        DrawShipPiece(picture, anchor, p.heading, p.piece, /*grayed=*/false, Holders());
    }

    void ExpectBoard(const Picture& expected) {
        // The first check names the squares that differ, which makes a failure readable. The
        // second compares the whole image, so pixels outside the squares count too.
        EXPECT_EQ(DifferingSquares(UserPicture(), expected), "");
        EXPECT_TRUE(UserPicture().Image() == expected.Image());
    }
};

TEST_F(PlacementTest, AnchorShowsTheArrowsWhereTheShipFits) {
    struct Case {
        const char* name;
        Coord anchor;
        std::vector<D> arrows;
        D piece;
        std::array<bool, 4> fits;
    };
    // The ship is 5 long and fits runs in the order Left, Up, Right, Down. From (10, 5) it can
    // reach x 6 to the left, y 1 upwards and y 9 downwards, but has no room to the right. In these
    // rows the piece turns Right where that fits, else Down, else Up.
    const Case cases[] = {
        {"top left corner", {1, 1}, {D::Right, D::Down}, D::Right, {false, false, true, true}},
        {"bottom right corner", {10, 10}, {D::Left, D::Up}, D::Up, {true, true, false, false}},
        {"middle", {5, 5}, {D::Left, D::Up, D::Right, D::Down}, D::Right, {true, true, true, true}},
        {"right edge", {10, 5}, {D::Left, D::Up, D::Down}, D::Down, {true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        const Picture before = Detached(UserPicture());
        ClickSquare(UserBox(), c.anchor);
        ExpectBoard(WithAnchor(before, c.anchor, c.arrows, c.piece));
        EXPECT_TRUE(Placement().AnchorChosen());
        EXPECT_EQ(Placement().AnchorSquare(), c.anchor);
        EXPECT_EQ(Placement().HeadingFits(), c.fits);
    }
}

TEST_F(PlacementTest, ClickWhereTheShipFitsNowhereDrawsNothing) {
    LayShip(kTestFleet[0]);
    const Picture before = Detached(UserPicture());
    ClickSquare(UserBox(), {3, 1});  // on the ship just laid
    ExpectBoard(before);
    EXPECT_FALSE(Placement().AnchorChosen());
    // An empty initialiser makes all four entries false, so no heading may be left marked as
    // fitting.
    EXPECT_EQ(Placement().HeadingFits(), (std::array<bool, 4>{}));
}

TEST_F(PlacementTest, SecondClickOffTheArrowsStartsAgainThere) {
    struct Case {
        const char* name;
        Coord second;
        bool anchored;  // a new anchor at second
    };
    // The 4-long ship, anchored on D3 below the 5-long ship in row 1.
    const Case cases[] = {
        {"on the anchor itself", {4, 3}, true},
        {"two squares away", {6, 3}, true},
        {"two squares away, on a ship", {4, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        LayShip(kTestFleet[0]);
        const Picture before = Detached(UserPicture());
        const Coord anchor{4, 3};
        ClickSquare(UserBox(), anchor);
        // Turning the piece away from Right makes the later check count: a new anchor must show it
        // towards Right again, and must not keep the Left of the old one.
        MoveToSquare(UserBox(), {3, 3});  // turns the piece to the left first
        ClickSquare(UserBox(), c.second);
        if (c.anchored) {
            // The arrows to expect come from HeadingFits(), so this checks that the picture agrees
            // with the state. For the 4-long ship on (6, 3), Up would need y 3 down to 0 and is
            // left out.
            std::vector<D> arrows;
            for (const D d : {D::Left, D::Up, D::Right, D::Down}) {
                if (Placement().HeadingFits()[static_cast<int>(d) - 1]) arrows.push_back(d);
            }
            ExpectBoard(WithAnchor(before, c.second, arrows, D::Right));
            EXPECT_EQ(Placement().AnchorSquare(), c.second);
        } else {
            // The old anchor and its arrows must be gone even though the clicked square gives no
            // new one.
            ExpectBoard(before);
        }
        EXPECT_EQ(Placement().AnchorChosen(), c.anchored);
        EXPECT_EQ(State().shipsPlaced, 1);
    }
}

// Each expected picture is built from the board before the click and not from the previous step,
// so remains of an earlier piece would show up as a difference.
TEST_F(PlacementTest, HoveringAnArrowTurnsTheAnchorsPiece) {
    const Picture before = Detached(UserPicture());
    const Coord anchor{5, 5};
    const std::vector<D> all{D::Left, D::Up, D::Right, D::Down};
    ClickSquare(UserBox(), anchor);
    MoveToSquare(UserBox(), {4, 5});
    ExpectBoard(WithAnchor(before, anchor, all, D::Left));
    MoveToSquare(UserBox(), {8, 8});  // no arrow: the piece stays as it is
    ExpectBoard(WithAnchor(before, anchor, all, D::Left));
    MoveToSquare(UserBox(), {5, 6});
    ExpectBoard(WithAnchor(before, anchor, all, D::Down));
}

TEST_F(PlacementTest, WithoutAnAnchorAHeldButtonFramesWaterOnly) {
    LayShip(kTestFleet[0]);
    const Picture before = Detached(UserPicture());
    MoveToSquare(UserBox(), {5, 5});
    Press(UserBox(), SquareCentre({5, 5}));
    ExpectBoard(before);  // pressing frames nothing

    // The button stays down from the press above, and it is the move onto a new square that brings
    // the frame.
    MoveToSquare(UserBox(), {6, 5});
    Picture framed = Detached(before);
    DrawFramePixels(framed, {6, 5});
    ExpectBoard(framed);
    EXPECT_TRUE(Placement().Pointer().MarkShown());

    // The frame on (6, 5) must be taken away although the new square gets none, so the board is
    // back to what it was.
    MoveToSquare(UserBox(), {2, 1});  // a ship square
    ExpectBoard(before);
    EXPECT_FALSE(Placement().Pointer().MarkShown());

    MoveToSquare(UserBox(), {6, 6});
    Release(UserBox(), SquareCentre({6, 6}));  // and the click that follows anchors there
    EXPECT_FALSE(Placement().Pointer().MarkShown());
    EXPECT_TRUE(Placement().AnchorChosen());
    EXPECT_EQ(Placement().AnchorSquare(), (Coord{6, 6}));
}

TEST_F(PlacementTest, WithAnAnchorOnlyLiveArrowsAreFramed) {
    const Coord anchor{5, 5};
    const std::vector<D> all{D::Left, D::Up, D::Right, D::Down};
    const Picture empty = Detached(UserPicture());
    ClickSquare(UserBox(), anchor);

    MoveToSquare(UserBox(), {4, 5});
    // Unlike a press on water without an anchor, a press on a live arrow frames it without waiting
    // for a move.
    Press(UserBox(), SquareCentre({4, 5}));  // framed at once
    Picture expected = WithAnchor(empty, anchor, all, D::Left);
    // The frame is drawn after WithAnchor, whose arrow tile would otherwise cover it.
    DrawFramePixels(expected, {4, 5});
    ExpectBoard(expected);

    MoveToSquare(UserBox(), {8, 8});  // the arrow loses its frame, nothing else is framed
    ExpectBoard(WithAnchor(empty, anchor, all, D::Left));

    // The button is still held, so this one move both turns the piece to the right and frames the
    // arrow there.
    MoveToSquare(UserBox(), {6, 5});
    expected = WithAnchor(empty, anchor, all, D::Right);
    DrawFramePixels(expected, {6, 5});
    ExpectBoard(expected);
}

TEST_F(PlacementTest, LeavingTheGridOverAFramedArrowLeavesWaterThatStillLaysTheShip) {
    const Coord anchor{5, 5};
    ClickSquare(UserBox(), anchor);
    MoveToSquare(UserBox(), {6, 5});
    Press(UserBox(), SquareCentre({6, 5}));
    // Level with the anchor's row but left of the first column, where the pointer's square has x
    // -1.
    const QPoint labelStrip(10, 130);
    MoveTo(UserBox(), labelStrip);
    EXPECT_TRUE(ShowsTile(UserPicture(), {6, 5}, Holders().picWater));
    EXPECT_EQ(Placement().Pointer().Square().x, -1);
    Release(UserBox(), labelStrip);  // a click off the grid does nothing
    EXPECT_TRUE(Placement().AnchorChosen());

    // The picture shows water here, yet the heading still fits, so the click lays the 5-long ship
    // from the anchor to the right, over x 5 to 9.
    ClickSquare(UserBox(), {6, 5});
    for (int x = 5; x <= 9; ++x) EXPECT_EQ(State().playerFleet.Kind({x, 5}), kindShip5) << x;
    EXPECT_EQ(State().shipsPlaced, 1);
}

TEST_F(PlacementTest, ClicksOnTheLabelStripChangeNothing) {
    for (const bool withAnchor : {false, true}) {
        SCOPED_TRACE(withAnchor ? "anchor shown" : "no anchor");
        Open();
        if (withAnchor) ClickSquare(UserBox(), {5, 5});
        const Picture before = Detached(UserPicture());
        const Board fleetBefore = State().playerFleet;
        // The corner, the strip along the top and the strip down the left side. With an anchor
        // shown, these clicks must not drop it as a click on another square would.
        for (const QPoint strip : {QPoint(10, 10), QPoint(130, 10), QPoint(10, 200)}) {
            ClickAt(UserBox(), strip);
        }
        ExpectBoard(before);
        EXPECT_EQ(Placement().AnchorChosen(), withAnchor);
        EXPECT_EQ(State().playerFleet, fleetBefore);
    }
}

TEST_F(PlacementTest, AShipLaidLeftwardsCoversTheSquaresBeforeTheAnchor) {
    // The 5-long and the 4-long ship go first, because the order of laying is fixed and the 3-long
    // one is third.
    LayShip(kTestFleet[0]);
    LayShip(kTestFleet[1]);
    Picture expected = Detached(UserPicture());
    // Laid to the left from (5, 5), the ship covers x 5, 4 and 3.
    LayShip({{5, 5}, D::Left});

    Board fleet = State().playerFleet;
    for (const Coord s : {Coord{5, 5}, Coord{4, 5}, Coord{3, 5}}) {
        EXPECT_EQ(fleet(s), (Cell{kindShip3, false, 0, 0}));
        DrawShipSquare(s, expected, fleet, /*grayed=*/false, Holders());
    }
    ExpectBoard(expected);
    // The length does not drop with every ship: the order is 5, 4, 3, 3, 2.
    EXPECT_EQ(State().placingLength, 3);  // the second 3-long ship is next
    EXPECT_EQ(State().placingKind, kindShip3);
}

TEST_F(PlacementTest, TheFifthShipStartsTheBattle) {
    LayTestFleet();
    EXPECT_FALSE(State().placingFleet);
    EXPECT_TRUE(State().gameRunning);
    EXPECT_EQ(State().shipsPlaced, 5);
    // Length and kind stay at those of the last ship; they do not move on once the fleet is
    // complete.
    EXPECT_EQ(State().placingLength, 2);
    EXPECT_EQ(State().placingKind, kindShip2);
    EXPECT_EQ(State().playerFleet, BoardFromPicture(kTestFleetRows));
    const Picture& unknown = UnknownTile(Holders());
    for (int x = 1; x <= kBoardSize; ++x) {
        for (int y = 1; y <= kBoardSize; ++y) {
            EXPECT_TRUE(ShowsTile(UserPicture(), {x, y}, unknown)) << x << "," << y;
            EXPECT_TRUE(ShowsTile(ComputerPicture(), {x, y}, unknown)) << x << "," << y;
        }
    }

    // A click and a drag with the button held, the gestures that anchor and frame while placing,
    // must now leave the player's board as it is.
    const Picture before = Detached(UserPicture());
    ClickSquare(UserBox(), {7, 7});
    Press(UserBox(), SquareCentre({8, 8}));
    MoveToSquare(UserBox(), {9, 8});
    Release(UserBox(), SquareCentre({9, 8}));
    ExpectBoard(before);

    // The position label still follows the pointer in the battle. These two points test the grid's
    // edges: 274 still belongs to column J and row 10, while x 24 is still the label strip.
    MoveTo(UserBox(), {274, 274});
    EXPECT_EQ(Window().lblPositionU()->text(), "Huidige Positie: J10");
    MoveTo(UserBox(), {24, 100});
    EXPECT_EQ(Window().lblPositionU()->text(), "Huidige Positie:");
}

TEST_F(PlacementTest, WhenTheComputerBeginsItHasFiredWhenTheFifthClickEnds) {
    // Replaces the window from SetUp() with one in which the computer is drawn to begin.
    Open(kFleetA, kComputerFirst);
    // Has to be queued before the fleet is laid, because the computer fires within the fifth
    // ship's last click. One square is enough: the shot finds water, and the turn passes to the
    // player.
    random_.PushSquare({10, 10});
    LayTestFleet();
    EXPECT_TRUE(ShowsTile(UserPicture(), {10, 10}, Holders().picWater));
    EXPECT_EQ(State().computerShots.Kind({10, 10}), kindWater);
    EXPECT_TRUE(State().playerTurn);
    EXPECT_EQ(random_.Remaining(), 0u);
}

TEST_F(PlacementTest, AMoveInsideOneSquareChangesNothing) {
    ClickSquare(UserBox(), {5, 5});
    MoveTo(UserBox(), SquareTopLeft({6, 5}));
    // Counted after the pointer has entered the square, so that the redraw for the arrow there is
    // not taken for one caused by the second move.
    const int refreshes = UserPicture().RefreshCount();
    const Picture before = Detached(UserPicture());
    // The tile's own pixels have offsets 0 to kTile - 1, so this point is on the grid line beyond
    // it, which still belongs to the same square.
    MoveTo(UserBox(), SquareTopLeft({6, 5}) + QPoint(kTile, kTile));  // its grid line's corner
    EXPECT_EQ(UserPicture().RefreshCount(), refreshes);
    ExpectBoard(before);
    EXPECT_EQ(Window().lblPositionU()->text(), "Huidige Positie: F5");
}

}  // namespace
}  // namespace seawrangler::test
