// Qt gives up on a display it cannot open with a fatal message. The player is
// told so first in one line of the program's words; what Qt said follows,
// for whoever has to find out why.
#include "ui/HeldStartupMessages.h"

#include <cstdio>
#include <cstdlib>

namespace seawrangler {
namespace {

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

HeldStartupMessages* holding = nullptr;

std::string Described(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return qEnvironmentVariableIsSet(variable) ? '"' + value.toStdString() + '"' : "not set";
}

void PrintFormatted(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + u'\n'), stderr);
}

}  // namespace

[[noreturn]] void HeldStartupMessages::CannotOpenDisplay(const QMessageLogContext& context,
                                                         const QString& text) {
    const std::string line = "seawrangler: cannot open a display (DISPLAY is " + Described("DISPLAY") +
                             ", WAYLAND_DISPLAY is " + Described("WAYLAND_DISPLAY") + ")\n";
    std::fputs(line.c_str(), stderr);
    holding->ForEachHeld(PrintFormatted);
    PrintFormatted(QtFatalMsg, context, text);
    // Without Qt's abort: no core dump, and no teardown of an application
    // that never came to be.
    std::_Exit(EXIT_FAILURE);
}

HeldStartupMessages::HeldStartupMessages() {
    holding = this;  // before the first message can come
    previous_ = qInstallMessageHandler(Hold);
}

HeldStartupMessages::~HeldStartupMessages() { Release(); }

// While the application starts, Qt's one fatal message is that no platform,
// no display, could be opened.
void HeldStartupMessages::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) CannotOpenDisplay(context, text);
    const auto orEmpty = [](const char* text) { return std::string(text ? text : ""); };
    holding->held_.push_back({type, orEmpty(context.file), orEmpty(context.function),
                              orEmpty(context.category), context.line, text});
}

void HeldStartupMessages::Release() {
    if (released_) return;
    released_ = true;
    qInstallMessageHandler(previous_);
    holding = nullptr;
    ForEachHeld(previous_);
    held_.clear();
}

void HeldStartupMessages::ForEachHeld(QtMessageHandler handle) const {
    for (const Held& message : held_) {
        const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                         OrNull(message.category));
        handle(message.type, context, message.text);
    }
}

}  // namespace seawrangler
