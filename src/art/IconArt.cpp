// The shapes are laid out on a 48-unit grid and scaled to each size; lines
// grow with the size but keep at least one whole pixel, so the small sizes
// stay crisp enough to read and the large ones are not drawn in hairlines.
#include "art/IconArt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace seawrangler::art {

namespace {

constexpr double kGrid = 48.0;
constexpr double kMiddle = kGrid / 2.0;

constexpr QRgb kSea = qRgb(36, 100, 200);
constexpr QRgb kSeaRim = qRgb(12, 40, 104);
constexpr QRgb kWaveLight = qRgb(120, 176, 240);
constexpr QRgb kHull = qRgb(150, 150, 150);
constexpr QRgb kHullLine = qRgb(24, 24, 24);
constexpr QRgb kTurret = qRgb(196, 196, 196);
constexpr QRgb kCrosshair = qRgb(230, 24, 24);

constexpr double kSeaRadius = 23.0;
constexpr double kHullHalfWidth = 6.0;
constexpr double kBowY = 4.0;
constexpr double kBowShoulderY = 16.0;
constexpr double kSternY = 44.0;
constexpr double kSternRoundY = 36.0;
constexpr double kTurretRadius = 3.6;
constexpr double kForeTurretY = 20.0;
constexpr double kAftTurretY = 32.0;
constexpr double kRingRadius = 12.0;
// The crosshair's ticks run from the ring out towards the rim of the sea,
// leaving the middle of the ship clear.
constexpr double kTickInner = 10.0;
constexpr double kTickOuter = 19.0;
// Below this size waves and turrets only blur the outline.
constexpr int kSmallestDetailedSize = 24;

// Line widths in grid units.
constexpr double kOutline = 1.0;
constexpr double kCrosshairLine = 2.0;

// A line this many grid units wide, in grid units, but never under a pixel.
double LineWidth(double units, double scale) { return std::max(1.0, units * scale) / scale; }

QPainterPath HullPath() {
    QPainterPath hull;
    const double left = kMiddle - kHullHalfWidth;
    const double right = kMiddle + kHullHalfWidth;
    hull.moveTo(kMiddle, kBowY);
    hull.quadTo(right, kBowY + (kBowShoulderY - kBowY) / 2.0, right, kBowShoulderY);
    hull.lineTo(right, kSternRoundY);
    hull.quadTo(right, kSternY, kMiddle, kSternY);
    hull.quadTo(left, kSternY, left, kSternRoundY);
    hull.lineTo(left, kBowShoulderY);
    hull.quadTo(left, kBowY + (kBowShoulderY - kBowY) / 2.0, kMiddle, kBowY);
    return hull;
}

void PaintSea(QPainter& painter, double scale, bool detailed) {
    painter.setPen(QPen(QColor(kSeaRim), LineWidth(kOutline, scale)));
    painter.setBrush(QColor(kSea));
    painter.drawEllipse(QPointF(kMiddle, kMiddle), kSeaRadius, kSeaRadius);
    if (!detailed) return;
    constexpr double kWaveRows[] = {12.0, 24.0, 36.0};
    constexpr double kWaveSpan = 14.0;
    painter.setPen(QPen(QColor(kWaveLight), LineWidth(kOutline, scale)));
    painter.setBrush(Qt::NoBrush);
    for (double row : kWaveRows) {
        QPainterPath wave;
        wave.moveTo(kMiddle - kWaveSpan, row);
        wave.cubicTo(kMiddle - kWaveSpan / 2, row - 2, kMiddle + kWaveSpan / 2, row + 2,
                     kMiddle + kWaveSpan, row);
        painter.drawPath(wave);
    }
}

void PaintShip(QPainter& painter, double scale, bool detailed) {
    painter.setPen(QPen(QColor(kHullLine), LineWidth(kOutline, scale)));
    painter.setBrush(QColor(kHull));
    painter.drawPath(HullPath());
    if (!detailed) return;
    painter.setBrush(QColor(kTurret));
    for (double y : {kForeTurretY, kAftTurretY}) {
        painter.drawEllipse(QPointF(kMiddle, y), kTurretRadius, kTurretRadius);
    }
}

void PaintCrosshair(QPainter& painter, double scale) {
    painter.setPen(QPen(QColor(kCrosshair), LineWidth(kCrosshairLine, scale), Qt::SolidLine,
                        Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(kMiddle, kMiddle), kRingRadius, kRingRadius);
    for (double sign : {-1.0, 1.0}) {
        painter.drawLine(QPointF(kMiddle + sign * kTickInner, kMiddle),
                         QPointF(kMiddle + sign * kTickOuter, kMiddle));
        painter.drawLine(QPointF(kMiddle, kMiddle + sign * kTickInner),
                         QPointF(kMiddle, kMiddle + sign * kTickOuter));
    }
}

}  // namespace

QImage DrawIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const double scale = size / kGrid;
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const bool detailed = size >= kSmallestDetailedSize;
    PaintSea(painter, scale, detailed);
    PaintShip(painter, scale, detailed);
    PaintCrosshair(painter, scale);
    return icon;
}

}  // namespace seawrangler::art
