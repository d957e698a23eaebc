// Qt's warning for a key the accessibility bus did not take is passed on the
// first time only, saying so; every other message is passed on each time.
#include <gtest/gtest.h>

#include <QDebug>
#include <QString>
#include <algorithm>
#include <vector>

#include "ui/RepeatedWarnings.h"

namespace seawrangler::test {
namespace {

std::vector<QString> passedOn;

void Record(QtMsgType, const QMessageLogContext&, const QString& text) { passedOn.push_back(text); }

// As Qt's bridge words it.
void KeyNotTaken() {
    qWarning() << "QSpiApplication::keyEventError " << "org.freedesktop.DBus.Error.NoReply"
               << "Did not receive a reply.";
}

TEST(RepeatedWarningsTest, AKeyThatTheBusDidNotTakeIsToldOnceOtherMessagesEveryTime) {
    passedOn.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Record);
    {
        const RepeatedWarnings repeatedWarnings;
        for (int key = 0; key < 20; ++key) {
            KeyNotTaken();
            qWarning("another warning");
        }
        ASSERT_EQ(passedOn.size(), 21u);
        EXPECT_TRUE(passedOn[0].startsWith("QSpiApplication::keyEventError")) << passedOn[0].toStdString();
        EXPECT_TRUE(passedOn[0].contains("told once")) << passedOn[0].toStdString();
        EXPECT_EQ(std::count(passedOn.begin(), passedOn.end(), "another warning"), 20);
    }
    KeyNotTaken();  // the handler before has it back
    qInstallMessageHandler(previous);
    EXPECT_EQ(passedOn.size(), 22u);
}

}  // namespace
}  // namespace seawrangler::test
