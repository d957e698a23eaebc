// A screen reader speaks a notification as it is shown.
#include "ui/NewsNotice.h"

namespace seawrangler {

NewsNotice::NewsNotice(const QString& news, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    setAccessibleName(news);
    hide();
}

}  // namespace seawrangler
