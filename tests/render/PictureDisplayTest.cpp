// The display on the window's pictures: how each picture starts, and that
// every request lands on the picture of its side, drawn as the drawing
// function draws it, leaving the other pictures alone.
#include "render/PictureDisplay.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SpriteTestImages.h"
#include "render/BoardDrawing.h"
#include "render/MessagePanelDrawing.h"
#include "render/ShipSprites.h"

namespace seawrangler {
namespace {

using test::MakeSpriteHolders;

// A PictureDisplay is built on test sprites, with its sound and pause callbacks writing into a
// Recorder instead of playing or waiting. The request tests copy the pictures first, send one
// request through the GameDisplay interface, and make the same drawing directly on the copy. The
// target must then match that copy, and the other pictures must match their state before the
// request. Since the callbacks hold the Recorder by reference, it has to outlive the display, so
// each test declares it first.
struct Recorder {
    std::vector<std::string> sounds;
    std::vector<int> pauses;
};

PictureDisplay MakeDisplay(Recorder& recorder) {
    return PictureDisplay(
        MakeSpriteHolders(),
        [&recorder](int id, const QString& type) {
            recorder.sounds.push_back(std::to_string(id) + " " + type.toStdString());
        },
        [&recorder](int milliseconds) { recorder.pauses.push_back(milliseconds); });
}

// The refresh count is compared as well as the pixels, so a drawing that is right but presented
// too often, or not at all, counts as different.
bool SamePicture(const Picture& a, const Picture& b) {
    return a.Image() == b.Image() && a.RefreshCount() == b.RefreshCount();
}

// Gives the requests below squares of several kinds: (3,3) lies inside the ship along row 3, (9,8)
// is the last square of the one down column 9, and (1,1) stays water. FillBoard has to run first,
// as it would overwrite the ships.
Board FleetWithShips() {
    Board fleet;
    FillBoard(fleet, kindWater);
    for (int x = 2; x <= 5; ++x) fleet(x, 3).kind = kindShip4;
    for (int y = 6; y <= 8; ++y) fleet(9, y).kind = kindShip3;
    fleet(7, 9).kind = kindUnknown;
    fleet(8, 1).kind = kindFire;
    return fleet;
}

TEST(PictureDisplayTest, PicturesStartInTheWindowsColoursAndFont) {
    Recorder recorder;
    PictureDisplay display = MakeDisplay(recorder);
    const QPalette palette = QGuiApplication::palette();
    struct Expected {
        const char* name;
        // Refers to the display's own picture, so the display must live as long as the cases.
        const Picture& picture;
        int width, height;
        QColor back, fore;
    };
    const Expected cases[] = {
        {"picUser", display.picUser(), 275, 275, palette.color(QPalette::Base),
         palette.color(QPalette::Text)},
        {"picComputer", display.picComputer(), 275, 275, palette.color(QPalette::Base),
         palette.color(QPalette::Text)},
        {"picUserMessages", display.picUserMessages(), 610, 57, QColor(0, 0, 0), QColor(0, 255, 0)},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.picture.Width(), c.width);
        EXPECT_EQ(c.picture.Height(), c.height);
        EXPECT_EQ(c.picture.BackColor(), c.back);
        EXPECT_EQ(c.picture.ForeColor(), c.fore);
        EXPECT_EQ(c.picture.Font(), QGuiApplication::font());
        // One pixel at the centre, (137,137) on a board, shows that the background was really
        // painted and not just stored as a colour.
        EXPECT_EQ(c.picture.Pixel(c.width / 2, c.height / 2), c.back.rgb());
        // Setting up a picture must not count as presenting it; the later tests compare these
        // counts.
        EXPECT_EQ(c.picture.RefreshCount(), 0);
    }
}

// One request of the rules, and the same drawing done directly on a copy of
// the picture it is meant for.
struct BoardRequest {
    const char* name;
    std::function<void(GameDisplay&, BoardSide)> request;
    // Gets the picture and the sprites handed to it, so it draws without going through a display.
    std::function<void(Picture&, ImageHolders&)> direct;
};

// Let the direct explosion run silently and without delay; only its picture is compared.
void NoSound(int, const QString&) {}
void NoPause(int) {}

TEST(PictureDisplayTest, BoardRequestsDrawOnTheirSideOnly) {
    const Board fleet = FleetWithShips();
    using D = GameDisplay&;
    using S = BoardSide;
    using P = Picture&;
    using H = ImageHolders&;
    // Each pair must agree on presenting too. The water tile is a bare BitBlt without Refresh, so
    // DrawWaterTile must not refresh either; its square (6,2) starts at 6 * 25 = 150 and 2 * 25 =
    // 50. An empty direct drawing means that the request must leave the picture untouched. The
    // lambdas that draw the fleet hold it by reference, so it is declared before this list.
    const std::vector<BoardRequest> requests = {
        {"empty board with water", [](D d, S s) { d.DrawEmptyBoard(s, kindWater); },
         [](P p, H h) { DrawEmptyBoard(p, kindWater, h); }},
        {"empty board unknown", [](D d, S s) { d.DrawEmptyBoard(s, kindUnknown); },
         [](P p, H h) { DrawEmptyBoard(p, kindUnknown, h); }},
        {"whole board", [&](D d, S s) { d.DrawBoard(fleet, s); },
         [&](P p, H h) { DrawBoard(fleet, p, h); }},
        {"water tile, not presented", [](D d, S s) { d.DrawWaterTile({6, 2}, s); },
         [](P p, H h) { p.BitBlt(150, 50, kTile, kTile, h.picWater, 0, 0, SRCCOPY); }},
        {"ship square", [&](D d, S s) { d.DrawShipSquare({3, 3}, s, fleet, false); },
         [&](P p, H h) { DrawShipSquare({3, 3}, p, fleet, false, h); }},
        {"grayed ship square", [&](D d, S s) { d.DrawShipSquare({9, 8}, s, fleet, true); },
         [&](P p, H h) { DrawShipSquare({9, 8}, p, fleet, true, h); }},
        {"water square of a fleet", [&](D d, S s) { d.DrawShipSquare({1, 1}, s, fleet, true); },
         [](P, H) {}},
        {"explosion", [](D d, S s) { d.ShowExplosion({10, 4}, s); },
         [](P p, H h) { Explosion(h, NoSound, NoPause).ShowExplosion({10, 4}, p); }},
        {"refresh", [](D d, S s) { d.Refresh(s); }, [](P p, H) { p.Refresh(); }},
    };
    for (const BoardRequest& r : requests) {
        for (BoardSide side : {BoardSide::User, BoardSide::Computer}) {
            SCOPED_TRACE(testing::Message()
                         << r.name
                         << (side == BoardSide::User ? " on picUser" : " on picComputer"));
            Recorder recorder;
            // A new display for each request and side, so no drawing or refresh count carries over
            // from the case before.
            PictureDisplay display = MakeDisplay(recorder);
            const BoardSide otherSide =
                side == BoardSide::User ? BoardSide::Computer : BoardSide::User;
            // Copied before the request, so the direct drawing starts from the same pixels and
            // refresh count as the display's picture. Taken afterwards, it would already contain
            // the result.
            Picture expected = display.Shown(side).Image();
            const Picture otherBefore = display.Shown(otherSide).Image();
            const Picture messagesBefore = display.picUserMessages();
            ImageHolders holders = MakeSpriteHolders();

            r.request(display, side);
            r.direct(expected, holders);

            EXPECT_TRUE(SamePicture(display.Shown(side).Image(), expected));
            // A request sent to the wrong side fails here even if it only refreshed that picture.
            EXPECT_TRUE(SamePicture(display.Shown(otherSide).Image(), otherBefore));
            EXPECT_TRUE(SamePicture(display.picUserMessages(), messagesBefore));
        }
    }
}

TEST(PictureDisplayTest, ExplosionUsesTheInjectedSoundAndPause) {
    Recorder recorder;
    PictureDisplay display = MakeDisplay(recorder);
    display.ShowExplosion({5, 5}, BoardSide::Computer);
    EXPECT_EQ(recorder.sounds, std::vector<std::string>{"101 WAVE"});
    // Parentheses make this nine pauses of 56 milliseconds, 504 in total; braces would make a list
    // of the two numbers 9 and 56.
    EXPECT_EQ(recorder.pauses, std::vector<int>(9, 56));
}

TEST(PictureDisplayTest, MessageRequestsDrawOnThePanelOnly) {
    const MessageLines lines = {"Game Started  ", "second  ", ""};
    struct MessageRequest {
        const char* name;
        std::function<void(GameDisplay&)> request;
        std::function<void(Picture&)> direct;
    };
    // The new panel is already plain black, so clearing it changes no visible pixel. In that case
    // it is the refresh count in SamePicture that shows whether the request reached the panel.
    const MessageRequest requests[] = {
        {"show", [&](GameDisplay& d) { d.ShowMessages(lines); },
         [&](Picture& p) { ShowMessageLines(p, lines); }},
        {"clear", [](GameDisplay& d) { d.ClearMessagePanel(); },
         [](Picture& p) { ClearMessagePanel(p); }},
    };
    for (const MessageRequest& r : requests) {
        SCOPED_TRACE(r.name);
        Recorder recorder;
        PictureDisplay display = MakeDisplay(recorder);
        // A copy, not a reference: the direct drawing must not touch the display's own panel.
        Picture expected = display.picUserMessages();
        const Picture userBefore = display.picUser();
        const Picture computerBefore = display.picComputer();
        r.request(display);
        r.direct(expected);
        EXPECT_TRUE(SamePicture(display.picUserMessages(), expected));
        EXPECT_TRUE(SamePicture(display.picUser(), userBefore));
        EXPECT_TRUE(SamePicture(display.picComputer(), computerBefore));
    }
}

}  // namespace
}  // namespace seawrangler
