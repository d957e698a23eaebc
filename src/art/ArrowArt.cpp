// The triangle is laid out pointing up and turned about the tile's middle;
// the light is not turned with it, so each bevel is lit by the way it faces.
#include "art/ArrowArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "art/ArtGeometry.h"
#include "art/DesignGrid.h"

namespace seawrangler::art {

namespace {

constexpr QRgb kSilverLit = qRgb(240, 240, 244);
constexpr QRgb kSilverFace = qRgb(192, 192, 200);
constexpr QRgb kGreyShade = qRgb(112, 112, 120);
constexpr double kShadowDarkening = 0.45;

constexpr double kOutline = 1.0;     // black rim, in units from the edge
constexpr double kBevel = 2.6;       // bevel ends this far in
constexpr double kShadowOffset = 1.5;

// Pointing up.
constexpr std::array<DesignPoint, 3> kUpTriangle{{{0.0, -9.0}, {-9.0, 7.5}, {9.0, 7.5}}};

// Quarter turns that bring the up arrow to a heading.
int QuarterTurns(ArrowHeading heading) {
    switch (heading) {
        case ArrowHeading::Up: return 0;
        case ArrowHeading::Left: return 1;
        case ArrowHeading::Down: return 2;
        case ArrowHeading::Right: return 3;
    }
    return 0;
}

struct Edge {
    DesignPoint from;
    DesignPoint normal;  // unit, pointing into the triangle
};

struct Triangle {
    std::array<Edge, 3> edges;

    // Distance inside each edge; negative outside it.
    std::array<double, 3> Depths(DesignPoint p) const {
        std::array<double, 3> depths{};
        for (int i = 0; i < 3; ++i) {
            const Edge& e = edges[i];
            depths[i] = (p.x - e.from.x) * e.normal.x + (p.y - e.from.y) * e.normal.y;
        }
        return depths;
    }
};

Triangle MakeTriangle(ArrowHeading heading) {
    std::array<DesignPoint, 3> corners = kUpTriangle;
    for (DesignPoint& corner : corners) corner = Turned(corner, QuarterTurns(heading));
    Triangle triangle;
    const double centreX = (corners[0].x + corners[1].x + corners[2].x) / 3.0;
    const double centreY = (corners[0].y + corners[1].y + corners[2].y) / 3.0;
    for (int i = 0; i < 3; ++i) {
        const DesignPoint a = corners[i];
        const DesignPoint b = corners[(i + 1) % 3];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        DesignPoint normal{-(b.y - a.y) / length, (b.x - a.x) / length};
        if ((centreX - a.x) * normal.x + (centreY - a.y) * normal.y < 0) {
            normal = {-normal.x, -normal.y};
        }
        triangle.edges[i] = {a, normal};
    }
    return triangle;
}

// A bevel faces the light when its outward side looks up and to the left.
QRgb BevelColour(const Edge& edge) {
    const double outwardX = -edge.normal.x;
    const double outwardY = -edge.normal.y;
    return outwardX + outwardY < 0 ? kSilverLit : kGreyShade;
}

std::optional<QRgb> ArrowColour(const Triangle& triangle, DesignPoint p) {
    const auto depths = triangle.Depths(p);
    const auto nearest = std::min_element(depths.begin(), depths.end());
    if (*nearest < 0) return std::nullopt;
    if (*nearest < kOutline) return kBlack;
    if (*nearest < kBevel) return BevelColour(triangle.edges[nearest - depths.begin()]);
    return kSilverFace;
}

bool InTriangle(const Triangle& triangle, DesignPoint p) {
    const auto depths = triangle.Depths(p);
    return *std::min_element(depths.begin(), depths.end()) >= 0;
}

}  // namespace

QImage DrawArrow(ArrowHeading heading, const QImage& water) {
    QImage tile = water.convertToFormat(QImage::Format_RGB888);
    const Triangle triangle = MakeTriangle(heading);
    DesignGrid(tile.size()).ForEachPixel([&](int x, int y, DesignPoint p) {
        if (const auto colour = ArrowColour(triangle, p)) {
            tile.setPixel(x, y, *colour);
        } else if (InTriangle(triangle, {p.x - kShadowOffset, p.y - kShadowOffset})) {
            tile.setPixel(x, y, Shaded(tile.pixel(x, y), kShadowDarkening));
        }
    });
    return tile;
}

}  // namespace seawrangler::art
