// The client area's background and its pointer moves.
#include "ui/FormArea.h"

#include <QMouseEvent>
#include <QPalette>

#include "render/SchemeColors.h"

namespace seawrangler {

FormArea::FormArea(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(kWorkAreaRole);
}

void FormArea::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit MouseMove();
}

}  // namespace seawrangler
