// One news of an input, for a screen reader whatever has focus: a
// notification named by the news, shown once. Each news is a notice of its
// own, so that a screen reader that reads it late still reads its own news.
// It takes no room and draws nothing.
#pragma once

#include <QString>
#include <QWidget>

namespace seawrangler {

class NewsNotice : public QWidget {
    Q_OBJECT

public:
    // Hidden until shown.
    NewsNotice(const QString& news, QWidget* parent);
};

}  // namespace seawrangler
