// The real window under a long seeded storm of random input, the explosion's
// pauses skipped and the sound a stand-in, every rule of GameWatch checked
// after each event. Each seed is a ctest case of its own, so the shards run
// side by side. A failure names the seed and the event; to replay a seed, run
// this program with --gtest_filter='*seed_<seed>', or with
// SEAWRANGLER_STORM_SEED=<seed> to storm that seed alone.
#include <QDesktopServices>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "GameWatch.h"
#include "StormInput.h"
#include "StandInOpener.h"
#include "UrlRecorder.h"
#include "WindowTest.h"
#include "core/RandomSource.h"

namespace seawrangler::test {
namespace {

constexpr int kEventsPerSeed = 25000;
const std::vector<std::uint64_t> kShardSeeds = {1, 2, 3, 4, 5, 6, 7, 8};

std::vector<std::uint64_t> StormSeeds() {
    if (const char* chosen = std::getenv("SEAWRANGLER_STORM_SEED")) {
        return {std::strtoull(chosen, nullptr, 10)};
    }
    return kShardSeeds;
}

class WindowStorm : public WindowTest, public ::testing::WithParamInterface<std::uint64_t> {
protected:
    // Hands event to the window as the platform would.
    void Deliver(const StormEvent& event) {
        switch (event.kind) {
        case StormEvent::Kind::Move: MoveTo(event.widget, event.at); return;
        case StormEvent::Kind::Press:
            Press(event.widget, event.at, event.button);
            heldButtons_ |= event.button;
            return;
        case StormEvent::Kind::Release:
            Release(event.widget, event.at, event.button);
            heldButtons_ &= ~Qt::MouseButtons(event.button);
            return;
        case StormEvent::Kind::Key: PressKey(event.key, event.modifiers); return;
        case StormEvent::Kind::F2: QTest::keyClick(&Window(), Qt::Key_F2); return;
        case StormEvent::Kind::MenuNewGame: ChooseFromMenu(Qt::Key_N); return;
        case StormEvent::Kind::MenuQuit:
            // The program would end here; the storm goes on in a new window.
            ChooseFromMenu(Qt::Key_Q);
            EXPECT_FALSE(Window().isVisible()) << "Quit left the window open";
            OpenOn(*game_);
            return;
        }
    }

    void LetGoOfEveryButton() {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (heldButtons_ & button) Release(Window().Form(), {1, 1}, button);
        }
        heldButtons_ = {};
    }

    std::unique_ptr<GameRandom> game_;
    Qt::MouseButtons heldButtons_;
};

TEST_P(WindowStorm, KeepsEveryRule) {
    const std::uint64_t seed = GetParam();
    game_ = std::make_unique<GameRandom>(seed);
    InputStorm storm(seed);
    StandInOpener noOpener;  // so Qt opens the address, through the recorder
    UrlRecorder opener;  // the link opens nothing, and no error box stops the storm
    QDesktopServices::setUrlHandler("https", &opener, "Open");
    OpenOn(*game_);
    GameWatch watch;
    watch.Check(Window(), /*newGame=*/true);

    int index = 0;
    for (; index < kEventsPerSeed && !HasFailure(); ++index) {
        const StormEvent event = storm.Next(Window(), heldButtons_);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", event " + std::to_string(index) + ": " +
                     Describe(event));
        Deliver(event);
        watch.Check(Window(), event.StartsNewGame());
    }
    LetGoOfEveryButton();
    QDesktopServices::unsetUrlHandler("https");

    const GameWatch::Tally& tally = watch.Counts();
    std::cout << "seed " << seed << ": " << index << " events, " << tally.gamesStarted
              << " games started, " << tally.gamesEnded << " played to the end (" << tally.playerWins
              << " won, " << tally.computerWins << " lost), " << opener.opened.size()
              << " links opened, " << sounds_.size() << " sounds\n";
    // A storm whose games never end has not tried the battle's rules.
    if (!HasFailure()) {
        EXPECT_GT(tally.gamesEnded, tally.gamesStarted / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Storms, WindowStorm, ::testing::ValuesIn(StormSeeds()),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

}  // namespace
}  // namespace seawrangler::test
