// The message lines: newest on top, three kept, blank texts ignored, and the
// panel redrawn exactly when the lines change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingDisplay.h"
#include "core/MessageLog.h"

namespace seawrangler {
namespace {

using Calls = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so each starts with three empty lines and no
// recorded calls.
class MessagePanelTest : public testing::Test {
protected:
    MessageLines lines;
    RecordingDisplay display;
};

TEST_F(MessagePanelTest, AMessageGoesOnTopWithTwoSpacesAfterIt) {
    AddMessage(lines, display, "Game Started");
    EXPECT_EQ(lines, (MessageLines{"Game Started  ", "", ""}));
    // The bars separate the three lines, top one first, so "||" at the end means that the two
    // lower lines are empty.
    EXPECT_EQ(display.Calls(), (Calls{"ShowMessages(Game Started  ||)"}));
}

TEST_F(MessagePanelTest, FourMessagesKeepTheLastThreeNewestFirst) {
    for (const char* text : {"one", "two", "three", "four"}) AddMessage(lines, display, text);
    EXPECT_EQ(lines, (MessageLines{"four  ", "three  ", "two  "}));
    // Each message redraws all three lines, not just the new one. The fourth pushes "one" out, and
    // nothing brings it back.
    EXPECT_EQ(display.Calls(), (Calls{"ShowMessages(one  ||)", "ShowMessages(two  |one  |)",
                                      "ShowMessages(three  |two  |one  )", "ShowMessages(four  |three  |two  )"}));
}

TEST_F(MessagePanelTest, AnEmptyOrBlankTextChangesNothingAndDrawsNothing) {
    AddMessage(lines, display, "kept");
    // Adding "kept" was itself recorded. Without dropping that call, the check for no drawing
    // below would fail at once.
    display.Forget();
    for (const char* text : {"", " ", "     "}) {
        SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
        AddMessage(lines, display, text);
        EXPECT_EQ(lines, (MessageLines{"kept  ", "", ""}));
        EXPECT_TRUE(display.Calls().empty());
    }
}

TEST_F(MessagePanelTest, SpacesAroundATextAreKeptAsPassed) {
    struct Case {
        const char* text;
        const char* stored;
    };
    // The two spaces are added to whatever the text already ends with: "trailing " has one of its
    // own and is stored with three.
    const Case cases[] = {{"  leading", "  leading  "}, {"trailing ", "trailing   "}, {" both ", " both   "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AddMessage(lines, display, c.text);
        // The lines are not cleared between cases, so earlier texts move down and the newest one
        // is at index 0.
        EXPECT_EQ(lines[0], c.stored);
    }
}

TEST_F(MessagePanelTest, ClearingEmptiesAllThreeLinesAndThePanel) {
    for (const char* text : {"one", "two", "three"}) AddMessage(lines, display, text);
    display.Forget();
    ClearMessages(lines, display);
    EXPECT_EQ(lines, (MessageLines{"", "", ""}));
    // Clearing has a display call of its own; the panel is not redrawn with three empty lines.
    EXPECT_EQ(display.Calls(), (Calls{"ClearMessagePanel()"}));

    // The old texts must not reappear below a message added after clearing.
    AddMessage(lines, display, "after");
    EXPECT_EQ(lines, (MessageLines{"after  ", "", ""}));
    EXPECT_EQ(display.Calls().back(), "ShowMessages(after  ||)");
}

}  // namespace
}  // namespace seawrangler
