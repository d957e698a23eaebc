// Labels that keep their mouse events to themselves.
#include "ui/Label.h"

#include <QMouseEvent>
#include <QPalette>

namespace seawrangler {

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Otherwise Qt picks a role that contrasts with the dark background
    // behind, and the colour set here would never be used.
    setForegroundRole(QPalette::WindowText);
}

// The pointer sets the same caption over and over.
void Label::SetCaption(const QString& caption) {
    if (caption != text()) setText(caption);
}

QColor Label::ForeColor() const { return palette().color(QPalette::WindowText); }

void Label::SetForeColor(QColor color) {
    if (color == ForeColor()) return;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void Label::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMove();
}

void Label::mousePressEvent(QMouseEvent* event) {
    event->accept();
    clicks_.Pressed(*event);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    clicks_.DoubleClicked(*event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool inside = rect().contains(event->position().toPoint());
    if (clicks_.Released(*event, inside) == MouseStep::UpAndClick) emit Click();
}

}  // namespace seawrangler
