// A column letter or a row number of a board, as a header of its table.
#pragma once

#include "ui/accessibility/AccessibleBoardPart.h"

namespace seawrangler {

class AccessibleBoardHeader : public AccessibleBoardPart {
public:
    // index counts from 0: column A or row 1.
    AccessibleBoardHeader(BoardBox* board, Qt::Orientation orientation, int index);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // The header's text: "A" to "J", or "1" to "10".
    static QString Caption(Qt::Orientation orientation, int index);

private:
    Qt::Orientation orientation_;
    int index_;
};

}  // namespace seawrangler
