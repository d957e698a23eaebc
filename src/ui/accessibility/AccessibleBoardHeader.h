// A column letter or a row number of a board, as a header of its table.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "ui/BoardBox.h"

namespace seawrangler {

class AccessibleBoardHeader : public QAccessibleInterface {
public:
    // index counts from 0: column A or row 1.
    AccessibleBoardHeader(BoardBox* board, Qt::Orientation orientation, int index);

    bool isValid() const override { return !board_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // The header's text: "A" to "J", or "1" to "10".
    static QString Caption(Qt::Orientation orientation, int index);

private:
    QPointer<BoardBox> board_;
    Qt::Orientation orientation_;
    int index_;
};

}  // namespace seawrangler
