// What the rules ask to be drawn, in the order they ask for it. The drawing
// layer fulfils it on the window's pictures; tests record the calls.
#pragma once

#include "core/Board.h"
#include "core/Coord.h"
#include "core/MessageLines.h"

namespace seawrangler {

enum class BoardSide { User, Computer };  // the player's board picture, the computer's

class GameDisplay {
public:
    virtual ~GameDisplay() = default;

    // Frame, grid, labels, and the tile of tileCode (water or unknown; any
    // other code leaves the squares as they were) on every square.
    virtual void DrawEmptyBoard(BoardSide side, int tileCode) = 0;
    // Every square from its kind: tiles, ship pieces, hits left alone.
    virtual void DrawBoard(const Board& board, BoardSide side) = 0;
    // The water tile on one square, without presenting it yet.
    virtual void DrawWaterTile(Coord square, BoardSide side) = 0;
    // The animated explosion with its sound; leaves the last frame.
    virtual void ShowExplosion(Coord square, BoardSide side) = 0;
    // The ship piece that belongs at square of fleet, presented at once.
    virtual void DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) = 0;
    virtual void Refresh(BoardSide side) = 0;

    // The message panel: cleared, the three lines printed, presented.
    virtual void ShowMessages(const MessageLines& lines) = 0;
    // The message panel cleared and presented.
    virtual void ClearMessagePanel() = 0;
};

// Draws nothing: for simulations and benchmarks that only play.
class NoDisplay final : public GameDisplay {
public:
    void DrawEmptyBoard(BoardSide, int) override {}
    void DrawBoard(const Board&, BoardSide) override {}
    void DrawWaterTile(Coord, BoardSide) override {}
    void ShowExplosion(Coord, BoardSide) override {}
    void DrawShipSquare(Coord, BoardSide, const Board&, bool) override {}
    void Refresh(BoardSide) override {}
    void ShowMessages(const MessageLines&) override {}
    void ClearMessagePanel() override {}
};

}  // namespace seawrangler
