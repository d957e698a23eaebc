// Whole games played only through clicks, one won by the player and one by
// the computer, each board compared at the end with the same game drawn apart
// from the window; the player's win once more by keys alone; and the
// explosion, which holds the window while its frames reach the screen.
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QTest>
#include <vector>

#include "SameImage.h"
#include "WindowTest.h"
#include "render/BoardDrawing.h"
#include "render/MessagePanelDrawing.h"
#include "render/ShipSprites.h"

namespace seawrangler::test {
namespace {

// kFleetA's ships, square by square, in the order they are sunk.
const std::vector<Coord> kFleetASquares = {
    {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2},  {9, 3},  {9, 4}, {9, 5}, {9, 6},
    {1, 10}, {2, 10}, {3, 10}, {5, 6}, {5, 7}, {5, 8}, {10, 9}, {10, 10},
};

// Sixteen misses on kFleetA, none beside a ship that could be sunk by them.
std::vector<Coord> WaterOfFleetA() {
    std::vector<Coord> squares;
    for (int x = 1; x <= 10; ++x) squares.push_back({x, 1});
    for (int x = 1; x <= 6; ++x) squares.push_back({x, 3});
    return squares;
}

// Open water of the test fleet the computer can hunt in: columns 10 and 9.
std::vector<Coord> OpenWaterOfTestFleet() {
    std::vector<Coord> squares;
    for (int y = 1; y <= 10; ++y) squares.push_back({10, y});
    for (int y = 1; y <= 6; ++y) squares.push_back({9, y});
    return squares;
}

QImage Shown(const PictureBox* box) { return ShownPicturePixels(*box); }

class WholeGameTest : public WindowTest {
protected:
    ImageHolders& Holders() { return Window().Display().Holders(); }

    // The board pictures as this game drew them, up to the start of the battle.
    Picture BattleStartUser() {
        Picture p = NewBoardPicture();
        DrawEmptyBoard(p, kindWater, Holders());
        DrawBoard(FilledBoard(kindUnknown), p, Holders());
        return p;
    }
    Picture BattleStartComputer() {
        Picture p = NewBoardPicture();
        DrawEmptyBoard(p, kindUnknown, Holders());
        DrawBoard(FilledBoard(kindWater), p, Holders());
        DrawBoard(FilledBoard(kindUnknown), p, Holders());
        return p;
    }

    void ExpectMessages(std::string_view newest, std::string_view middle, std::string_view oldest) {
        const MessageLines lines{std::string(newest) + "  ", std::string(middle) + "  ",
                                 std::string(oldest) + "  "};
        EXPECT_EQ(State().messageLines, lines);
        Picture panel = Detached(Window().Display().picUserMessages());
        ShowMessageLines(panel, lines);
        EXPECT_TRUE(panel.Image() == Window().Display().picUserMessages().Image());
    }

    void ExpectBoards(const Picture& user, const Picture& computer) {
        EXPECT_EQ(DifferingSquares(UserPicture(), user), "");
        EXPECT_TRUE(UserPicture().Image() == user.Image());
        EXPECT_EQ(DifferingSquares(ComputerPicture(), computer), "");
        EXPECT_TRUE(ComputerPicture().Image() == computer.Image());
    }

    // What a board shows on the screen is its picture and nothing else: no
    // keyboard cursor over it.
    void ExpectOnlyThePictureShown() {
        EXPECT_TRUE(SameImage(Shown(Window().picUser()),
                              PictureAsShown(*Window().picUser(), UserPicture())));
        EXPECT_TRUE(SameImage(Shown(Window().picComputer()),
                              PictureAsShown(*Window().picComputer(), ComputerPicture())));
    }

    void PlayToThePlayersWin(bool byKeys);

    // After the end nothing a click can do changes the game.
    void ExpectNothingHappensAnyMore() {
        const Picture user = Detached(UserPicture());
        const Picture computer = Detached(ComputerPicture());
        const MessageLines messages = State().messageLines;
        const std::size_t draws = random_.Consumed();
        const std::size_t sounds = sounds_.size();
        for (const Coord square : {Coord{1, 1}, Coord{5, 5}, Coord{10, 10}, Coord{7, 9}}) {
            ClickSquare(Window().picComputer(), square);
            ClickSquare(Window().picUser(), square);
        }
        EXPECT_TRUE(UserPicture().Image() == user.Image());
        EXPECT_TRUE(ComputerPicture().Image() == computer.Image());
        EXPECT_EQ(State().messageLines, messages);
        EXPECT_EQ(random_.Consumed(), draws);
        EXPECT_EQ(sounds_.size(), sounds);
        EXPECT_FALSE(State().gameRunning);
    }
};

// The keys lay the ships and fire the shots exactly where the clicks do, and
// with the same outcome to the last pixel; only the keys show their cursor.
TEST_F(WholeGameTest, ThePlayerSinksEveryShipAndWinsByClicksOrByKeys) {
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "by keys" : "by clicks");
        sounds_.clear();
        pauses_ = 0;
        PlayToThePlayersWin(byKeys);
    }
}

