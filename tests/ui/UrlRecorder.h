// A stand-in for the desktop's URL opener: writes down what it is asked to open.
#pragma once

#include <QObject>
#include <QUrl>
#include <vector>

namespace seawrangler::test {

class UrlRecorder : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

}  // namespace seawrangler::test
