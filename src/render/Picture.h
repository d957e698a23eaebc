// A picture area: its own persistent off-screen image, every drawing operation
// of the game on it, and Refresh, which presents the image.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

namespace seawrangler {

// The three raster operations of the block copies, with their usual codes.
enum RasterOp : unsigned {
    SRCCOPY = 0x00CC0020,   // destination = source
    SRCAND = 0x008800C6,    // destination = destination AND source
    SRCPAINT = 0x00EE0086,  // destination = destination OR source
};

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
    void SetPixel(int x, int y, QRgb rgb);

private:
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
};

}  // namespace seawrangler
