// The message panel as a screen reader finds it: its three lines as text,
// read line by line, each character where the panel prints it.
#pragma once

#include <QAccessibleWidget>

#include "ui/MessagePanelBox.h"

namespace seawrangler {

class AccessibleMessages : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMessages(MessagePanelBox* panel);

    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return Lines().size(); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    const MessagePanelBox* Box() const { return static_cast<const MessagePanelBox*>(widget()); }
    const QString& Lines() const { return Box()->Lines(); }
    const Picture& Panel() const { return Box()->ShownPicture(); }
    // Where the panel's printed text starts, on the screen.
    QPoint TextOrigin() const;
};

}  // namespace seawrangler
