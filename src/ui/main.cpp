// Seawrangler: the naval guessing game against the computer, in one window.
#include <QApplication>

#include "core/RandomSource.h"
#include "sound/SoundPlayer.h"
#include "ui/BoundedExit.h"
#include "ui/FontListAhead.h"
#include "ui/HeldStartupMessages.h"
#include "ui/Main.h"
#include "ui/RepeatedWarnings.h"
#include "ui/SessionEnd.h"
#include "ui/buses/SilentBuses.h"

namespace {

// The session's end quits the loop while it runs; before and after, its
// signals end the process at once.
int RunEventLoop() {
    const seawrangler::SessionEnd sessionEnd;
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Asked while the application starts, which takes longer than a bus
    // that runs takes to answer.
    seawrangler::SilentBuses silentBuses;
    seawrangler::HeldStartupMessages startupMessages;
    const std::future<void> fontList = seawrangler::ReadFontListAhead();
    // Ties the window to its desktop entry, for the desktop's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEAWRANGLER_APP_ID));
    QApplication app(argc, argv);
    silentBuses.TurnQtAway();
    startupMessages.Release();
    const seawrangler::RepeatedWarnings repeatedWarnings;
    // Outlives the window, which plays through it.
    seawrangler::SoundPlayer sound;
    seawrangler::GameRandom random = seawrangler::GameRandom::SeededFromClock();
    seawrangler::Main window(random, [&sound](int id, const QString& type) {
        sound.PlayResourceSound(id, type);
    });
    window.show();
    const int status = RunEventLoop();
    seawrangler::LeaveWithin(seawrangler::kTeardownBound, status);
    return status;
}
