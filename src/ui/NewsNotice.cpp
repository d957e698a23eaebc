// A screen reader speaks a notification as it is shown.
#include "ui/NewsNotice.h"

#include <utility>

namespace seawrangler {

NewsNotice::NewsNotice(QString news, QWidget* parent)
    : QWidget(parent), news_(std::move(news)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

}  // namespace seawrangler
