// The desktop's URL opener behind ShellOpen. No shell is involved: the
// opener gets the address as one argument and is not waited for.
#include "render/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace seawrangler {

int ShellOpen(const QString& document, int /*showCommand*/) {
    const bool opened = QDesktopServices::openUrl(QUrl(document, QUrl::StrictMode));
    return opened ? kShellOpenSucceeded : kShellOpenNoAssociation;
}

}  // namespace seawrangler
