// One news of an input, for a screen reader whatever has focus: a
// notification named by the news, shown once. Each news is a notice of its
// own, so that a screen reader that reads it late still reads its own news.
// It takes no room and draws nothing. Its accessible interface is named by
// the news it was made with: an accessible name set on the widget would send
// a screen reader one more event a news, and a screen reader that falls far
// behind throws events away.
#pragma once

#include <QString>
#include <QWidget>

namespace seawrangler {

class NewsNotice : public QWidget {
    Q_OBJECT

public:
    // Hidden until shown.
    NewsNotice(QString news, QWidget* parent);

    const QString& News() const { return news_; }

private:
    QString news_;
};

}  // namespace seawrangler
