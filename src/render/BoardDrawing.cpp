// The labelled grid of a board picture and its squares drawn from a board.
// The grid is drawn once per game; squares are redrawn whenever they change.
#include "render/BoardDrawing.h"

#include <QGuiApplication>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "render/BoardGeometry.h"
#include "render/FittingFont.h"
#include "render/SchemeColors.h"
#include "render/ShipSprites.h"

namespace seawrangler {

namespace {

// The vertical grid lines reach into the letter band from the integer nearest
// 25 / 3 - 1, the horizontal ones into the number band from the one nearest 25 / 3.
constexpr int kVerticalGridTop = 7;
constexpr int kHorizontalGridLeft = 8;

constexpr float kCentreDivisor = 2.0f;  // the letters sit exactly centred
constexpr float kNumberDivisor = 2.5f;  // the numbers stand higher than centred

const QColor kLineColor(0, 0, 0);

constexpr int kFillWithWater = kindWater;
constexpr int kFillWithUnknown = kindUnknown;

void DrawFrame(Picture& picture) {
    picture.MoveTo(0, 0);
    picture.LineTo(kBoardLastPixel, 0);
    picture.LineTo(kBoardLastPixel, kBoardLastPixel);
    picture.LineTo(0, kBoardLastPixel);
    picture.LineTo(0, 0);
}

void DrawGridLines(Picture& picture) {
    for (int i = 1; i <= kBoardSize; ++i) {
        const int x = kSquarePitch * i - 1;
        picture.MoveTo(x, kVerticalGridTop);
        picture.LineTo(x, kBoardLastPixel);
    }
    for (int i = 1; i <= kBoardSize; ++i) {
        const int y = kSquarePitch * i - 1;
        picture.MoveTo(kHorizontalGridLeft, y);
        picture.LineTo(kBoardLastPixel, y);
    }
}

void PrintAt(Picture& picture, const QString& text, float x, float y) {
    picture.CurrentX = x;
    picture.CurrentY = y;
    picture.Print(text);
}

void DrawColumnLetters(Picture& picture) {
    const float band = kSquarePitch;
    for (int i = 1; i <= kBoardSize; ++i) {
        const QString letter(ColumnLetter(i));
        const float w = picture.TextWidth(letter);
        const float h = picture.TextHeight();
        PrintAt(picture, letter, kSquarePitch * i + (band - w) / kCentreDivisor,
                (band - h) / kCentreDivisor);
    }
}

void DrawRowNumbers(Picture& picture) {
    const float band = kSquarePitch;
    for (int i = 1; i <= kBoardSize; ++i) {
        const QString number = QString::number(i);
        const float w = picture.TextWidth(number);
        const float h = picture.TextHeight();
        PrintAt(picture, number, (band - w) / kCentreDivisor,
                kSquarePitch * i + (band - h) / kNumberDivisor);
    }
}

void FillSquares(Picture& picture, const Picture& tile) {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) CopyTile({x, y}, picture, tile);
    }
}

void DrawTiles(Picture& picture, int tileCode, ImageHolders& holders) {
    if (tileCode == kFillWithWater) {
        FillSquares(picture, holders.picWater);
    } else if (tileCode == kFillWithUnknown) {
        FillSquares(picture, UnknownTile(holders));
    }
}

// Each letter and number stands in a square's width and height of its strip,
// off the frame and the grid line, as the picture measures it.
QFont LabelFont(const QFont& desktopFont) {
    Picture measure(kTile, kTile, Qt::white);
    QStringList labels;
    for (int i = 1; i <= kBoardSize; ++i) labels << QString(ColumnLetter(i)) << QString::number(i);
    return LargestFittingFont(desktopFont, [&](const QFont& font) {
        measure.SetFont(font);
        return std::all_of(labels.begin(), labels.end(), [&](const QString& label) {
            return measure.TextWidth(label) <= kTile && measure.TextHeight() <= kTile;
        });
    });
}

}  // namespace

Picture NewBoardPicture() {
    const QPalette palette = QGuiApplication::palette();
    Picture picture(kBoardPixels, kBoardPixels, palette.color(kBoardBackgroundRole));
    picture.SetForeColor(palette.color(kBoardTextRole));
    picture.SetFont(LabelFont(QGuiApplication::font()));
    return picture;
}

void DrawEmptyBoard(Picture& picture, int tileCode, ImageHolders& holders) {
    picture.SetSize(kBoardPixels, kBoardPixels);
    const Pen previous = picture.SelectPen(Pen{kLineColor});
    DrawFrame(picture);
    DrawGridLines(picture);
    DrawColumnLetters(picture);
    DrawRowNumbers(picture);
    DrawTiles(picture, tileCode, holders);
    picture.Refresh();
    picture.SelectPen(previous);
}

void DrawBoard(const Board& board, Picture& picture, ImageHolders& holders) {
    for (int y = 1; y <= kBoardSize; ++y) {
        for (int x = 1; x <= kBoardSize; ++x) DrawSquare({x, y}, picture, board, holders);
    }
    picture.Refresh();
}

void DrawSquare(Coord square, Picture& picture, const Board& board, ImageHolders& holders) {
    const CellKind kind = board.Kind(square);
    switch (kind) {
    case kindWater:
        CopyTile(square, picture, holders.picWater);
        return;
    case kindFire:
        CopyTile(square, picture, holders.picExplosie);
        return;
    case kindUnknown:
        CopyTile(square, picture, UnknownTile(holders));
        return;
    default:
        // A hit keeps what is drawn on it, the last frame of its explosion.
        if (IsShip(kind)) DrawShipSquare(square, picture, board, /*grayed=*/false, holders);
        return;
    }
}

void CopyTile(Coord square, Picture& picture, const Picture& tile) {
    const QPoint topLeft = SquareTopLeft(square);
    picture.BitBlt(topLeft.x(), topLeft.y(), kTile, kTile, tile, 0, 0, SRCCOPY);
}

// The unknown tile follows the user's colour scheme, so it is filled afresh
// each time it is used.
const Picture& UnknownTile(ImageHolders& holders) {
    holders.picOnbekend.SetBackColor(UnknownSquareColor(QGuiApplication::palette()));
    holders.picOnbekend.Cls();
    return holders.picOnbekend;
}

}  // namespace seawrangler
