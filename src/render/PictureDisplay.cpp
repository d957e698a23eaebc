// The game's display on the window's pictures: each request of the rules goes
// to the drawing function that serves it.
#include "render/PictureDisplay.h"

#include <QGuiApplication>
#include <utility>

#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/MessagePanel.h"
#include "render/ShipSprites.h"

namespace seawrangler {
namespace {

const QColor kMessagesBack{0, 0, 0};
const QColor kMessagesText{0, 255, 0};

Picture MakeMessagesPicture() {
    Picture picture(kMessagesWidth, kMessagesHeight, kMessagesBack);
    picture.SetForeColor(kMessagesText);
    picture.SetFont(QGuiApplication::font());
    return picture;
}

}  // namespace

PictureDisplay::PictureDisplay(ImageHolders holders, PlaySoundFunction playSound,
                               PauseFunction pause)
    : holders_(std::move(holders)),
      picUser_(NewBoardPicture()),
      picComputer_(NewBoardPicture()),
      picUserMessages_(MakeMessagesPicture()),
      explosion_(holders_, std::move(playSound), std::move(pause)) {}

Picture& PictureDisplay::BoardPicture(BoardSide side) {
    return side == BoardSide::User ? picUser_ : picComputer_;
}

void PictureDisplay::DrawEmptyBoard(BoardSide side, int tileCode) {
    seawrangler::DrawEmptyBoard(BoardPicture(side), tileCode, holders_);
}

void PictureDisplay::DrawBoard(const Board& board, BoardSide side) {
    seawrangler::DrawBoard(board, BoardPicture(side), holders_);
}

void PictureDisplay::DrawWaterTile(Coord square, BoardSide side) {
    CopyTile(square, BoardPicture(side), holders_.picWater);
}

void PictureDisplay::ShowExplosion(Coord square, BoardSide side) {
    explosion_.ShowExplosion(square, BoardPicture(side));
}

void PictureDisplay::DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) {
    seawrangler::DrawShipSquare(square, BoardPicture(side), fleet, grayed, holders_);
}

void PictureDisplay::Refresh(BoardSide side) { BoardPicture(side).Refresh(); }

void PictureDisplay::ShowMessages(const MessageLines& lines) {
    ShowMessageLines(picUserMessages_, lines);
}

void PictureDisplay::ClearMessagePanel() { seawrangler::ClearMessagePanel(picUserMessages_); }

}  // namespace seawrangler
