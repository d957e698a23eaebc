// Qt's messages while the application starts are held back, and handed on in
// their order, categories kept, once it has started; later ones go straight
// on. (A fatal one, which ends the program, is tested by starting the game
// without a display.)
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <vector>

#include "ui/HeldStartupMessages.h"

namespace seawrangler::test {
namespace {

Q_LOGGING_CATEGORY(kStartCategory, "seawrangler.test.start")

std::vector<QString> passedOn;

void Record(QtMsgType, const QMessageLogContext& context, const QString& text) {
    passedOn.push_back(QString::fromUtf8(context.category ? context.category : "") + ": " + text);
}

class HeldStartupMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        passedOn.clear();
        previous_ = qInstallMessageHandler(Record);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

    QtMessageHandler previous_ = nullptr;
};

TEST_F(HeldStartupMessagesTest, MessagesWaitUntilTheStartIsOverThenGoOnInOrder) {
    {
        HeldStartupMessages held;
        qWarning("first");
        qCWarning(kStartCategory) << "second";
        EXPECT_TRUE(passedOn.empty());
        held.Release();
        EXPECT_EQ(passedOn, (std::vector<QString>{"default: first", "seawrangler.test.start: second"}));
        qWarning("after the start");
        held.Release();  // a second release hands nothing on again
    }
    EXPECT_EQ(passedOn.size(), 3u);
    EXPECT_EQ(passedOn.back(), "default: after the start");
}

}  // namespace
}  // namespace seawrangler::test
