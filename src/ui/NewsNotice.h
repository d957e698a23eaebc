// The news of the last input, for a screen reader whatever has focus: a
// notification named by the news and shown anew with each. It takes no room
// and draws nothing.
#pragma once

#include <QString>
#include <QWidget>

namespace seawrangler {

class NewsNotice : public QWidget {
    Q_OBJECT

public:
    explicit NewsNotice(QWidget* parent);

    // Hidden, then shown again with news as its name.
    void Show(const QString& news);
};

}  // namespace seawrangler
