// The checks after each input, on the game's state and on the pictures shown.
#include "GameWatch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "FleetChecks.h"
#include "TestPrinting.h"
#include "WindowTest.h"
#include "core/MessageLines.h"
#include "core/ShipGeometry.h"
#include "render/BoardGeometry.h"

namespace seawrangler::test {
namespace {

std::string TopMessage(const GameState& s) { return s.messageLines[0]; }
// Panel lines end in two spaces, so a message has to be padded the same way before it is compared.
std::string Line(std::string_view message) { return std::string(message) + "  "; }

// Squares where shown differs from expected, leaving out the ones drawn over
// on purpose.
std::vector<Coord> MarkedSquares(const Picture& shown, const Picture& expected,
                                 const std::vector<Coord>& drawnOver) {
    std::vector<Coord> marked;
    if (shown.Image() == expected.Image()) return marked;  // as after most events
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const Coord square{x, y};
            if (std::find(drawnOver.begin(), drawnOver.end(), square) != drawnOver.end()) continue;
            if (!SameSquareImage(shown, expected, square)) marked.push_back(square);
        }
    }
    return marked;
}

void ExpectOnlyThePointersMark(const std::vector<Coord>& marked, Coord pointer, const char* board) {
    std::string names;
    for (const Coord square : marked) names += " " + SquareName(square).toStdString();
    EXPECT_LE(marked.size(), 1u) << board << " shows marks on" << names;
    if (marked.size() == 1) {
        EXPECT_EQ(marked[0], pointer) << board << " shows a mark on" << names
                                      << " away from the pointer";
    }
}

// While an anchor is chosen its piece and the arrows of the headings that fit
// lie round it.
std::vector<Coord> PlacementDrawing(const GameState& s, const FleetPlacement& placement) {
    if (!s.placingFleet || !placement.AnchorChosen()) return {};
    const Coord anchor = placement.AnchorSquare();
    std::vector<Coord> squares{anchor};
    for (const Direction d : kAllDirections) {
        // Directions count from 1 and HeadingFits from 0: the heading with value 1 is looked up at
        // index 0.
        if (placement.HeadingFits()[static_cast<int>(d) - 1]) {
            squares.push_back(StepCoord(anchor, d));
        }
    }
    return squares;
}

// The smallest rectangle holding every pixel where what the board presents
// differs from its picture; empty where it presents the picture alone.
QRect DrawnOverPicture(const BoardBox* board) {
    const QImage presented = board->PresentedImage();
    const QImage& picture = board->ShownPicture().Image();
    if (presented.constBits() == picture.constBits()) return {};  // as after most events
    const int pixelBytes = picture.depth() / 8;
    QRect drawnOver;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* shown = presented.constScanLine(y);
        const uchar* under = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const int at = x * pixelBytes;
            if (!std::equal(shown + at, shown + at + pixelBytes, under + at)) {
                drawnOver |= QRect(x, y, 1, 1);
            }
        }
    }
    return drawnOver;
}

QString PanelLines(const GameState& s) {
    QStringList lines;
    for (const std::string& line : s.messageLines) lines << QString::fromStdString(line);
    return lines.join(u'\n');
}

}  // namespace

void GameWatch::Check(Main& window, bool newGame) {
    const GameState& s = window.State();
    if (newGame) {
        ExpectFreshGame(s);
        ++tally_.gamesStarted;
    } else {
        ExpectOnlyStepsForward(*previous_, s);
        NoteEnd(*previous_, s);
    }
    ExpectFleetsObeyTheRule(s);
    if (!s.placingFleet) {
        const bool battleJustBegan = newGame || previous_->placingFleet;
        NoteComputerShots(s, battleJustBegan);
        ExpectCountersAgreeWithBoards(s);
        ExpectSidesTakeTurns(s, battleJustBegan);
    }
    ExpectAtMostOneMark(window);
    ExpectAtMostOneCursor(window);
    EXPECT_EQ(window.picUserMessages()->Lines(), PanelLines(s));
    previous_ = s;
}

void GameWatch::ExpectFreshGame(const GameState& s) {
    EXPECT_TRUE(s.placingFleet);
    EXPECT_FALSE(s.gameRunning);
    EXPECT_EQ(s.shipsPlaced, 0);
    EXPECT_EQ(s.playerShipsSunk + s.computerShipsSunk, 0);
    EXPECT_EQ(s.messageLines, (MessageLines{Line(kGameStarted), "", ""}));
}

void GameWatch::ExpectOnlyStepsForward(const GameState& before, const GameState& after) {
    EXPECT_TRUE(before.computerFleet == after.computerFleet) << "the computer's fleet moved";
    if (before.placingFleet) {
        // The count may stay the same, as not every input lays a ship. Shots are not compared yet,
        // since the battle has not begun in the earlier state.
        EXPECT_GE(after.shipsPlaced, before.shipsPlaced);
        return;
    }
    EXPECT_FALSE(after.placingFleet) << "the battle went back to laying the fleet";
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const CellKind player = before.playerShots(x, y).kind;
            if (player != kindUnknown) {
                EXPECT_EQ(after.playerShots(x, y).kind, player)
                    << "the player's shot at " << SquareName({x, y}).toStdString() << " changed";
            }
            // Ruling out the water round a sunk ship may turn a miss into a hit.
            const CellKind computer = before.computerShots(x, y).kind;
            // A hit has to stay one: if a square goes from kindHit to kindWater, the condition
            // holds and the comparison fails. Only a change to kindHit is let through.
            if (computer != kindUnknown && after.computerShots(x, y).kind != kindHit) {
                EXPECT_EQ(after.computerShots(x, y).kind, computer)
                    << "the computer's shot at " << SquareName({x, y}).toStdString() << " changed";
            }
        }
    }
    // Known squares that became unknown have failed above, so the difference is the number of new
    // shots: 7 before and 8 after passes, 9 does not. It is 0 when the input fired nothing.
    EXPECT_LE(ShotsFired(after.playerShots) - ShotsFired(before.playerShots), 1)
        << "more than one shot at once";
}

