// What drawing the art afresh costs: all of the game's pictures for one size
// of square, as the drawing layer needs them when the window first shows at
// a scale or moves to a screen of another, and one turned ship sheet.
#include <benchmark/benchmark.h>

#include <QSize>

#include "art/ArtSet.h"
#include "art/ShipArt.h"

namespace seawrangler::art {
namespace {

void BM_DrawArtSet(benchmark::State& state) {
    const QSize tile(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DrawArtSet(tile));
}
// 1x, 1.25x, 1.5x (squares of 36 and 37), 2x and 3x.
BENCHMARK(BM_DrawArtSet)->Arg(24)->Arg(30)->Arg(36)->Arg(37)->Arg(48)->Arg(72)
    ->Unit(benchmark::kMillisecond);

void BM_DrawTurnedShipSheet(benchmark::State& state) {
    const QSize tile(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DrawShipSheet(HullShade::Normal, tile, 1));
}
BENCHMARK(BM_DrawTurnedShipSheet)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace seawrangler::art

BENCHMARK_MAIN();
