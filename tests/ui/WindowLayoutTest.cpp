// The window as it opens: caption, fixed size, icon, background, every
// control where the layout puts it, the menu, and fonts in which every text
// fits its control whole, also on a desktop with a larger font.
#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>

#include "WindowTest.h"

namespace seawrangler::test {
namespace {

// Opens a window through the WindowTest fixture and reads its widgets straight after, sending no
// pointer or key events. The expected positions and sizes are written out as pixel numbers, so a
// change of layout has to be made here too. The text test also changes the application's font,
// which belongs to the whole process, and so puts it back before it ends.
class WindowLayoutTest : public WindowTest {};

TEST_F(WindowLayoutTest, TheWindowHasItsCaptionSizeIconAndBackground) {
    Open();
    EXPECT_EQ(Window().windowTitle(), "Seawrangler");
    EXPECT_EQ(Window().Form()->size(), QSize(698, 389));
    EXPECT_EQ(Window().Form()->mapTo(&Window(), QPoint(0, 0)),
              QPoint(0, Window().menuBar()->height()));
    // A window whose smallest and largest sizes agree cannot be resized by the user; that is how
    // the size stays fixed.
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_EQ(Window().size(), Window().maximumSize());
    const QList<QSize> iconSizes = Window().windowIcon().availableSizes();
    for (const int size : {16, 24, 32, 48}) EXPECT_TRUE(iconSizes.contains(QSize(size, size))) << size;
    // Qt fills a widget with its background role only when autoFillBackground is on, so the role
    // below would show nothing without it.
    EXPECT_TRUE(Window().Form()->autoFillBackground());
    EXPECT_EQ(Window().Form()->backgroundRole(), QPalette::Dark);
}

TEST_F(WindowLayoutTest, EveryControlLiesWhereTheLayoutPutsIt) {
    Open();
    struct Control {
        const char* name;
        QRect geometry;
    };
    const Control controls[] = {
        {"lblPositionU", {34, 8, 129, 17}},     {"lblPositionC", {370, 8, 129, 17}},
        {"picUser", {38, 25, 275, 275}},        {"picComputer", {373, 25, 275, 275}},
        {"picUserMessages", {38, 305, 610, 57}}, {"Label2", {264, 368, 121, 17}},
        {"lblVostramere", {384, 368, 169, 17}}, {"Label1", {544, 368, 145, 17}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        const QWidget* control = Window().Form()->findChild<QWidget*>(c.name);
        // Ends the test on a missing name, before the null pointer is used.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.geometry);
    }
    // A frame would be cut from the control's 275 by 275 pixels, leaving less than that for the
    // picture.
    EXPECT_EQ(Window().picUser()->frameWidth(), 0);
    EXPECT_EQ(Window().picComputer()->frameWidth(), 0);
    EXPECT_GT(Window().picUserMessages()->frameWidth(), 0);
    EXPECT_EQ(Window().lblVostramere()->text(), "Vostramere Corporation.");
    // alignment() also carries the vertical flags, so the right flag is tested alone.
    EXPECT_TRUE(Window().Label1()->alignment() & Qt::AlignRight);
    for (const Label* label : {Window().lblPositionU(), Window().lblPositionC(), Window().Label1(),
                               Window().Label2(), Window().lblVostramere()}) {
        EXPECT_EQ(label->ForeColor(), QColor(0, 255, 0)) << label->objectName().toStdString();
        // Neighbouring notices overlap: Label2 ends at 264 + 121 = 385, past 384 where
        // lblVostramere starts, and lblVostramere ends at 553, past Label1's 544. A filled
        // background would paint over the neighbour's edge.
        EXPECT_FALSE(label->autoFillBackground());
    }
}

TEST_F(WindowLayoutTest, TheGameMenuHoldsNewGameASeparatorAndQuit) {
    Open();
    const QList<QAction*> menus = Window().menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "&Game");
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], Window().mnuNewGame());
    EXPECT_EQ(items[0]->text(), "&New Game");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[1]->objectName(), "mnuStreep1");
    EXPECT_EQ(items[2], Window().mnuQuit());
    EXPECT_EQ(items[2]->text(), "&Quit");
}

TEST_F(WindowLayoutTest, EveryTextFitsItsControl) {
    const QFont desktop = QApplication::font();
    for (const qreal points : {desktop.pointSizeF(), 11.0, 14.0}) {
        SCOPED_TRACE(points);
        QFont font = desktop;
        font.setPointSizeF(points);
        // The font goes in before Open, so that the window is built with it.
        QApplication::setFont(font);
        Open();
        ExpectEveryTextFits(Window());
        // Only shrunk where it has to be, and always the desktop's family.
        EXPECT_LE(Window().lblPositionU()->font().pointSizeF(), points);
        EXPECT_EQ(Window().lblPositionU()->font().family(), desktop.family());
        EXPECT_EQ(Window().Display().picUserMessages().Font().family(), desktop.family());
        // Destroyed here, so that this window is not left open to receive the next font change.
        window_.reset();
    }
    QApplication::setFont(desktop);
    Open();
    EXPECT_EQ(Window().lblPositionU()->font(), desktop);  // the default fits as it is
}

TEST_F(WindowLayoutTest, TheNoticesPreferLiberationSansBoldAtNineAndThreeQuarterPoints) {
    if (!QFontDatabase::families().contains("Liberation Sans")) {
        GTEST_SKIP() << "Liberation Sans is not installed";
    }
    Open();
    for (Label* label : {Window().Label2(), Window().lblVostramere(), Window().Label1()}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->font().family(), "Liberation Sans");
        EXPECT_TRUE(label->font().bold());
        // 9.75 is 39/4, which binary floating point holds exactly, so plain equality is enough.
        EXPECT_EQ(label->font().pointSizeF(), 9.75);
    }
}

}  // namespace
}  // namespace seawrangler::test
