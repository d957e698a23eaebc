// The logging category that says why a hit was silent, for
// QT_LOGGING_RULES="seawrangler.sound.info=true". The program and the sound
// sink module each hold one of their own, under the one name.
#pragma once

#include <QLoggingCategory>

namespace seawrangler {

inline const QLoggingCategory& SoundLog() {
    static const QLoggingCategory category("seawrangler.sound", QtWarningMsg);
    return category;
}

}  // namespace seawrangler
