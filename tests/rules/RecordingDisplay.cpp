// How each display call is written down.
#include "RecordingDisplay.h"

namespace seawrangler {
namespace {

// Turns each display call into one line of text appended to calls_, so the order of the lines is
// the order of the calls. The helpers below give sides, squares and boards a single spelling that
// the overrides share; changing a word or separator here changes the strings that tests compare
// against.
std::string SideName(BoardSide side) { return side == BoardSide::User ? "User" : "Computer"; }

std::string SquareName(Coord square) { return std::to_string(square.x) + "," + std::to_string(square.y); }

// Square (1,1) sets the kind the others must match, and the first difference ends the scan. Only
// kinds are compared, so differing ship numbers or flags don't make a board "mixed".
std::string BoardSummary(const Board& board) {
    const CellKind first = board(1, 1).kind;
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (board(x, y).kind != first) return "mixed";
        }
    }
    return std::to_string(first);
}

}  // namespace

void RecordingDisplay::DrawEmptyBoard(BoardSide side, int tileCode) {
    calls_.push_back("DrawEmptyBoard(" + SideName(side) + "," + std::to_string(tileCode) + ")");
}

void RecordingDisplay::DrawBoard(const Board& board, BoardSide side) {
    calls_.push_back("DrawBoard(" + SideName(side) + "," + BoardSummary(board) + ")");
}

void RecordingDisplay::DrawWaterTile(Coord square, BoardSide side) {
    calls_.push_back("DrawWaterTile(" + SideName(side) + "," + SquareName(square) + ")");
}

void RecordingDisplay::ShowExplosion(Coord square, BoardSide side) {
    calls_.push_back("ShowExplosion(" + SideName(side) + "," + SquareName(square) + ")");
}

// The kind is read from the fleet during the call, so later changes to that board leave the
// recorded line as it was.
void RecordingDisplay::DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) {
    calls_.push_back("DrawShipSquare(" + SideName(side) + "," + SquareName(square) + "," +
                     std::to_string(fleet(square).kind) + "," + (grayed ? "grayed" : "normal") + ")");
}

void RecordingDisplay::Refresh(BoardSide side) { calls_.push_back("Refresh(" + SideName(side) + ")"); }

void RecordingDisplay::ShowMessages(const MessageLines& lines) {
    calls_.push_back("ShowMessages(" + lines[0] + "|" + lines[1] + "|" + lines[2] + ")");
}

void RecordingDisplay::ClearMessagePanel() { calls_.push_back("ClearMessagePanel()"); }

}  // namespace seawrangler
