// A GameDisplay that writes down every call as a short readable line, so a
// test can compare what the rules asked to draw, and in which order.
#pragma once

#include <string>
#include <vector>

#include "core/GameDisplay.h"

namespace seawrangler {

// Lines look like "DrawEmptyBoard(User,1)", "DrawWaterTile(Computer,4,7)",
// "DrawShipSquare(User,3,2,6,grayed)" (with the fleet's kind on that square),
// "Refresh(Computer)" and "ShowMessages(Game Started  ||)" (the three lines
// joined by '|'). DrawBoard names the one kind the whole board holds, or "mixed".
class RecordingDisplay final : public GameDisplay {
public:
    void DrawEmptyBoard(BoardSide side, int tileCode) override;
    void DrawBoard(const Board& board, BoardSide side) override;
    void DrawWaterTile(Coord square, BoardSide side) override;
    void ShowExplosion(Coord square, BoardSide side) override;
    void DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) override;
    void Refresh(BoardSide side) override;
    void ShowMessages(const MessageLines& lines) override;
    void ClearMessagePanel() override;

    const std::vector<std::string>& Calls() const { return calls_; }
    void Forget() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

}  // namespace seawrangler
