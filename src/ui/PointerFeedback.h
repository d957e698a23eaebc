// What both boards do with the pointer: whether it is over the grid, which
// square it is on, the position label's caption, and the thin black frame
// (the mark) drawn on the square under the pointer and taken away again.
#pragma once

#include <QString>
#include <optional>

#include "core/Board.h"
#include "core/Coord.h"
#include "render/ShownBoard.h"
#include "ui/Label.h"

namespace seawrangler {

// The position labels' caption while the pointer is not over a board's grid.
inline const QString kBarePositionCaption = QStringLiteral("Huidige Positie:");

// Over the ten columns and rows of squares, not the label bands.
bool OverGrid(int x, int y);
// The square under a position that is over the grid; a grid line's pixel
// belongs to the square before it.
Coord PixelToSquare(int x, int y);
// "Huidige Positie: " followed by the column letter and the row number.
QString PositionCaption(Coord square);

// The pointer feedback of one board: the square under the pointer, whether
// a mark lies on it and whether a button is held, kept across new games;
// and the board its squares are redrawn from, the picture they are drawn
// on and its position label.
class PointerFeedback {
public:
    PointerFeedback(const Board& board, ShownBoard& shown, Label& positionLabel);

    // The square under the pointer; x = -1 when there is none.
    Coord Square() const { return square_; }
    bool MarkShown() const { return markShown_; }
    bool ButtonDown() const { return buttonDown_; }

    // The first steps of a press: the button is held, and the label names
    // the square under (x, y) or shows the bare caption; returns the square,
    // if any.
    std::optional<Coord> ShowPressedSquare(int x, int y);
    // The first steps of a move. Off the grid the mark goes, the label shows
    // the bare caption and no square is under the pointer any more; inside
    // the square already under it nothing happens; on a new square the label
    // names it. Returns the new square, if any.
    std::optional<Coord> MoveToNewSquare(int x, int y);
    // The last step of a move: square is now the one under the pointer.
    void SettleOn(Coord square) { square_ = square; }
    // Something other than the mark, drawn over the square under the
    // pointer, is to be taken away as the mark is.
    void NoteDrawnOver() { markShown_ = true; }
    // The release: the mark is taken away and the button is no longer held.
    void Release();

    // Frames square when it holds water or is unknown on the board, and makes
    // it the pointer square with its mark shown; on any other square it draws
    // nothing and only clears the mark flag.
    void MarkSquare(Coord square);
    // When the mark flag is set, redraws square from the board (taking away
    // whatever was drawn over it) and clears the flag; otherwise does nothing.
    void RestoreSquare(Coord square);

private:
    Coord square_ = kNoSquare;
    bool markShown_ = false;
    bool buttonDown_ = false;
    const Board& board_;
    ShownBoard& shown_;
    Label& positionLabel_;
};

}  // namespace seawrangler