void WholeGameTest::PlayToThePlayersWin(bool byKeys) {
    Open(kFleetA, kPlayerFirst);
    if (byKeys) {
        LayTestFleetByKeys();
        EXPECT_EQ(QApplication::focusWidget(), Window().picComputer());
        EXPECT_EQ(Window().picComputer()->CursorSquare(), (Coord{1, 1}));
    } else {
        for (const LaidShip& ship : kTestFleet) {
            LayShip(ship);
            ExpectOnlyThePictureShown();
        }
    }
    // The computer misses sixteen times; the seventeenth shot of the player wins.
    for (const Coord square : OpenWaterOfTestFleet()) random_.PushSquare(square);
    for (const Coord square : kFleetASquares) {
        if (byKeys) {
            EnterAt(square);
        } else {
            ClickSquare(Window().picComputer(), square);
            ExpectOnlyThePictureShown();
        }
    }

    EXPECT_EQ(State().computerShipsSunk, 5);
    EXPECT_EQ(State().playerShipsSunk, 0);
    EXPECT_FALSE(State().playerTurn);
    EXPECT_EQ(random_.Remaining(), 0u);
    EXPECT_EQ(sounds_, std::vector<QString>(kFleetASquares.size(), "101 WAVE"));
    EXPECT_EQ(pauses_, 9 * static_cast<int>(kFleetASquares.size()));
    ExpectMessages(kPlayerWins, kPlayerSankShip, kPlayerSankShip);

    Picture user = BattleStartUser();
    for (const Coord square : OpenWaterOfTestFleet()) CopyTile(square, user, Holders().picWater);
    Picture computer = BattleStartComputer();
    const Board fleet = BoardFromPicture(kFleetA.picture);
    for (const Coord square : kFleetASquares) {
        DrawShipSquare(square, computer, fleet, /*grayed=*/false, Holders());
    }
    ExpectBoards(user, computer);
    if (byKeys) {
        EXPECT_NE(Shown(Window().picComputer()),
                  PictureAsShown(*Window().picComputer(), ComputerPicture()))
            << "no cursor on the computer's board";
    }
    ExpectNothingHappensAnyMore();
}

TEST_F(WholeGameTest, TheComputerSinksEveryShipAndWins) {
    Open(kFleetA, kComputerFirst);
    // Each ship of the test fleet found at its left end and followed rightwards.
    for (const LaidShip& ship : kTestFleet) random_.PushSquare(ship.anchor).PushDirection(Direction::Right);
    LayTestFleet();  // the computer fires first, in the fifth click
    for (const Coord square : WaterOfFleetA()) ClickSquare(Window().picComputer(), square);

    EXPECT_EQ(State().playerShipsSunk, 5);
    EXPECT_EQ(State().computerShipsSunk, 0);
    EXPECT_TRUE(State().playerTurn);
    EXPECT_EQ(random_.Remaining(), 0u);
    EXPECT_TRUE(sounds_.empty());  // the computer's hits make no sound
    ExpectMessages(kComputerWins, kComputerSankShip, kComputerSankShip);

    Picture user = BattleStartUser();
    const Board fleet = BoardFromPicture(kTestFleetRows);
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (IsShip(fleet.Kind({x, y}))) DrawShipSquare({x, y}, user, fleet, /*grayed=*/true, Holders());
        }
    }
    Picture computer = BattleStartComputer();
    for (const Coord square : WaterOfFleetA()) CopyTile(square, computer, Holders().picWater);
    ExpectBoards(user, computer);
    ExpectNothingHappensAnyMore();
}

TEST_F(WholeGameTest, TheExplosionHoldsTheWindowWhileEachFrameReachesTheScreen) {
    Open();
    LayTestFleet();
    random_.PushSquare({10, 1});
    PictureBox* board = Window().picComputer();
    PaintCounter counter;
    board->installEventFilter(&counter);
    const QPoint elsewhere = SquareCentre({8, 8});
    std::vector<int> paintsAtPause;
    std::vector<QString> captionAtPause;
    duringPause_ = [&] {
        paintsAtPause.push_back(counter.paints);
        captionAtPause.push_back(Window().lblPositionC()->text());
        // A move arriving while the frames play, queued as the platform queues it.
        const QPointF inWindow = board->mapTo(&Window(), elsewhere);
        QApplication::postEvent(Window().windowHandle(),
                                new QMouseEvent(QEvent::MouseMove, inWindow, inWindow,
                                                board->mapToGlobal(elsewhere), Qt::NoButton,
                                                Qt::NoButton, Qt::NoModifier));
    };
    ClickSquare(board, {2, 2});
    duringPause_ = nullptr;

    ASSERT_EQ(paintsAtPause.size(), 9u);
    for (std::size_t frame = 1; frame < paintsAtPause.size(); ++frame) {
        EXPECT_GT(paintsAtPause[frame], paintsAtPause[frame - 1]) << "frame " << frame + 1;
    }
    EXPECT_GT(paintsAtPause[0], 0);
    for (const QString& caption : captionAtPause) EXPECT_EQ(caption, "Huidige Positie: B2");
    QApplication::processEvents();  // the queued moves are handled after the shot
    EXPECT_EQ(Window().lblPositionC()->text(), "Huidige Positie: H8");
    EXPECT_EQ(sounds_, std::vector<QString>{"101 WAVE"});
}

}  // namespace
}  // namespace seawrangler::test
