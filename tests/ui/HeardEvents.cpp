// Listening in through Qt's update handler, which every event passes.
#include "HeardEvents.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace seawrangler::test {
namespace {

QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

QString WholeText(QAccessibleInterface* accessible) {
    QAccessibleTextInterface* text = accessible->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

}  // namespace

// The update handler is a plain function without a context argument, so Hear finds its object
// through the static listening_. That is set before the handler goes in, and accessibility is
// switched on last. There is one such pointer, so only one HeardEvents may live at a time.
HeardEvents::HeardEvents() {
    listening_ = this;
    previous_ = QAccessible::installUpdateHandler(&Hear);
    Platform()->setActive(true);
}

// Undoes the constructor, with listening_ cleared last, once Hear is no longer the handler.
HeardEvents::~HeardEvents() {
    Platform()->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    listening_ = nullptr;
}

std::vector<QString> HeardEvents::Names(QAccessible::Event type, QAccessible::Role role) const {
    std::vector<QString> names;
    for (const Heard& h : heard) {
        if (h.type == type && h.role == role) names.push_back(h.name);
    }
    return names;
}

void HeardEvents::Hear(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (!listening_ || !accessible) return;
    // Name and text are copied now, since the object may change or go after the event.
    listening_->heard.push_back({event->type(), accessible->role(), accessible->object(),
                                 accessible->text(QAccessible::Name), WholeText(accessible)});
}

}  // namespace seawrangler::test
