// The game's display on the window's three pictures: the two boards and the
// message panel, drawn from the image holders, with the explosion and its sound.
// Each board is drawn through its ShownBoard, which records what its squares
// show.
#pragma once

#include "core/GameDisplay.h"
#include "render/Explosion.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"
#include "render/ShownBoard.h"

namespace seawrangler {

class SoundPlayer;

// The message panel's picture: three lines of text below the boards.
inline constexpr int kMessagesWidth = 610;
inline constexpr int kMessagesHeight = 57;

class PictureDisplay final : public GameDisplay {
public:
    // The board pictures take the application's palette and font, so a
    // QGuiApplication must exist.
    PictureDisplay(ImageHolders holders, SoundPlayer& sound, PauseFunction pause = SleepThread);
    PictureDisplay(ImageHolders holders, PlaySoundFunction playSound,
                   PauseFunction pause = SleepThread);
    PictureDisplay(const PictureDisplay&) = delete;
    PictureDisplay& operator=(const PictureDisplay&) = delete;

    // The window presents these and draws its pointer feedback on them.
    Picture& picUser() { return picUser_; }
    Picture& picComputer() { return picComputer_; }
    Picture& picUserMessages() { return picUserMessages_; }
    ShownBoard& Shown(BoardSide side) { return side == BoardSide::User ? userShown_ : computerShown_; }
    ImageHolders& Holders() { return holders_; }

    void DrawEmptyBoard(BoardSide side, int tileCode) override;
    void DrawBoard(const Board& board, BoardSide side) override;
    void DrawWaterTile(Coord square, BoardSide side) override;
    void ShowExplosion(Coord square, BoardSide side) override;
    void DrawShipSquare(Coord square, BoardSide side, const Board& fleet, bool grayed) override;
    void Refresh(BoardSide side) override;
    void ShowMessages(const MessageLines& lines) override;
    void ClearMessagePanel() override;

private:
    ImageHolders holders_;
    Picture picUser_;
    Picture picComputer_;
    Picture picUserMessages_;
    Explosion explosion_;  // reads holders_, so it comes after them
    ShownBoard userShown_;
    ShownBoard computerShown_;
};

}  // namespace seawrangler
