// The display the rules draw through, as the window gives it to them: each
// request goes on to the pictures, and what it puts on each square is noted
// for a screen reader, with every shot it shows and each new top line of the
// message panel.
#pragma once

#include <string>

#include "core/GameDisplay.h"
#include "render/PictureDisplay.h"
#include "ui/BoardView.h"
#include "ui/Narration.h"

namespace seawrangler {

class DescribedDisplay final : public GameDisplay {
public:
    explicit DescribedDisplay(PictureDisplay& pictures) : pictures_(pictures) {}

    BoardView& View(BoardSide side) { return side == BoardSide::User ? user_ : computer_; }
    Narration& News() { return news_; }

    void DrawEmptyBoard(BoardSide side, int tileCode) override;
    void DrawBoard(const Board& board, BoardSide side) override;
    void DrawWaterTile(Coord square, BoardSide side) override;
    void ShowExplosion(Coord square, BoardSide side) override;
    void DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) override;
    void Refresh(BoardSide side) override;
    void ShowMessages(const MessageLines& lines) override;
    void ClearMessagePanel() override;

private:
    PictureDisplay& pictures_;
    BoardView user_;
    BoardView computer_;
    Narration news_;
    std::string topLine_;
};

}  // namespace seawrangler
