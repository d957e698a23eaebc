// What both boards do with the pointer: whether it is over the grid, which
// square it is on, the position label's caption, and the thin black frame
// (the mark) drawn on the square under the pointer and taken away again.
#pragma once

#include <QString>
#include <optional>

#include "core/Board.h"
#include "core/Coord.h"
#include "render/ImageHolders.h"
#include "render/Picture.h"
#include "ui/BoardView.h"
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

// The pointer feedback of one board: its pointer square and mark flag, the
// board its squares are redrawn from, its picture, what the picture shows and
// its position label.
class PointerFeedback {
public:
    PointerFeedback(Coord& pointerSquare, bool& markShown, const Board& board, Picture& picture,
                    BoardView& view, ImageHolders& holders, Label& positionLabel);

    // The first steps of a press: the label names the square under (x, y),
    // or shows the bare caption; returns the square, if any.
    std::optional<Coord> ShowPressedSquare(int x, int y);
    // The first steps of a move. Off the grid the mark goes, the label shows
    // the bare caption and no square is under the pointer any more; inside
    // the square already under it nothing happens; on a new square the label
    // names it. Returns the new square, if any.
    std::optional<Coord> MoveToNewSquare(int x, int y);

    // Frames square when it holds water or is unknown on the board, and makes
    // it the pointer square with its mark shown; on any other square it draws
    // nothing and only clears the mark flag.
    void MarkSquare(Coord square);
    // When the mark flag is set, redraws square from the board (taking away
    // whatever was drawn over it) and clears the flag; otherwise does nothing.
    void RestoreSquare(Coord square);

private:
    Coord& pointerSquare_;
    bool& markShown_;
    const Board& board_;
    Picture& picture_;
    BoardView& view_;
    ImageHolders& holders_;
    Label& positionLabel_;
};

}  // namespace seawrangler
