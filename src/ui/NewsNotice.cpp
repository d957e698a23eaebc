// A screen reader speaks a notification as it is shown, so each news hides
// the notice and shows it again.
#include "ui/NewsNotice.h"

namespace seawrangler {

NewsNotice::NewsNotice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void NewsNotice::Show(const QString& news) {
    hide();
    setAccessibleName(news);
    show();
}

}  // namespace seawrangler
