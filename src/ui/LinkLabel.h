// The maker's link: a label the Tab key reaches, which Enter or Space opens
// as a click does, and which shows the desktop's focus frame while focused.
#pragma once

#include "ui/Label.h"

namespace seawrangler {

class LinkLabel : public Label {
    Q_OBJECT

public:
    LinkLabel(const QString& caption, QWidget* parent);

    // What a press of the link, by key or by a screen reader, does.
    void Press() { emit Click(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace seawrangler
