// What a board costs to draw at the device pixels of a scaled display: the
// user's board at the start of a battle, with its five ships, drawn as the
// game draws it and then at device pixels, as the first paint at a scale does,
// with the art for its squares still to be drawn; the same board drawn afresh
// at device pixels alone, the art drawn before; and one explosion's frames on
// a board already shown.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/ShipGeometry.h"
#include "render/BoardDrawing.h"
#include "render/BoardGeometry.h"
#include "render/Explosion.h"
#include "render/ImageHolders.h"
#include "render/ShipSprites.h"

namespace seawrangler {
namespace {

// Scales in hundredths: 1.25, 1.5, 2 and 3.
double Scale(const benchmark::State& state) { return state.range(0) / 100.0; }

// A whole number of device pixels further on, the same layout on axes of
// their own, which the board is drawn afresh for.
DevicePixelAxis Axis(double scale, int deviceStart = 0) {
    return DevicePixelAxis(kBoardPixels, deviceStart, scale);
}

// Ships of 5, 4, 3, 3 and 2 squares, across and down.
Picture BattleBoard(ImageHolders& holders) {
    Picture board = NewBoardPicture();
    DrawEmptyBoard(board, kindWater, holders);
    const struct {
        Coord first;
        Direction heading;
        int length;
    } ships[] = {{{1, 1}, Direction::Right, 5}, {{1, 3}, Direction::Right, 4},
                 {{8, 5}, Direction::Down, 3},  {{3, 6}, Direction::Down, 3},
                 {{6, 9}, Direction::Right, 2}};
    for (const auto& ship : ships) {
        Coord square = ship.first;
        for (int i = 1; i <= ship.length; ++i, square = StepCoord(square, ship.heading)) {
            const ShipPiece piece =
                i == 1 ? pieceBow : (i == ship.length ? pieceStern : pieceMidFore);
            DrawShipPiece(board, square, OppositeDirection(ship.heading), piece, false, holders);
        }
    }
    return board;
}

void BM_BoardOnDeviceWithItsArt(benchmark::State& state) {
    for (auto _ : state) {
        ImageHolders holders = LoadImageHolders();
        const Picture board = BattleBoard(holders);
        benchmark::DoNotOptimize(board.OnDevice(Axis(Scale(state)), Axis(Scale(state))));
    }
}

void BM_BoardOnDevice(benchmark::State& state) {
    ImageHolders holders = LoadImageHolders();
    const Picture board = BattleBoard(holders);
    int start = 0;
    for (auto _ : state) {
        start = start == 0 ? 1 : 0;
        benchmark::DoNotOptimize(
            board.OnDevice(Axis(Scale(state), start), Axis(Scale(state), start)));
    }
}

// The drawing alone, without the pauses between the frames.
void BM_ExplosionOnDevice(benchmark::State& state) {
    ImageHolders holders = LoadImageHolders();
    Picture board = BattleBoard(holders);
    (void)board.OnDevice(Axis(Scale(state)), Axis(Scale(state)));
    Explosion explosion(holders, [](int, const QString&) {}, [](int) {});
    for (auto _ : state) explosion.ShowExplosion({5, 5}, board);
}

void Scales(benchmark::internal::Benchmark* b) {
    b->Arg(125)->Arg(150)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_BoardOnDeviceWithItsArt)->Apply(Scales);
BENCHMARK(BM_BoardOnDevice)->Apply(Scales);
BENCHMARK(BM_ExplosionOnDevice)->Apply(Scales);

}  // namespace
}  // namespace seawrangler

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
