// seawrangler-sound-probe: plays the explosion the way the game does and keeps
// the event loop going until it is over; says whether the sound started, how
// many bytes of wave image it loaded, and whether events queued before a start
// were handled during it.
//   --hold <ms>   block the thread after starting, as the explosion's frames do
//   --again       then start it once more, as a second hit does
//   --sound <id> <type>   play another resource instead
//   --quit-after <ms>     end that long after the start, sound or not
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "TestTime.h"
#include "render/Explosion.h"
#include "sound/SoundPlayer.h"

namespace {

constexpr int kRunMs = 3000;  // the sound lasts 2135 ms
// How long a sound may take to be let in by the server; the probe waits that
// long before it calls the sound silent.
constexpr int kServerAnswerMs = seawrangler::test::ScaledMilliseconds(1000);
constexpr int kLookEveryMs = 2;

struct Sound {
    int id = seawrangler::kExplosionSoundId;
    QString type = QString::fromLatin1(seawrangler::kExplosionSoundType);
};

Sound SoundToPlay(const QStringList& args) {
    const int at = args.indexOf(QStringLiteral("--sound"));
    if (at < 0 || at + 2 >= args.size()) return {};
    return {args[at + 1].toInt(), args[at + 2]};
}

int OptionMs(const QStringList& args, const QString& option, int otherwise) {
    const int at = args.indexOf(option);
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : otherwise;
}

// The game starts a sound inside a click, whose handler must not be
// interrupted by the events queued behind it: true when the start left a
// queued event waiting.
bool StartLeavesEventsWaiting(seawrangler::SoundPlayer& player, const Sound& sound) {
    bool handledMeanwhile = false;
    // The event is queued for an object of this call, which takes it along
    // when the call returns: the flag it sets is gone by then.
    QObject receiver;
    QMetaObject::invokeMethod(&receiver, [&handledMeanwhile] { handledMeanwhile = true; },
                              Qt::QueuedConnection);
    player.PlayResourceSound(sound.id, sound.type);
    return !handledMeanwhile;
}

// The sound starts on a thread of its own, as soon as the server lets it in.
bool StartsPlaying(const seawrangler::SoundPlayer& player) {
    const QDeadlineTimer deadline(kServerAnswerMs);
    while (!player.IsPlaying()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(kLookEveryMs);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    seawrangler::SoundPlayer player;

    const Sound sound = SoundToPlay(app.arguments());
    bool waited = StartLeavesEventsWaiting(player, sound);
    bool started = StartsPlaying(player);
    QThread::msleep(static_cast<unsigned long>(OptionMs(app.arguments(), QStringLiteral("--hold"), 0)));
    if (app.arguments().contains(QStringLiteral("--again"))) {
        waited = StartLeavesEventsWaiting(player, sound) && waited;
        started = StartsPlaying(player) && started;
    }

    std::printf("%s\n", waited ? "events waited" : "events handled while starting");
    std::printf("%s\n", started ? "playback started" : "silent");
    std::printf("sound data: %lld bytes\n", static_cast<long long>(player.SoundData().size()));
    std::fflush(stdout);
    QTimer::singleShot(OptionMs(app.arguments(), QStringLiteral("--quit-after"), kRunMs), &app,
                       &QCoreApplication::quit);
    return app.exec();
}
