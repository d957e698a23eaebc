// The message panel picture: three lines, newest on top, redrawn whole.
#include <gtest/gtest.h>

#include "TestHolders.h"
#include "core/MessageLines.h"
#include "render/MessagePanelDrawing.h"

namespace seawrangler {
namespace {

// Panels painted by ShowMessageLines or ClearMessagePanel are checked pixel by pixel, and by how
// often they were presented. The fixture starts both the tested and the reference panel from
// Panel(), so size, colours and font agree and a difference can come only from the drawing.
// Expected() prints its lines itself, without calling the function under test.
constexpr int kPanelWidth = 610;
constexpr int kPanelHeight = 57;
constexpr QRgb kPanelBack = 0xFF000000;

class MessagePanelTest : public ::testing::Test {
protected:
    static Picture Panel() {
        Picture panel(kPanelWidth, kPanelHeight, QColor::fromRgb(kPanelBack));
        panel.SetForeColor(QColor(0, 255, 0));
        return panel;
    }
    // The panel as it should look: each entry printed by hand on its own line.
    static Picture Expected(const MessageLines& lines) {
        Picture panel = Panel();
        const float lineHeight = panel.TextHeight();
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            panel.CurrentX = 0;
            // Set afresh for each entry, so the result does not hang on where Print leaves the
            // cursor, and an empty entry still takes up its line. With a text height of 19, the
            // lines start at 0, 19 and 38.
            panel.CurrentY = lineHeight * i;
            panel.Print(QString::fromStdString(lines[i]));
        }
        return panel;
    }
    static bool Blank(const Picture& panel) {
        return test::InkBounds(panel, QRect(0, 0, kPanelWidth, kPanelHeight), kPanelBack).isNull();
    }
};

TEST_F(MessagePanelTest, ShowsTheThreeEntriesTopDownOverAClearedPanel) {
    const MessageLines cases[] = {
        {"Game Started  ", "", ""},
        {"Computer wins. Try again.  ", "Proficiat, u hebt gewonnen.  ", "Game Started  "},
        {"Newest  ", "", "Oldest  "},
    };
    for (const MessageLines& lines : cases) {
        SCOPED_TRACE(lines[0]);
        Picture panel = Panel();
        // Old ink and a cursor away from the top: the lines match only if the panel is erased and
        // the cursor taken back first.
        panel.CurrentY = 20;
        panel.Print("left over from before");
        ShowMessageLines(panel, lines);
        const Picture expected = Expected(lines);
        EXPECT_TRUE(test::BlocksEqual(panel, 0, 0, expected, 0, 0, kPanelWidth, kPanelHeight));
        EXPECT_EQ(panel.RefreshCount(), 1);
    }
}

TEST_F(MessagePanelTest, ShownTwentyTimesLooksAsShownOnce) {
    const MessageLines lines{"De computer heeft net een schip van uw vloot tot zinken gebracht.  ",
                             "U hebt net een vijandig schip tot zinken gebracht.  ",
                             "Game Started  "};
    Picture once = Panel();
    ShowMessageLines(once, lines);
    Picture twenty = Panel();
    // A cursor position carried from one call to the next would push the lines further down each
    // time.
    for (int i = 0; i < 20; ++i) ShowMessageLines(twenty, lines);
    EXPECT_TRUE(test::BlocksEqual(twenty, 0, 0, once, 0, 0, kPanelWidth, kPanelHeight));
}

TEST_F(MessagePanelTest, NewestLineIsOnTop) {
    Picture panel = Panel();
    ShowMessageLines(panel, {"Newest  ", "", ""});
    const float lineHeight = panel.TextHeight();
    const QRect ink = test::InkBounds(panel, QRect(0, 0, kPanelWidth, kPanelHeight), kPanelBack);
    // An empty QRect has a bottom of -1, which would pass the check below without any ink.
    ASSERT_FALSE(ink.isNull());
    EXPECT_LT(ink.bottom(), lineHeight + 1);
}

TEST_F(MessagePanelTest, ClearingLeavesOnlyTheBackgroundAndPresentsIt) {
    Picture panel = Panel();
    ShowMessageLines(panel, {"One  ", "Two  ", "Three  "});
    ASSERT_FALSE(Blank(panel));
    ClearMessagePanel(panel);
    EXPECT_TRUE(Blank(panel));
    // One refresh from showing the lines, one from clearing them.
    EXPECT_EQ(panel.RefreshCount(), 2);
    EXPECT_EQ(panel.CurrentX, 0.0f);
    EXPECT_EQ(panel.CurrentY, 0.0f);
}

}  // namespace
}  // namespace seawrangler
