// The game's display on the window's pictures: each request of the rules goes
// to the drawing function that serves it.
#include "render/PictureDisplay.h"

#include <QGuiApplication>
#include <utility>

#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/MessagePanelDrawing.h"
#include "render/SoundPlayer.h"

namespace seawrangler {
namespace {

const QColor kMessagesBack{0, 0, 0};
const QColor kMessagesText{0, 255, 0};

// The back colour must go in through the constructor, which fills the image at once; SetBackColor
// alone would show only from the next Cls.
Picture MakeMessagesPicture() {
    Picture picture(kMessagesWidth, kMessagesHeight, kMessagesBack);
    picture.SetForeColor(kMessagesText);
    picture.SetFont(QGuiApplication::font());
    return picture;
}

}  // namespace

// The lambda holds sound by reference, so the player must outlive this display.
PictureDisplay::PictureDisplay(ImageHolders holders, SoundPlayer& sound, PauseFunction pause)
    : PictureDisplay(
          std::move(holders),
          [&sound](int id, const QString& type) { sound.PlayResourceSound(id, type); },
          std::move(pause)) {}

// The parameter holders is empty once moved from, so what follows is built on the member holders_.
// Explosion keeps a reference to it, not a copy, so holders_ must be initialised first and stay in
// place as long as explosion_ is used.
PictureDisplay::PictureDisplay(ImageHolders holders, PlaySoundFunction playSound,
                               PauseFunction pause)
    : holders_(std::move(holders)),
      picUser_(NewBoardPicture()),
      picComputer_(NewBoardPicture()),
      picUserMessages_(MakeMessagesPicture()),
      explosion_(holders_, std::move(playSound), std::move(pause)),
      userShown_(picUser_, holders_, SquareShows::Ship),
      computerShown_(picComputer_, holders_, SquareShows::Sunk) {}

void PictureDisplay::DrawEmptyBoard(BoardSide side, int tileCode) {
    Shown(side).DrawEmpty(tileCode);
}

void PictureDisplay::DrawBoard(const Board& board, BoardSide side) { Shown(side).DrawAll(board); }

void PictureDisplay::DrawWaterTile(Coord square, BoardSide side) { Shown(side).DrawWater(square); }

// One explosion_ serves both sides, since it is handed its picture with each call. Its run holds
// the calling thread: nine pauses of 56 ms, 504 ms in all, when pause sleeps.
void PictureDisplay::ShowExplosion(Coord square, BoardSide side) {
    Shown(side).ShowExplosion(square, explosion_);
}

void PictureDisplay::DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) {
    Shown(side).DrawShipSquare(square, fleet, grayed);
}

void PictureDisplay::Refresh(BoardSide side) { Shown(side).Refresh(); }

// Presents the panel itself; Refresh takes a board side and does not reach it.
void PictureDisplay::ShowMessages(const MessageLines& lines) {
    ShowMessageLines(picUserMessages_, lines);
}

// The qualifier is needed: inside the class the plain name finds this member, which hides the free
// function.
void PictureDisplay::ClearMessagePanel() { seawrangler::ClearMessagePanel(picUserMessages_); }

}  // namespace seawrangler
