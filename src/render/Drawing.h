// The strokes that make up a picture, oldest first. A stroke that covers
// others whole, a fill or a plain copy, takes their place, and a line or a
// text drawn again replaces its earlier self, so a board that is drawn on
// game after game holds only what still shows.
#pragma once

#include <optional>
#include <vector>

#include "render/Stroke.h"

namespace seawrangler {

class Drawing {
public:
    void Add(Stroke stroke);
    const std::vector<Stroke>& Strokes() const { return strokes_; }

    // This drawing of a picture width pixels wide turned a quarter turn
    // counter-clockwise, as TurnImage turns its pixels; nothing when it
    // holds text, which is never turned.
    std::optional<Drawing> QuarterTurned(int width) const;

    // The strokes that reach into region, clipped to it and moved so that
    // region starts at (0, 0): region drawn on its own.
    Drawing Within(const QRect& region) const;

private:
    std::vector<Stroke> strokes_;
};

}  // namespace seawrangler
