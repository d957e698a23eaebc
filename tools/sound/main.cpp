// seawrangler-sound <out.wav>: writes the built-in explosion sound, 8-bit mono
// at 11025 samples per second, the same bytes on every run.
#include <cstdio>
#include <fstream>

#include "ExplosionSynth.h"
#include "WaveFileImage.h"

int main(int argc, char** argv) {
    using seawrangler::ExplosionSynth;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <out.wav>\n", argv[0]);
        return 2;
    }
    const seawrangler::PcmFormat format{1, ExplosionSynth::kSampleRate, 8};
    const auto image = seawrangler::WaveFileImage(format, ExplosionSynth().RenderPcm8());

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
