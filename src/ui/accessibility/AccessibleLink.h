// The maker's link as a screen reader finds it: a link named by its caption,
// which it can press.
#pragma once

#include <QAccessibleWidget>

#include "ui/LinkLabel.h"

namespace seawrangler {

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

}  // namespace seawrangler
