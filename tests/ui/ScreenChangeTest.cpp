// The window moved between screens of different scales while it runs (on the
// offscreen platform's two screens of two-screens.json, one unscaled, one
// doubled): every picture is drawn again for the scale of the screen it is
// on at its next paint, and back on the unscaled screen shows its own image.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "SameImage.h"
#include "WindowTest.h"

namespace seawrangler::test {
namespace {

class ScreenChangeTest : public WindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run on two-screens.json";
        Open();
    }

    static QScreen* Screen(const char* name) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto named = std::find_if(screens.begin(), screens.end(),
                                        [&](QScreen* s) { return s->name() == name; });
        return named == screens.end() ? nullptr : *named;
    }

    // Qt takes the window to the new screen, and then its scale, as it
    // handles the move.
    void MoveOnto(QScreen* screen) {
        ASSERT_NE(screen, nullptr);
        Window().move(screen->geometry().topLeft() + QPoint(40, 30));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return Window().screen() == screen &&
                       Window().devicePixelRatioF() == screen->devicePixelRatio();
            },
            kWindowTimeout))
            << "the window did not reach " << screen->name().toStdString();
    }
};

TEST_F(ScreenChangeTest, ThePicturesAreDrawnAgainForTheScaleOfTheirScreen) {
    ClickSquare(Window().picUser(), {5, 5});  // arrows and a piece
    struct Move {
        const char* screen;
        qreal scale;
    };
    const Move moves[] = {{"unscaled", 1}, {"doubled", 2}, {"unscaled", 1}, {"doubled", 2}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.screen);
        MoveOnto(Screen(move.screen));
        EXPECT_EQ(Window().devicePixelRatioF(), move.scale);
        for (PictureBox* box : {static_cast<PictureBox*>(Window().picUser()),
                                static_cast<PictureBox*>(Window().picComputer()),
                                static_cast<PictureBox*>(Window().picUserMessages())}) {
            SCOPED_TRACE(box->objectName().toStdString());
            const QImage shown = ShownPicturePixels(*box);
            EXPECT_EQ(shown.width(), std::lround(box->contentsRect().width() * move.scale));
            EXPECT_TRUE(SameImage(shown, PictureAsShown(*box, box->ShownPicture())));
        }
    }
}

}  // namespace
}  // namespace seawrangler::test
