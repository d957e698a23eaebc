// Qt's font database on Linux is fontconfig's current configuration, which
// fontconfig loads once for the process and may be asked for from any
// thread: two threads that ask at once each load one and keep the first one
// made. Qt's own database can be asked only once the application has its
// platform, too late to overlap with the application's start.
#include "ui/FontListAhead.h"

#include <fontconfig/fontconfig.h>

namespace seawrangler {

std::future<void> ReadFontListAhead() {
    return std::async(std::launch::async, [] { FcInit(); });
}

}  // namespace seawrangler
