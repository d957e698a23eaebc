// What a square and a header of a board's table have in common: a leaf of
// the table, no object of its own, valid as long as its board lives, and
// its text not to be set.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "ui/BoardBox.h"

namespace seawrangler {

class AccessibleBoardPart : public QAccessibleInterface {
public:
    explicit AccessibleBoardPart(BoardBox* board) : board_(board) {}

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // Null once the board is gone.
    BoardBox* Board() const { return board_.data(); }
    // Where a tile-sized part at topLeft of the board's picture lies on the
    // screen.
    QRect TileOnScreen(QPoint topLeft) const;

private:
    QPointer<BoardBox> board_;
};

}  // namespace seawrangler
