// The client area's background and its pointer moves.
#include "ui/FormArea.h"

#include <QMouseEvent>
#include <QPalette>

namespace seawrangler {

// The application workspace colour of older desktops is Qt's Dark role.
FormArea::FormArea(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

void FormArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMove();
}

}  // namespace seawrangler
