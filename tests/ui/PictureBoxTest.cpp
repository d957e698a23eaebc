// The picture areas: their images on the screen pixel for pixel, presented
// the moment they are refreshed, and Qt's mouse events turned into the
// game's MouseDown, MouseMove, MouseUp and Click, of the left button only.
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "WindowTest.h"

namespace seawrangler::test {
namespace {

// Compares the whole set of buttons, so two held together match none of the single names and give
// "several".
std::string ButtonName(Qt::MouseButtons buttons) {
    if (buttons == Qt::NoButton) return "none";
    if (buttons == Qt::LeftButton) return "left";
    if (buttons == Qt::RightButton) return "right";
    if (buttons == Qt::MiddleButton) return "middle";
    return "several";
}

class PictureBoxTest : public WindowTest {
protected:
    // The signals are connected after Open(), so nothing that happens while the window opens is
    // noted. Each handler writes the button and the position it was given, and picUser is the one
    // box listened to.
    void SetUp() override {
        Open();
        PictureBox* box = Window().picUser();
        QObject::connect(box, &PictureBox::MouseDown, [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            Note("down " + ButtonName(b) + " " + std::to_string(x) + "," + std::to_string(y));
        });
        QObject::connect(box, &PictureBox::MouseMove, [this](Qt::MouseButtons b, Qt::KeyboardModifiers, int x, int y) {
            Note("move " + ButtonName(b) + " " + std::to_string(x) + "," + std::to_string(y));
        });
        QObject::connect(box, &PictureBox::MouseUp, [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
            Note("up " + ButtonName(b) + " " + std::to_string(x) + "," + std::to_string(y));
        });
        QObject::connect(box, &PictureBox::Click, [this] { Note("click"); });
    }
    // Joins the events into one string, as in "down left 37,62 | click", so that a single
    // comparison checks their order, their number and their values.
    void Note(const std::string& event) {
        if (!events_.empty()) events_ += " | ";
        events_ += event;
    }
    std::string events_;
};

TEST_F(PictureBoxTest, OnlyTheLeftButtonGivesDownUpAndClickAndOthersOnlyMove) {
    struct Case {
        const char* name;
        std::function<void(PictureBoxTest&)> act;
        const char* events;
    };
    // The inner lambda captures button by value, because it runs from the table long after this
    // call has returned.
    const auto pressMoveRelease = [](Qt::MouseButton button) {
        return [button](PictureBoxTest& t) {
            t.Press(t.Window().picUser(), {37, 62}, button);
            t.MoveTo(t.Window().picUser(), {38, 62});
            t.Release(t.Window().picUser(), {38, 62}, button);
        };
    };
    const Case cases[] = {
        {"left", pressMoveRelease(Qt::LeftButton),
         "down left 37,62 | move left 38,62 | up left 38,62 | click"},
        {"right", pressMoveRelease(Qt::RightButton), "move right 38,62"},
        {"middle", pressMoveRelease(Qt::MiddleButton), "move middle 38,62"},
        {"right pressed and released while the left is held",
         [](PictureBoxTest& t) {
             t.Press(t.Window().picUser(), {37, 62}, Qt::LeftButton);
             // The right button goes straight to the window while the left is down. The window
             // takes positions in its own coordinates, hence the mapTo from the box.
             QTest::mousePress(t.Window().windowHandle(), Qt::RightButton, {},
                               t.Window().picUser()->mapTo(&t.Window(), QPoint(37, 62)));
             QTest::mouseRelease(t.Window().windowHandle(), Qt::RightButton, {},
                                 t.Window().picUser()->mapTo(&t.Window(), QPoint(37, 62)));
             t.Release(t.Window().picUser(), {37, 62}, Qt::LeftButton);
         },
         "down left 37,62 | up left 37,62 | click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the pointer in place before the log is cleared; otherwise each case would begin
        // with a "move none 37,62" of its own making.
        MoveTo(Window().picUser(), {37, 62});
        events_.clear();
        c.act(*this);
        EXPECT_EQ(events_, c.events);
    }
}

// As a double click always was: MouseDown, MouseUp, Click, then the second
// press gives neither MouseDown nor Click, only its MouseUp.
TEST_F(PictureBoxTest, TheSecondPressOfADoubleClickIsNoClick) {
    MoveTo(Window().picUser(), {100, 100});
    events_.clear();
    // Sends press, release, second press and release. The second press leaves no trace in the log,
    // and its release shows as the lone "up" at the end.
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {},
                       Window().picUser()->mapTo(&Window(), QPoint(100, 100)));
    EXPECT_EQ(events_, "down left 100,100 | up left 100,100 | click | up left 100,100");
    events_.clear();
    ClickAt(Window().picUser(), {100, 100});  // the next click is whole again
    EXPECT_EQ(events_, "down left 100,100 | up left 100,100 | click");
}

TEST_F(PictureBoxTest, MovesComeWithAndWithoutAButtonAndAReleaseElsewhereIsNoClick) {
    MoveTo(Window().picUser(), {30, 40});
    Press(Window().picUser(), {30, 40});
    MoveTo(Window().picUser(), {31, 40});
    // Qt keeps sending mouse events to the widget that took the press until the button is let go,
    // in that widget's coordinates. So picUser reports x 300, a place outside itself, and the
    // release there gives an "up" but no "click".
    MoveTo(Window().picUser(), {300, 40});  // over picComputer, still held by picUser
    Release(Window().picUser(), {300, 40});
    EXPECT_EQ(events_,
              "move none 30,40 | down left 30,40 | move left 31,40 | move left 300,40 | up left 300,40");
}

TEST_F(PictureBoxTest, ThePicturesAreShownPixelForPixel) {
    for (PictureBox* box : {Window().picUser(), Window().picComputer()}) {
        const Picture& picture = box == Window().picUser() ? UserPicture() : ComputerPicture();
        // QImage counts images of different formats as unequal, so the grabbed image is converted
        // to RGB888 before it is compared.
        EXPECT_TRUE(box->grab().toImage().convertToFormat(QImage::Format_RGB888) == picture.Image());
    }
    // The panel's border lies around its picture, which starts inside it.
    PictureBox* panel = Window().picUserMessages();
    // contentsRect() leaves out the border. What is shown inside it must equal a piece of the same
    // size cut from the picture's own top left corner.
    const QRect inside = panel->contentsRect();
    const QImage shown = panel->grab().toImage().convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(shown.copy(inside) ==
                Window().Display().picUserMessages().Image().copy(QRect(QPoint(0, 0), inside.size())));
}

TEST_F(PictureBoxTest, ARefreshIsOnTheScreenBeforeItReturns) {
    // The filter counts the paint events that reach the box. A repaint merely queued for the event
    // loop would leave the count at 0 here, and painting twice would make it 2. Qt drops the
    // filter by itself when counter is destroyed.
    PaintCounter counter;
    Window().picComputer()->installEventFilter(&counter);
    ComputerPicture().Refresh();  // no event is processed in between
    EXPECT_EQ(counter.paints, 1);
}

}  // namespace
}  // namespace seawrangler::test
