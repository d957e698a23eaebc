// One square of a board as a cell of its accessible table: named by what it
// shows, focused while the board has focus and the cursor is on it, placed
// where it lies on the screen, headed by its column and row, and pressed as
// the Enter key presses it.
#pragma once

#include "core/Coord.h"
#include "ui/accessibility/AccessibleBoardPart.h"

namespace seawrangler {

class AccessibleSquare : public AccessibleBoardPart,
                         public QAccessibleTableCellInterface,
                         public QAccessibleActionInterface {
public:
    // The headers are the table's, which outlive the square.
    AccessibleSquare(BoardBox* board, Coord square, QAccessible::Id columnHeader,
                     QAccessible::Id rowHeader);

    Coord Square() const { return square_; }

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return square_.x - 1; }
    int rowIndex() const override { return square_.y - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool HasCursor() const;

    Coord square_;
    QAccessible::Id columnHeader_;
    QAccessible::Id rowHeader_;
};

}  // namespace seawrangler
