// Times one miss on the computer's board as the window handles it: the move
// onto the square, the press, the release and the click, the player's shot,
// the computer's answer, and both boards repainted. Qt events reach the
// window as the platform delivers them, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <optional>

#include "core/RandomSource.h"
#include "render/BoardGeometry.h"
#include "ui/Main.h"

namespace seawrangler {
namespace {

constexpr std::uint32_t kSeed = 2026;
// One ship a row on rows 1, 3, 5, 7 and 9, from column 1 rightwards.
constexpr int kFleetRows[kFleetSize] = {1, 3, 5, 7, 9};

QPoint SquareCentre(Coord square) { return SquareTopLeft(square) + QPoint(kTile / 2, kTile / 2); }

class MissClicks {
public:
    MissClicks()
        : random_(kSeed), window_(random_, [](int, const QString&) {}, [](int) {}) {
        window_.show();
        StartBattle();
    }

    // A square the player has not fired at that holds no ship, in a game
    // where the player is to fire; a new game when this one has none left.
    Coord NextMiss() {
        while (true) {
            if (const auto square = UnknownWater()) return *square;
            StartBattle();
        }
    }

    void Click(QWidget* board, Coord square) {
        const QPoint at = board->mapTo(&window_, SquareCentre(square));
        QTest::mouseMove(window_.windowHandle(), at);
        QTest::mousePress(window_.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, {}, at);
    }

    QWidget* picComputer() const { return window_.picComputer(); }

private:
    std::optional<Coord> UnknownWater() const {
        const GameState& state = window_.State();
        if (!state.gameRunning || !state.playerTurn) return std::nullopt;
        for (int y = 1; y <= kBoardSize; ++y) {
            for (int x = 1; x <= kBoardSize; ++x) {
                const Coord square{x, y};
                if (state.playerShots.Kind(square) == kindUnknown &&
                    state.computerFleet.Kind(square) == kindWater) {
                    return square;
                }
            }
        }
        return std::nullopt;
    }

    void StartBattle() {
        window_.mnuNewGame_Click();
        for (const int row : kFleetRows) {
            Click(window_.picUser(), {1, row});
            Click(window_.picUser(), {2, row});
        }
    }

    GameRandom random_;
    Main window_;
};

void MissClickOnPicComputer(benchmark::State& state, MissClicks& game) {
    for (auto _ : state) {
        state.PauseTiming();
        const Coord square = game.NextMiss();
        state.ResumeTiming();
        game.Click(game.picComputer(), square);
    }
}

}  // namespace
}  // namespace seawrangler

// The window lives inside main, so that it goes before the application.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    seawrangler::MissClicks game;
    benchmark::RegisterBenchmark("MissClickOnPicComputer", [&game](benchmark::State& state) {
        seawrangler::MissClickOnPicComputer(state, game);
    })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
