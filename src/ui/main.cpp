// Seawrangler: the naval guessing game against the computer, in one window.
#include <QApplication>

#include "core/RandomSource.h"
#include "sound/SoundPlayer.h"
#include "ui/BoundedExit.h"
#include "ui/HeldStartupMessages.h"
#include "ui/Main.h"
#include "ui/SessionEnd.h"

int main(int argc, char** argv) {
    seawrangler::HeldStartupMessages startupMessages;
    // Ties the window to its desktop entry, for the desktop's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEAWRANGLER_APP_ID));
    QApplication app(argc, argv);
    startupMessages.Release();
    seawrangler::SessionEnd sessionEnd;
    // Outlives the window, which plays through it.
    seawrangler::SoundPlayer sound;
    seawrangler::GameRandom random = seawrangler::GameRandom::SeededFromClock();
    seawrangler::Main window(random, [&sound](int id, const QString& type) {
        sound.PlayResourceSound(id, type);
    });
    window.show();
    const int status = app.exec();
    seawrangler::LeaveWithin(seawrangler::kTeardownBound, status);
    return status;
}
