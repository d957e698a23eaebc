// The link's hover colour and the position labels as the pointer crosses the
// window: each place the pointer moves over sets only what it sets.
#include <QMenuBar>

#include "WindowTest.h"

namespace seawrangler::test {
namespace {

// The link turns blue under the pointer and goes back to green elsewhere, except over the places
// listed below that leave its colour alone.
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QString kBare = "Huidige Positie:";

class LabelsTest : public WindowTest {
protected:
    void SetUp() override { Open(); }
};

// The steps share one window and run in order, so a row expects what earlier rows left behind. C7
// from the first row stays through the link, a position label, the second notice and the menu bar
// until the background clears it. Moving or removing a row changes what the later ones must
// expect.
TEST_F(LabelsTest, EachPlaceSetsOnlyWhatItSets) {
    struct Step {
        const char* over;
        QWidget* widget;
        QPoint at;
        QColor link;
        QString userCaption;
        QString computerCaption;
    };
    Main& w = Window();
    const QPoint middle(5, 5);
    // The pointer returns to the link before places such as the second notice and the menu bar,
    // because a blue link shows whether the next place resets it: the notice does, the menu bar
    // does not.
    const Step steps[] = {
        {"the player's board", w.picUser(), SquareCentre({3, 7}), kGreen,
         "Huidige Positie: C7", kBare},
        {"the link", w.lblVostramere(), middle, kBlue, "Huidige Positie: C7", kBare},
        {"a position label", w.lblPositionU(), middle, kBlue, "Huidige Positie: C7", kBare},
        {"the link again", w.lblVostramere(), middle, kBlue, "Huidige Positie: C7", kBare},
        {"the second notice", w.Label1(), {140, 5}, kGreen, "Huidige Positie: C7", kBare},
        {"the link once more", w.lblVostramere(), middle, kBlue, "Huidige Positie: C7", kBare},
        {"the menu bar", w.menuBar(), {300, 5}, kBlue, "Huidige Positie: C7", kBare},
        {"the background", w.Form(), {5, 200}, kGreen, kBare, kBare},
        {"the computer's board", w.picComputer(), SquareCentre({4, 4}), kGreen, kBare,
         "Huidige Positie: D4"},
        {"the first notice", w.Label2(), middle, kGreen, kBare, "Huidige Positie: D4"},
        {"the message panel", w.picUserMessages(), {300, 30}, kGreen, kBare, kBare},
        {"the link, last", w.lblVostramere(), middle, kBlue, kBare, kBare},
        {"the link, moving on it", w.lblVostramere(), {60, 8}, kBlue, kBare, kBare},
        {"the panel, never near a board", w.picUserMessages(), {10, 10}, kGreen, kBare, kBare},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.over);
        MoveTo(step.widget, step.at);
        EXPECT_EQ(w.lblVostramere()->ForeColor(), step.link);
        EXPECT_EQ(w.lblPositionU()->text(), step.userCaption);
        EXPECT_EQ(w.lblPositionC()->text(), step.computerCaption);
    }
}

// Both boards are visited first, at B9 on the computer's and I2 on the player's, so that there are
// positions for the panel to clear.
TEST_F(LabelsTest, ThePanelResetsBothPositionLabels) {
    MoveToSquare(Window().picComputer(), {2, 9});
    MoveToSquare(Window().picUser(), {9, 2});
    MoveTo(Window().picUserMessages(), {600, 50});
    EXPECT_EQ(Window().lblPositionU()->text(), kBare);
    EXPECT_EQ(Window().lblPositionC()->text(), kBare);
}

}  // namespace
}  // namespace seawrangler::test
