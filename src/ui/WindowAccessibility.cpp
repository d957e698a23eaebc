// One factory for the window's controls. Qt asks it for each class of an
// object in turn, the object's own class first.
#include "ui/WindowAccessibility.h"

#include <QAccessible>

#include "ui/AccessibleBoard.h"
#include "ui/AccessibleLink.h"
#include "ui/AccessibleMessages.h"

namespace seawrangler {
namespace {

QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("seawrangler::BoardBox")) {
        return new AccessibleBoard(static_cast<BoardBox*>(object));
    }
    if (className == QLatin1String("seawrangler::LinkLabel")) {
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    }
    // The boards have a class of their own; the one plain picture area left
    // is the message panel.
    if (className == QLatin1String("seawrangler::PictureBox")) {
        return new AccessibleMessages(static_cast<PictureBox*>(object));
    }
    return nullptr;
}

}  // namespace

WindowAccessibility::WindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace seawrangler
