// The cursor's steps, each kept on the board.
#include "ui/BoardCursor.h"

#include <algorithm>

namespace seawrangler {
namespace {

// Moves the cursor by changing one coordinate per step. Single steps pass through this clamp, so
// Left from column 1 computes 0 and returns 1; jumps assign an end directly. A step against an
// edge leaves the square unchanged, which BoardBox takes as no move.
int OnBoardLine(int i) { return std::clamp(i, 1, kBoardSize); }

}  // namespace

void BoardCursor::Step(CursorStep step) {
    switch (step) {
    case CursorStep::Left: square_.x = OnBoardLine(square_.x - 1); return;
    case CursorStep::Right: square_.x = OnBoardLine(square_.x + 1); return;
    case CursorStep::Up: square_.y = OnBoardLine(square_.y - 1); return;
    case CursorStep::Down: square_.y = OnBoardLine(square_.y + 1); return;
    case CursorStep::RowStart: square_.x = 1; return;
    case CursorStep::RowEnd: square_.x = kBoardSize; return;
    case CursorStep::ColumnTop: square_.y = 1; return;
    case CursorStep::ColumnBottom: square_.y = kBoardSize; return;
    }
}

}  // namespace seawrangler
