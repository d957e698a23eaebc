// What a screen reader finds in the window, read through Qt's accessibility
// interface: a name on every board and the panel, each label named by its
// caption, the panel's three lines as its text, the boards as tables of
// squares named by what they show, the cursor's square focused and carrying
// the news of each shot, and every change announced.
#include <QAccessible>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

#include "WindowTest.h"

namespace seawrangler::test {
namespace {

QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("(no interface)");
}

// Listens as a screen reader would: notes a control's text each time Qt
// announces that it changed. Qt announces nothing until a screen reader has
// switched the platform's accessibility on, which the offscreen platform
// never does by itself.
class Announcements {
public:
    explicit Announcements(QObject* control,
                           QAccessible::Event type = QAccessible::DescriptionChanged,
                           QAccessible::Text text = QAccessible::Description) {
        control_ = control;
        type_ = type;
        text_ = text;
        heard_ = &heard;
        previous_ = QAccessible::installUpdateHandler(&Hear);
        PlatformAccessibility()->setActive(true);
    }
    ~Announcements() {
        PlatformAccessibility()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        heard_ = nullptr;
    }
    std::vector<QString> heard;

private:
    static QPlatformAccessibility* PlatformAccessibility() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void Hear(QAccessibleEvent* event) {
        if (event->type() == type_ && event->object() == control_) {
            heard_->push_back(AccessibleText(control_, text_));
        }
    }
    static inline QObject* control_ = nullptr;
    static inline QAccessible::Event type_ = QAccessible::DescriptionChanged;
    static inline QAccessible::Text text_ = QAccessible::Description;
    static inline std::vector<QString>* heard_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

const QString kStarted = "Game Started  \n\n";
const QString kSankOne = "U hebt net een vijandig schip tot zinken gebracht.  \nGame Started  \n";

class AccessibilityTest : public WindowTest {
protected:
    // kFleetA's 5-long ship, in row 2; the computer misses in column 10 of
    // the test fleet meanwhile.
    void SinkTheLongestShip() {
        for (int x = 2; x <= 6; ++x) {
            random_.PushSquare({10, x});
            ClickSquare(Window().picComputer(), {x, 2});
        }
    }
};

TEST_F(AccessibilityTest, EveryControlHasItsName) {
    Open();
    struct Case {
        QWidget* control;
        const char* name;
        const char* description;  // what it is about, for a label
    };
    Main& w = Window();
    const Case cases[] = {
        {w.picUser(), "Uw bord", nullptr},
        {w.picComputer(), "Bord van de computer", nullptr},
        {w.picUserMessages(), "Berichten", nullptr},
        {w.lblPositionU(), "Huidige Positie: B9", "Positie op uw bord"},
        {w.lblPositionC(), "Huidige Positie: D4", "Positie op het bord van de computer"},
        {w.Label2(), "Copyright © 2026", "Copyright"},
        {w.lblVostramere(), "Vostramere Corporation.", "Website van de maker"},
        {w.Label1(), "Versie 1.0", "Versie"},
    };
    LayTestFleet();  // the last click is on B9
    SinkTheLongestShip();
    MoveToSquare(w.picComputer(), {4, 4});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(AccessibleText(c.control, QAccessible::Name), QString(c.name));
        if (c.description) {
            EXPECT_EQ(AccessibleText(c.control, QAccessible::Description), QString(c.description));
        }
    }
}

TEST_F(AccessibilityTest, APositionLabelAnnouncesEachNewCaptionOnce) {
    Open();
    Announcements announcements(Window().lblPositionU(), QAccessible::NameChanged,
                                QAccessible::Name);
    MoveToSquare(Window().picUser(), {3, 4});
    MoveTo(Window().picUser(), SquareCentre({3, 4}) + QPoint(3, 3));  // the same square
    MoveTo(Window().Form(), {5, 200});
    MoveTo(Window().Form(), {6, 200});
    EXPECT_EQ(announcements.heard,
              (std::vector<QString>{"Huidige Positie: C4", "Huidige Positie:"}));
}

TEST_F(AccessibilityTest, ThePanelsDescriptionFollowsItsLines) {
    Open();
    EXPECT_EQ(AccessibleText(Window().picUserMessages(), QAccessible::Description), kStarted);
    Announcements announcements(Window().picUserMessages());

    // Placing the fleet and hits that sink nothing leave the lines alone.
    LayTestFleet();
    random_.PushSquare({10, 1});
    ClickSquare(Window().picComputer(), {1, 1});  // a miss
    EXPECT_TRUE(announcements.heard.empty());

    SinkTheLongestShip();
    EXPECT_EQ(AccessibleText(Window().picUserMessages(), QAccessible::Description), kSankOne);
    EXPECT_EQ(announcements.heard, std::vector<QString>{kSankOne});

    // A new game empties the panel, then says it has started.
    announcements.heard.clear();
    kFleetA.PushDraws(random_);
    random_.Push(kPlayerFirst);
    QTest::keyClick(&Window(), Qt::Key_F2);
    EXPECT_EQ(announcements.heard, (std::vector<QString>{"\n\n", kStarted}));
    EXPECT_EQ(AccessibleText(Window().picUserMessages(), QAccessible::Description), kStarted);
}

}  // namespace
}  // namespace seawrangler::test
