// Qt's accessibility bridge warns once for every key while the accessibility
// bus does not answer: the first warning says all there is to say, and the
// rest would flood stderr with a line a key. Those warnings are passed on the
// first time only; every other message goes on as before.
#pragma once

#include <QtGlobal>

namespace seawrangler {

class RepeatedWarnings {
public:
    // Create once the application has started, after HeldStartupMessages
    // has let go; one at a time.
    RepeatedWarnings();
    ~RepeatedWarnings();
    RepeatedWarnings(const RepeatedWarnings&) = delete;
    RepeatedWarnings& operator=(const RepeatedWarnings&) = delete;

private:
    static void Pass(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_ = nullptr;
};

}  // namespace seawrangler
