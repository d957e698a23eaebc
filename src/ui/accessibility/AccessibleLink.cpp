// The link's name is the text it shows; its description says where it leads.
#include "ui/accessibility/AccessibleLink.h"

namespace seawrangler {

AccessibleLink::AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {
}

QString AccessibleLink::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return static_cast<const LinkLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QStringList AccessibleLink::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLink::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        static_cast<LinkLabel*>(widget())->Press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

}  // namespace seawrangler
