// The parts lie in their board's picture and belong to its table.
#include "ui/accessibility/AccessibleBoardPart.h"

#include <QWidget>

#include "render/BoardGeometry.h"

namespace seawrangler {

QWindow* AccessibleBoardPart::window() const {
    return board_ ? board_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleBoardPart::parent() const {
    return QAccessible::queryAccessibleInterface(board_.data());
}

QRect AccessibleBoardPart::TileOnScreen(QPoint topLeft) const {
    if (!board_) return {};
    return {board_->mapToGlobal(board_->contentsRect().topLeft() + topLeft), QSize(kTile, kTile)};
}

}  // namespace seawrangler
