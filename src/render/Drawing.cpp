// Keeping a picture's strokes few, and turning them with the picture.
#include "render/Drawing.h"

#include <algorithm>
#include <utility>

#include "render/TurnImage.h"

namespace seawrangler {
namespace {

template <typename... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

QRect Bounds(const Stroke& stroke) {
    return std::visit(
        Overloaded{[](const FillStroke& s) { return s.rect; },
                   // A straight line lies between its two ends.
                   [](const LineStroke& s) {
                       if (s.pixels.empty()) return QRect();
                       const QPoint a = s.pixels.front();
                       const QPoint b = s.pixels.back();
                       return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                                    QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
                   },
                   [](const TextStroke& s) { return s.bounds; },
                   [](const CopyStroke& s) { return s.rect; }},
        stroke);
}

// The area a stroke paints over whatever lay there.
std::optional<QRect> Covered(const Stroke& stroke) {
    if (const auto* fill = std::get_if<FillStroke>(&stroke)) return fill->rect;
    const auto* copy = std::get_if<CopyStroke>(&stroke);
    if (copy && copy->op == SRCCOPY) return copy->rect;
    return std::nullopt;
}

// Lines and texts set their pixels to one colour whatever lay under them, so
// drawing one again leaves the picture as if the first had not been drawn.
bool SameStamp(const Stroke& earlier, const Stroke& later) {
    if (const auto* a = std::get_if<LineStroke>(&earlier)) {
        const auto* b = std::get_if<LineStroke>(&later);
        return b && a->color == b->color && a->pixels == b->pixels;
    }
    if (const auto* a = std::get_if<TextStroke>(&earlier)) {
        const auto* b = std::get_if<TextStroke>(&later);
        return b && a->topLeft == b->topLeft && a->text == b->text && a->font == b->font &&
               a->color == b->color;
    }
    return false;
}

// Where TurnImage takes pixel (x, y) of a picture width pixels wide.
QPoint TurnedPoint(QPoint p, int width) { return {p.y(), width - 1 - p.x()}; }

QRect TurnedRect(QRect r, int width) {
    return QRect(TurnedPoint(r.topRight(), width), TurnedPoint(r.bottomLeft(), width));
}

std::optional<CopiedContent> TurnedContent(CopiedContent content) {
    if (content.art) {
        content.quarterTurns = (content.quarterTurns + 1) % kQuarterTurns;
    } else if (content.strokes) {
        auto turned = content.strokes->QuarterTurned(content.extent.width());
        if (!turned) return std::nullopt;
        content.strokes = std::make_shared<const Drawing>(std::move(*turned));
    } else {
        content.pixels = TurnedCounterClockwise(content.pixels, 1);
    }
    content.extent.transpose();
    return content;
}

std::optional<Stroke> TurnedStroke(const Stroke& stroke, int width) {
    return std::visit(
        Overloaded{[&](FillStroke s) -> std::optional<Stroke> {
                       s.rect = TurnedRect(s.rect, width);
                       return s;
                   },
                   [&](LineStroke s) -> std::optional<Stroke> {
                       for (QPoint& p : s.pixels) p = TurnedPoint(p, width);
                       return s;
                   },
                   [](const TextStroke&) -> std::optional<Stroke> { return std::nullopt; },
                   [&](CopyStroke s) -> std::optional<Stroke> {
                       auto content = TurnedContent(std::move(s.content));
                       if (!content) return std::nullopt;
                       s.rect = TurnedRect(s.rect, width);
                       s.content = std::move(*content);
                       return s;
                   }},
        stroke);
}

Stroke Moved(Stroke stroke, QPoint by) {
    std::visit(Overloaded{[&](FillStroke& s) { s.rect.translate(by); },
                          [&](LineStroke& s) {
                              for (QPoint& p : s.pixels) p += by;
                          },
                          [&](TextStroke& s) {
                              s.topLeft += by;
                              s.bounds.translate(by);
                          },
                          [&](CopyStroke& s) { s.rect.translate(by); }},
               stroke);
    return stroke;
}

// The part of a copy's content that lands in part of its rectangle, offset
// into it. Art is drawn for whole tiles only, so part of a tile is taken as
// its pixels at their natural size.
CopiedContent ContentPart(const CopiedContent& content, const QRect& part) {
    if (content.art) {
        const QImage tile = content.art(content.tile, content.extent, content.quarterTurns);
        return CopiedContent::OfPixels(tile.convertToFormat(QImage::Format_RGB888).copy(part));
    }
    if (content.strokes) {
        return CopiedContent::OfStrokes(
            std::make_shared<const Drawing>(content.strokes->Within(part)), part.size());
    }
    return CopiedContent::OfPixels(content.pixels.copy(part));
}

// stroke with only what lies inside region; nothing when nothing does. Text
// is kept whole, as the device clips it.
std::optional<Stroke> Clipped(const Stroke& stroke, const QRect& region) {
    if (!Bounds(stroke).intersects(region)) return std::nullopt;
    if (region.contains(Bounds(stroke))) return stroke;
    return std::visit(
        Overloaded{[&](FillStroke s) -> std::optional<Stroke> {
                       s.rect &= region;
                       return s;
                   },
                   [&](LineStroke s) -> std::optional<Stroke> {
                       std::erase_if(s.pixels, [&](QPoint p) { return !region.contains(p); });
                       return s;
                   },
                   [](const TextStroke& s) -> std::optional<Stroke> { return s; },
                   [&](CopyStroke s) -> std::optional<Stroke> {
                       const QRect inside = s.rect & region;
                       s.content = ContentPart(s.content, inside.translated(-s.rect.topLeft()));
                       s.rect = inside;
                       return s;
                   }},
        stroke);
}

}  // namespace

void Drawing::Add(Stroke stroke) {
    const std::optional<QRect> covered = Covered(stroke);
    std::erase_if(strokes_, [&](const Stroke& earlier) {
        return (covered && covered->contains(Bounds(earlier))) || SameStamp(earlier, stroke);
    });
    strokes_.push_back(std::move(stroke));
}

std::optional<Drawing> Drawing::QuarterTurned(int width) const {
    Drawing turned;
    for (const Stroke& stroke : strokes_) {
        std::optional<Stroke> s = TurnedStroke(stroke, width);
        if (!s) return std::nullopt;
        turned.strokes_.push_back(std::move(*s));
    }
    return turned;
}

Drawing Drawing::Within(const QRect& region) const {
    Drawing within;
    for (const Stroke& stroke : strokes_) {
        std::optional<Stroke> inside = Clipped(stroke, region);
        if (inside) within.strokes_.push_back(Moved(std::move(*inside), -region.topLeft()));
    }
    return within;
}

}  // namespace seawrangler
