// A board of the window: its picture, and the keyboard's cursor over it. The
// cursor's keys stand in for the pointer: a move puts the pointer on the
// square's centre and Enter or Space clicks there with the left button, so
// the board's mouse handlers do the rest. The real pointer's buttons act
// where it really is, and a click takes the cursor along to its square. The
// cursor is drawn only while the board has focus and the keys have been
// moving it; the mouse hides it. What changed for a screen reader (the
// cursor, the squares, the news) it says as signals.
#pragma once

#include <QString>
#include <vector>

#include "render/ShownBoard.h"
#include "ui/BoardCursor.h"
#include "ui/PictureBox.h"

namespace seawrangler {

class BoardBox : public PictureBox {
    Q_OBJECT

public:
    // Presents shown's picture.
    BoardBox(ShownBoard& shown, QWidget* parent);

    const ShownBoard& Shown() const { return shown_; }
    Coord CursorSquare() const { return cursor_.Square(); }
    bool CursorShown() const { return cursorShown_; }

    // The cursor back on A1, not drawn until a key moves it.
    void ResetCursor();
    // Focus with the cursor back on A1, drawn when showCursor is true.
    void TakeFocusAtStart(bool showCursor);

    // The cursor moved to square, and a click there: what a screen reader's
    // press of the square does.
    void PressSquare(Coord square);

    // What the last input on this board did, for a screen reader; nothing
    // when news is empty.
    void Tell(const QString& news);

    // With the cursor's ring while it is shown.
    QImage PresentedImage() const override;
    QImage PresentedImage(const DevicePixelAxis& across,
                          const DevicePixelAxis& down) const override;

signals:
    void CursorMoved();
    // After a refresh that changed what squares show.
    void SquaresRedrawn(const std::vector<Coord>& squares);
    void NewsTold(const QString& news);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveCursor(CursorStep step);
    void ClickAtCursor();
    void PointAtCursor();
    // Before a button of the real pointer acts: the handlers learn where the
    // pointer is, if the keys have told them otherwise since it last moved.
    void PointAtRealPointer(const QMouseEvent& event);
    void HideCursor();
    // The cursor goes to the square a release of the left button lies on.
    void FollowClick(const QMouseEvent& release);
    void TellRedrawnSquares();
    bool RingShown() const;

    ShownBoard& shown_;
    BoardCursor cursor_;
    bool cursorShown_ = false;
    bool pointedByKeys_ = false;  // the handlers' pointer is on the cursor's square
};

}  // namespace seawrangler