// A fleet is checked again only when it has changed.
void GameWatch::ExpectFleetsObeyTheRule(const GameState& s) {
    // An empty optional is unequal to every board, so the first call checks both fleets.
    if (checkedComputerFleet_ != s.computerFleet) {
        ExpectFleetObeysRule(s.computerFleet, /*numbered=*/true);
        checkedComputerFleet_ = s.computerFleet;
    }
    if (checkedPlayerFleet_ != s.playerFleet) {
        // A fleet still being laid is held to the ships placed so far, a finished one to the full
        // kFleetSize.
        const int laid = s.placingFleet ? s.shipsPlaced : kFleetSize;
        ExpectFleetObeysRule(s.playerFleet, /*numbered=*/false, laid);
        checkedPlayerFleet_ = s.playerFleet;
    }
}

// A square the computer has fired at now shows water, or a hit on a ship; a
// hit on water is one it ruled out without firing.
void GameWatch::NoteComputerShots(const GameState& s, bool battleJustBegan) {
    // Until here the board may still hold the last game's shots. They do not matter while a fleet
    // is laid, as the expected player's board is then drawn from the fleet alone.
    if (battleJustBegan) FillBoard(computerFired_, kindUnknown);
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            const CellKind kind = s.computerShots(x, y).kind;
            // The first kind noted stays, so a miss remains kindWater when the state later turns
            // it into a hit. This needs Check to run after each input: a miss ruled out before it
            // was noted would be taken for a square never fired at.
            if (computerFired_(x, y).kind != kindUnknown) continue;
            if (kind == kindWater || (kind == kindHit && IsShip(s.playerFleet(x, y).kind))) {
                computerFired_(x, y).kind = kind;
            }
        }
    }
}

// Every shot the player fires is answered by one of the computer's, unless it
// won the game; so the computer is ahead by one shot exactly when it began.
void GameWatch::ExpectSidesTakeTurns(const GameState& s, bool battleJustBegan) {
    const int player = ShotsFired(s.playerShots);
    const int computer = ShotsFired(computerFired_);
    if (battleJustBegan) {
        EXPECT_EQ(player, 0);
        EXPECT_LE(computer, 1);
        computerBegan_ = computer;
    }
    const int playerWon = s.computerShipsSunk == kFleetSize ? 1 : 0;
    // If the computer began and the player has fired 3 times, 4 = 3 + 1 - 0. If the player began
    // and won with shot 20, which gets no answer, 19 = 20 + 0 - 1. A computer shot at a square it
    // had already fired at adds nothing to its count and breaks the sum.
    EXPECT_EQ(computer, player + computerBegan_ - playerWon)
        << "a square fired at twice, or a turn missed";
    // The computer answers within the same input, so a game still running is waiting for the
    // player.
    if (s.gameRunning) {
        EXPECT_TRUE(s.playerTurn);
    }
}

void GameWatch::NoteEnd(const GameState& before, const GameState& after) {
    // Acts only on the step from running to not running. A game broken off by a new one is not
    // counted, since Check skips this call then.
    if (!before.gameRunning || after.gameRunning) return;
    ++tally_.gamesEnded;
    const bool playerWon = after.computerShipsSunk == kFleetSize;
    const bool computerWon = after.playerShipsSunk == kFleetSize;
    EXPECT_NE(playerWon, computerWon) << "a game ended with " << after.computerShipsSunk << " and "
                                      << after.playerShipsSunk << " ships sunk";
    EXPECT_EQ(TopMessage(after), Line(playerWon ? kPlayerWins : kComputerWins));
    tally_.playerWins += playerWon ? 1 : 0;
    tally_.computerWins += computerWon ? 1 : 0;
}

// On the player's board the piece and arrows of a placement are left out of the comparison, and
// any other mark has to lie on the placement's pointer square. On the computer's board nothing is
// left out, and the mark has to lie on the aim.
void GameWatch::ExpectAtMostOneMark(Main& window) {
    const GameState& s = window.State();
    const Picture& user = expected_.User(s, computerFired_);
    ExpectOnlyThePointersMark(
        MarkedSquares(window.Display().picUser(), user, PlacementDrawing(s, window.Placement())),
        window.Placement().Pointer().Square(), "the player's board");
    const Picture& computer = expected_.Computer(s);
    ExpectOnlyThePointersMark(MarkedSquares(window.Display().picComputer(), computer, {}),
                              window.Aim().Target(), "the computer's board");
}

// The cursor's ring lies on the grid lines round its square and on the
// square's outermost pixels; nothing else is drawn over a board's picture.
void GameWatch::ExpectAtMostOneCursor(Main& window) {
    int shown = 0;
    for (BoardBox* board : {window.picUser(), window.picComputer()}) {
        const QRect drawnOver = DrawnOverPicture(board);
        if (drawnOver.isEmpty()) continue;
        ++shown;
        const std::string name = board->objectName().toStdString();
        EXPECT_TRUE(board->hasFocus()) << name << " shows a cursor without focus";
        const Coord square = board->CursorSquare();
        const QRect ring = QRect(SquareTopLeft(square), QSize(kTile, kTile)).adjusted(-1, -1, 1, 1);
        EXPECT_TRUE(ring.contains(drawnOver))
            << name << " is drawn over beyond the ring round its cursor's square "
            << SquareName(square).toStdString();
    }
    EXPECT_LE(shown, 1) << "both boards show a cursor";
}

}  // namespace seawrangler::test
