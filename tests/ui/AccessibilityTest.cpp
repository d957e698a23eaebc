// What a screen reader finds in the window, read through Qt's accessibility
// interface: a name on every board and the panel, each label named by its
// caption, the panel's three lines as its text, and every change of them
// announced.
#include <QAccessible>
#include <QTest>
#include <vector>

#include "HeardEvents.h"
#include "WindowTest.h"

namespace seawrangler::test {
namespace {

QString AccessibleText(QObject* object, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("(no interface)");
}

// The text of each event of type that came from control.
std::vector<QString> Heard(const HeardEvents& events, QObject* control, QAccessible::Event type) {
    std::vector<QString> texts;
    for (const HeardEvents::Heard& h : events.heard) {
        if (h.object != control || h.type != type) continue;
        texts.push_back(type == QAccessible::NameChanged ? h.name : h.text);
    }
    return texts;
}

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
    HeardEvents events;
    MoveToSquare(Window().picUser(), {3, 4});
    MoveTo(Window().picUser(), SquareCentre({3, 4}) + QPoint(3, 3));  // the same square
    MoveTo(Window().Form(), {5, 200});
    MoveTo(Window().Form(), {6, 200});
    EXPECT_EQ(Heard(events, Window().lblPositionU(), QAccessible::NameChanged),
              (std::vector<QString>{"Huidige Positie: C4", "Huidige Positie:"}));
}

TEST_F(AccessibilityTest, ThePanelsTextFollowsItsLines) {
    Open();
    MessagePanelBox* panel = Window().picUserMessages();
    const auto text = [panel] { return panel->Lines(); };
    EXPECT_EQ(text(), kStarted);
    HeardEvents events;

    // Placing the fleet and hits that sink nothing leave the lines alone.
    LayTestFleet();
    random_.PushSquare({10, 1});
    ClickSquare(Window().picComputer(), {1, 1});  // a miss
    EXPECT_TRUE(Heard(events, panel, QAccessible::TextUpdated).empty());

    SinkTheLongestShip();
    EXPECT_EQ(text(), kSankOne);
    EXPECT_EQ(Heard(events, panel, QAccessible::TextUpdated), std::vector<QString>{kSankOne});

    // A new game empties the panel, then says it has started.
    events.heard.clear();
    kFleetA.PushDraws(random_);
    random_.Push(kPlayerFirst);
    QTest::keyClick(&Window(), Qt::Key_F2);
    EXPECT_EQ(Heard(events, panel, QAccessible::TextUpdated),
              (std::vector<QString>{"\n\n", kStarted}));
    EXPECT_EQ(text(), kStarted);
}

}  // namespace
}  // namespace seawrangler::test
