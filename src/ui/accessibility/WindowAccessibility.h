// The window's accessibility in one place: the interfaces of the controls
// whose meaning Qt cannot see (the boards as tables, the message panel as
// text, the link, the news as a notification), and the one object that turns
// what the controls say changed into the events a screen reader hears.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <vector>

#include "core/Coord.h"
#include "ui/BoardBox.h"
#include "ui/MessagePanelBox.h"
#include "ui/NewsNotice.h"

namespace seawrangler {

class WindowAccessibility : public QObject {
    Q_OBJECT

public:
    // Installs the interfaces with Qt, once however many windows are made.
    // Qt keeps the first interface it makes for a control, and makes one as
    // soon as a control is given a name, so this comes before the window's
    // controls.
    WindowAccessibility();

    // Tells of the changes each says, while an assistive technology listens.
    void Watch(BoardBox& board);
    void Watch(MessagePanelBox& panel);
    // The news of every board is shown on notices in area.
    void TellNewsIn(QWidget& area) { newsArea_ = &area; }

private:
    void FocusCursorSquare(BoardBox& board);
    void NameSquares(BoardBox& board, const std::vector<Coord>& squares);
    void ShowNews(const QString& news);
    void TellLines(MessagePanelBox& panel, const QString& before);

    QWidget* newsArea_ = nullptr;
    std::deque<QPointer<NewsNotice>> notices_;  // the latest last
};

}  // namespace seawrangler
