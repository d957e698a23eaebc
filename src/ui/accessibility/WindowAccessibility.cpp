// One factory for the window's controls, which Qt asks for each class of an
// object in turn, the object's own class first; and the events. Whether an
// assistive technology listens is asked before each: the platform's bridge
// keeps the answer once it has been made, which the program's start does.
#include "ui/accessibility/WindowAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

#include "ui/LinkLabel.h"
#include "ui/accessibility/AccessibleBoard.h"
#include "ui/accessibility/AccessibleLink.h"
#include "ui/accessibility/AccessibleMessages.h"

namespace seawrangler {
namespace {

// A screen reader that falls this many news behind still reads each as it was.
constexpr std::size_t kNoticesKept = 16;

QAccessibleInterface* WindowInterface(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardBox*>(object)) return new AccessibleBoard(board);
    if (auto* link = qobject_cast<LinkLabel*>(object)) return new AccessibleLink(link);
    if (auto* panel = qobject_cast<MessagePanelBox*>(object)) return new AccessibleMessages(panel);
    if (auto* notice = qobject_cast<NewsNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification, notice->News());
    }
    return nullptr;
}

void Send(QAccessibleInterface* interface, QAccessible::Event type) {
    QAccessibleEvent event(interface, type);
    QAccessible::updateAccessibility(&event);
}

AccessibleBoard* Table(BoardBox& board) {
    return static_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(&board));
}

}  // namespace

WindowAccessibility::WindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterface);
        return true;
    }();
    (void)installed;
}

void WindowAccessibility::Watch(BoardBox& board) {
    connect(&board, &BoardBox::CursorMoved, this, [this, &board] { FocusCursorSquare(board); });
    connect(&board, &BoardBox::SquaresRedrawn, this,
            [this, &board](const std::vector<Coord>& squares) { NameSquares(board, squares); });
    connect(&board, &BoardBox::NewsTold, this, &WindowAccessibility::ShowNews);
    // Qt tells of the board's own focus after the focus has changed; the
    // square's focus must come after it to stay with the screen reader.
    connect(qApp, &QApplication::focusChanged, this, [this, &board](QWidget*, QWidget* now) {
        if (now != &board) return;
        QMetaObject::invokeMethod(
            this, [this, &board] { if (board.hasFocus()) FocusCursorSquare(board); },
            Qt::QueuedConnection);
    });
}

void WindowAccessibility::Watch(MessagePanelBox& panel) {
    connect(&panel, &MessagePanelBox::LinesChanged, this,
            [this, &panel](const QString& before) { TellLines(panel, before); });
}

void WindowAccessibility::FocusCursorSquare(BoardBox& board) {
    if (!QAccessible::isActive()) return;
    Send(Table(board)->Square(board.CursorSquare()), QAccessible::Focus);
}

void WindowAccessibility::NameSquares(BoardBox& board, const std::vector<Coord>& squares) {
    if (!QAccessible::isActive()) return;
    AccessibleBoard* table = Table(board);
    for (const Coord square : squares) Send(table->Square(square), QAccessible::NameChanged);
}

// The news before goes out of sight, but stays to be read a while longer.
void WindowAccessibility::ShowNews(const QString& news) {
    if (!newsArea_ || !QAccessible::isActive()) return;
    if (!notices_.empty() && notices_.back()) notices_.back()->hide();
    if (notices_.size() == kNoticesKept) {
        delete notices_.front();
        notices_.pop_front();
    }
    notices_.push_back(new NewsNotice(news, newsArea_));
    notices_.back()->show();
}

void WindowAccessibility::TellLines(MessagePanelBox& panel, const QString& before) {
    if (!QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent event(&panel, 0, before, panel.Lines());
    QAccessible::updateAccessibility(&event);
}

}  // namespace seawrangler
