// Each drawing request passed on, what it shows noted first: a drawing
// presents itself, and the names of what it drew go out when it does. The
// rules draw a shot's water or explosion on the computer's board only for the
// player's shot, and water or a grey piece on the player's board only for the
// computer's; the computer's ships are drawn only once sunk.
#include "ui/DescribedDisplay.h"

namespace seawrangler {

void DescribedDisplay::DrawEmptyBoard(BoardSide side, int tileCode) {
    if (tileCode == kindWater || tileCode == kindUnknown) {
        View(side).NoteAll(*ShowsOfKind(static_cast<CellKind>(tileCode)));
    }
    pictures_.DrawEmptyBoard(side, tileCode);
}

void DescribedDisplay::DrawBoard(const Board& board, BoardSide side) {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) {
            if (const auto shows = ShowsOfKind(board.Kind({x, y}))) View(side).Note({x, y}, *shows);
        }
    }
    pictures_.DrawBoard(board, side);
}

void DescribedDisplay::DrawWaterTile(Coord square, BoardSide side) {
    View(side).Note(square, SquareShows::Water);
    pictures_.DrawWaterTile(square, side);
    if (side == BoardSide::Computer) {
        news_.PlayerShot(square, /*hit=*/false);
    } else {
        news_.Shot(square, /*hit=*/false);
    }
}

void DescribedDisplay::ShowExplosion(Coord square, BoardSide side) {
    View(side).Note(square, SquareShows::Hit);
    pictures_.ShowExplosion(square, side);
    news_.PlayerShot(square, /*hit=*/true);
}

void DescribedDisplay::DrawShipSquare(Coord square, BoardSide side, const Board& fleet,
                                      bool grayed) {
    if (grayed) {
        View(side).Note(square, SquareShows::Hit);
        news_.Shot(square, /*hit=*/true);
    } else {
        const bool sunk = side == BoardSide::Computer;
        View(side).Note(square, sunk ? SquareShows::Sunk : SquareShows::Ship);
    }
    pictures_.DrawShipSquare(square, side, fleet, grayed);
}

void DescribedDisplay::Refresh(BoardSide side) { pictures_.Refresh(side); }

void DescribedDisplay::ShowMessages(const MessageLines& lines) {
    pictures_.ShowMessages(lines);
    if (lines[0] == topLine_) return;
    topLine_ = lines[0];
    news_.NewTopLine(topLine_);
}

void DescribedDisplay::ClearMessagePanel() {
    pictures_.ClearMessagePanel();
    topLine_.clear();
}

}  // namespace seawrangler
