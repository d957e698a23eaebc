// Runs the window's tests inside a widget application on the offscreen
// platform, so the window, its fonts and real Qt events work without a display.
// A platform already chosen stays: the offscreen one with screens of its own.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(u"offscreen")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
