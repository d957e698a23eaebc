// A board of the window: its picture, and the keyboard's cursor over it. The
// cursor's keys stand in for the pointer: a move puts the pointer on the
// square's centre and Enter or Space clicks there with the left button, so
// the board's mouse handlers do the rest. The real pointer's buttons act
// where it really is, and a click takes the cursor along to its square. The
// cursor is drawn only while the board has focus and the keys have been
// moving it; the mouse hides it.
#pragma once

#include <QString>

#include "ui/BoardCursor.h"
#include "ui/BoardView.h"
#include "ui/PictureBox.h"

namespace seawrangler {

class BoardBox : public PictureBox {
    Q_OBJECT

public:
    // view says what each square of picture shows.
    BoardBox(Picture& picture, BoardView& view, QWidget* parent);

    const BoardView& View() const { return view_; }
    Coord CursorSquare() const { return cursor_.Square(); }
    bool CursorShown() const { return cursorShown_; }

    // Focus with the cursor back on A1, drawn when showCursor is true.
    void TakeFocusAtStart(bool showCursor);

    // The cursor moved to square, and a click there: what a screen reader's
    // press of the square does.
    void PressSquare(Coord square);

    // The latest news, carried by the cursor's square until the cursor moves.
    QString News() const { return news_; }
    void Tell(const QString& news);

    // With the cursor's ring while it is shown.
    QImage PresentedImage() const override;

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
    // The names of the squares drawn anew, to a screen reader.
    void AnnounceRedrawnSquares();

    BoardView& view_;
    BoardCursor cursor_;
    bool cursorShown_ = false;
    bool pointedByKeys_ = false;  // the handlers' pointer is on the cursor's square
    QString news_;
};

}  // namespace seawrangler
