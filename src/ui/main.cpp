// Seawrangler: the naval guessing game against the computer, in one window.
#include <QApplication>

#include "core/RandomSource.h"
#include "render/SoundPlayer.h"
#include "ui/HeldStartupMessages.h"
#include "ui/Main.h"
#include "ui/SessionEnd.h"

namespace {

int RunGame(int& argc, char** argv) {
    seawrangler::HeldStartupMessages startupMessages;
    // Ties the window to its desktop entry, for the desktop's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEAWRANGLER_APP_ID));
    QApplication app(argc, argv);
    startupMessages.Release();
    seawrangler::SessionEnd sessionEnd;
    // Declared after the application and before the window: the window goes
    // first, then the sound is stopped and let go of, and only then the
    // application, which the audio objects need while they are torn down.
    seawrangler::SoundPlayer sound;
    seawrangler::GameRandom random = seawrangler::GameRandom::SeededFromClock();
    seawrangler::Main window(random, [&sound](int id, const QString& type) {
        sound.PlayResourceSound(id, type);
    });
    window.show();
    return app.exec();
}

}  // namespace

// Once the window, the sound and the application are gone, the process ends
// without Qt's own sound teardown, which races its own thread.
int main(int argc, char** argv) { seawrangler::ExitWithoutAudioTeardown(RunGame(argc, argv)); }
