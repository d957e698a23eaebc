// A picture area: its own persistent off-screen image, every drawing operation
// of the game on it, and Refresh, which presents the image. The operations
// are in the picture's own pixels; each is also kept as a stroke, so that the
// picture can be drawn at the device pixels of any scale it is shown at.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <future>
#include <optional>

#include "render/DevicePixelAxis.h"
#include "render/Drawing.h"
#include "render/RasterOp.h"
#include "render/Stroke.h"

namespace seawrangler {

// A solid pen; every line of the game is one pixel wide.
struct Pen {
    QColor color;
};

class Picture {
public:
    // The image starts as the background colour with the built-in image, if
    // there is one, at (0, 0).
    Picture(int width, int height, QColor backColor, const QImage& builtIn = QImage());

    int Width() const;
    int Height() const;
    // Keeps the pixels that still fit; new area shows the background colour.
    void SetSize(int width, int height);

    QColor BackColor() const;
    void SetBackColor(QColor color);
    QColor ForeColor() const;  // text colour, and the colour of the default pen
    void SetForeColor(QColor color);
    // Text is printed and measured in this font without antialiasing, whatever
    // the font asks for, so printing a line again over itself leaves the same pixels.
    const QFont& Font() const;
    void SetFont(const QFont& font);

    // Copies w x h pixels from (sourceX, sourceY) of source to (x, y) here,
    // combining 24-bit RGB pixels bit by bit; clipped to both pictures. The
    // source may be this picture.
    void BitBlt(int x, int y, int w, int h, const Picture& source, int sourceX, int sourceY,
                RasterOp op);

    // Selects pen for the lines and returns the pen it replaces.
    Pen SelectPen(Pen pen);
    void MoveTo(int x, int y);
    // A line from the current point to (x, y), covering the start point and
    // not the end point; (x, y) becomes the current point.
    void LineTo(int x, int y);

    // The text position, in pixels.
    float CurrentX = 0;
    float CurrentY = 0;
    float TextWidth(const QString& text) const;
    // One line's height, whatever the line holds.
    float TextHeight() const;
    // Writes one line at the text position in the font and fore colour, then
    // moves the text position to the left margin of the next line.
    void Print(const QString& line);
    // Clears the image to the background colour; the text position goes to (0, 0).
    void Cls();

    // Presents the image: calls the hook the window connects.
    void Refresh();
    void SetRefreshHook(std::function<void()> hook);
    int RefreshCount() const;

    const QImage& Image() const;  // Format_RGB888
    QRgb Pixel(int x, int y) const;
    // A pixel written here is kept in the strokes as part of the picture's
    // pixels, enlarged on a scaled display.
    void SetPixel(int x, int y, QRgb rgb);

    // Copies of whole tiles from this picture, a sheet of built-in art in
    // tiles of tile's size, take the tile from art, drawn at the size of the
    // square they go into on the device.
    void SetTileArt(TileArt art, QSize tile);

    // The strokes that make up the picture.
    const Drawing& StrokesDrawn() const;
    // After its pixels were written directly: the strokes that draw them now.
    void TakeStrokes(Drawing drawing);

    // The picture at device pixels, the first device pixel of each axis at
    // (0, 0), in Format_RGB888. Kept and drawn on as the picture is, and drawn
    // afresh whenever it is asked for on other axes.
    const QImage& OnDevice(const DevicePixelAxis& across, const DevicePixelAxis& down) const;
    // Starts drawing the picture on these axes on a thread of its own, for
    // the OnDevice that asks for them; that OnDevice, and any drawing on the
    // picture before it, first waits for the thread.
    void DrawOnDeviceAhead(const DevicePixelAxis& across, const DevicePixelAxis& down) const;

private:
    struct ImageOnDevice {
        DevicePixelAxis across;
        DevicePixelAxis down;
        QImage image;
    };

    // Keeps stroke and draws it on the device image; before the stroke
    // changes the image itself.
    void Record(Stroke stroke);
    // What a copy of region of this picture takes along.
    CopiedContent ContentOf(const QRect& region) const;
    void KeepPixelsSet() const;
    bool HasDeviceImageFor(const DevicePixelAxis& across, const DevicePixelAxis& down) const;
    // The device image drawn ahead, once it is there, kept as if drawn now.
    void TakeAhead() const;
    void WritePixel(int x, int y, QRgb rgb);
    double PixelSize() const;

    QImage image_;
    QColor backColor_;
    QColor foreColor_;
    QFont font_;
    QFont printFont_;  // font_ without antialiasing
    Pen pen_;
    int penX_ = 0;
    int penY_ = 0;
    std::function<void()> refreshHook_;
    int refreshCount_ = 0;
    TileArt tileArt_;
    QSize artTile_;
    // The strokes are brought up to date with pixels set directly only when
    // they are needed, as the pixels' copy.
    mutable Drawing drawing_;
    mutable bool pixelsSet_ = false;
    mutable std::optional<ImageOnDevice> onDevice_;
    mutable std::shared_future<ImageOnDevice> ahead_;
};

}  // namespace seawrangler
