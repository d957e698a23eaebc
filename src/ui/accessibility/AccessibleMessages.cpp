// The panel prints its lines one below the other from its top-left corner, a
// line's height apart.
#include "ui/accessibility/AccessibleMessages.h"

namespace seawrangler {

AccessibleMessages::AccessibleMessages(MessagePanelBox* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText) {}

void* AccessibleMessages::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// characterRect starts from this corner, and offsetAtPoint goes through characterRect, so both
// agree on where the text lies.
QPoint AccessibleMessages::TextOrigin() const {
    return widget()->mapToGlobal(widget()->contentsRect().topLeft());
}

void AccessibleMessages::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleMessages::text(int startOffset, int endOffset) const {
    // The end offset is not included: 2 to 5 gives three characters.
    return Lines().mid(startOffset, endOffset - startOffset);
}

QRect AccessibleMessages::characterRect(int offset) const {
    const QString lines = Lines();
    if (offset < 0 || offset >= lines.size()) return {};
    // In "ab\ncd" offset 4 is the d: the last line break before it is at 2, so its line starts at
    // 3, its row is 1 and "c" stands before it. A line break counts to the line it ends. Offset 0
    // is set apart because a search from -1 would start at the end of the text.
    const int lineStart = offset == 0 ? 0 : lines.lastIndexOf(u'\n', offset - 1) + 1;
    const int row = lines.left(lineStart).count(u'\n');
    const QString before = lines.mid(lineStart, offset - lineStart);
    const QString character = lines.mid(offset, 1);
    const float height = Panel().TextHeight();
    const QPointF topLeft(Panel().TextWidth(before), row * height);
    const QSizeF size(Panel().TextWidth(character), height);
    // The rectangle is rounded outwards to whole pixels, so neighbours may share a column of them;
    // offsetAtPoint then gives the earlier character.
    return QRectF(topLeft, size).toAlignedRect().translated(TextOrigin());
}

int AccessibleMessages::offsetAtPoint(const QPoint& point) const {
    const QString lines = Lines();
    for (int offset = 0; offset < lines.size(); ++offset) {
        if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
}

QString AccessibleMessages::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

}  // namespace seawrangler
