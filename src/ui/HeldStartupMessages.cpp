// Qt gives up on a display it cannot open with a fatal message; that is the
// one message the player is shown, in the program's words.
#include "ui/HeldStartupMessages.h"

#include <cstdio>
#include <cstdlib>

namespace seawrangler {
namespace {

HeldStartupMessages* holding = nullptr;

std::string Described(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return qEnvironmentVariableIsSet(variable) ? '"' + value.toStdString() + '"' : "not set";
}

[[noreturn]] void CannotOpenDisplay() {
    const std::string line = "seawrangler: cannot open a display (DISPLAY is " + Described("DISPLAY") +
                             ", WAYLAND_DISPLAY is " + Described("WAYLAND_DISPLAY") + ")\n";
    std::fputs(line.c_str(), stderr);
    // Without Qt's abort: no core dump, and no teardown of an application
    // that never came to be.
    std::_Exit(EXIT_FAILURE);
}

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

HeldStartupMessages::HeldStartupMessages() {
    holding = this;  // before the first message can come
    previous_ = qInstallMessageHandler(Hold);
}

HeldStartupMessages::~HeldStartupMessages() { Release(); }

// While the application starts, Qt's one fatal message is that no platform,
// no display, could be opened.
void HeldStartupMessages::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) CannotOpenDisplay();
    const auto orEmpty = [](const char* text) { return std::string(text ? text : ""); };
    holding->held_.push_back({type, orEmpty(context.file), orEmpty(context.function),
                              orEmpty(context.category), context.line, text});
}

void HeldStartupMessages::Release() {
    if (released_) return;
    released_ = true;
    qInstallMessageHandler(previous_);
    holding = nullptr;
    for (const Held& message : held_) {
        const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                         OrNull(message.category));
        previous_(message.type, context, message.text);
    }
    held_.clear();
}

}  // namespace seawrangler
