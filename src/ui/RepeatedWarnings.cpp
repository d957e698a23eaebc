// Messages come from any thread, so whether one was told is kept atomically.
#include "ui/RepeatedWarnings.h"

#include <QString>
#include <atomic>

namespace seawrangler {
namespace {

// What Qt 6 says when the registry has not taken a key in time; the key
// goes on to the window regardless.
const QLatin1StringView kKeyNotTaken("QSpiApplication::keyEventError");
const QLatin1StringView kOnceOnly(" (told once; later keys meet the same, unreported)");

QtMessageHandler passOn = nullptr;
std::atomic<bool> keyNotTakenTold{false};

}  // namespace

RepeatedWarnings::RepeatedWarnings() {
    keyNotTakenTold = false;
    previous_ = qInstallMessageHandler(Pass);
    passOn = previous_;
}

RepeatedWarnings::~RepeatedWarnings() { qInstallMessageHandler(previous_); }

void RepeatedWarnings::Pass(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(kKeyNotTaken)) {
        passOn(type, context, text);
    } else if (!keyNotTakenTold.exchange(true)) {
        passOn(type, context, text + kOnceOnly);
    }
}

}  // namespace seawrangler
