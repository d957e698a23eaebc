// seawrangler-sound-hits: the explosion's sound started the way the game
// starts it, once for every line "hit" read from its input. Before each start
// it prints the moment of the hit, in nanoseconds of the monotonic clock, for
// bench/sound_latency.py to set against the first sample on the server.
#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "render/Explosion.h"
#include "sound/SoundPlayer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    seawrangler::SoundPlayer player;
    const QString type = QString::fromLatin1(seawrangler::kExplosionSoundType);
    for (std::string line; std::getline(std::cin, line);) {
        if (line != "hit") continue;
        const auto hitAt = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(
                                  std::chrono::duration_cast<std::chrono::nanoseconds>(hitAt).count()));
        std::fflush(stdout);
        player.PlayResourceSound(seawrangler::kExplosionSoundId, type);
    }
    return 0;
}
