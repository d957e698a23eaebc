// Scripted draws and the values that land on a chosen coordinate or direction.
#include "ScriptedRandom.h"

#include <algorithm>
#include <cmath>

namespace seawrangler {
namespace {

// (c - 1) / 9 for the top value is 1 itself, which no real source yields; the
// largest draw below 1 lands on the same value.
const float kLargestDraw = std::nextafter(1.0f, 0.0f);

float CentredDraw(int steps, float range) { return std::min(static_cast<float>(steps) / range, kLargestDraw); }

}  // namespace

int ScriptedRandom::Fill(Block& block) {
    if (next_ == draws_.size()) throw ScriptExhausted();
    block[0] = draws_[next_++];
    return 1;
}

ScriptedRandom& ScriptedRandom::Push(float draw) {
    draws_.push_back(draw);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushCoordinate(int c) { return Push(CentredDraw(c - 1, 9.0f)); }

ScriptedRandom& ScriptedRandom::PushSquare(Coord square) { return PushCoordinate(square.x).PushCoordinate(square.y); }

ScriptedRandom& ScriptedRandom::PushDirection(Direction d) {
    return Push(CentredDraw(static_cast<int>(d) - 1, 3.0f));
}

ScriptedRandom& ScriptedRandom::PushEverySquare() {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) PushSquare({x, y});
    }
    return *this;
}

void ScriptedRandom::DropRest() { draws_.resize(next_); }

}  // namespace seawrangler
