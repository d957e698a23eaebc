// The explosion as four layers of seeded noise, each with its own filter and
// envelope, mixed and shaped so the file starts and ends at rest.
#include "ExplosionSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LowPass.h"
#include "NoiseSource.h"

namespace seawrangler {
namespace {

constexpr double kRate = ExplosionSynth::kSampleRate;

// The crack: unfiltered noise gone within a few tens of milliseconds.
constexpr double kCrackDecay = 0.018;  // seconds to fall by 1/e

// The blast: noise behind a low-pass that closes from bright to dull.
constexpr double kBlastDecay = 0.40;
constexpr double kBlastFloorHz = 220.0;
constexpr double kBlastSweepHz = 2400.0;
constexpr double kBlastSweepTime = 0.22;

// The rumble: deep noise that swells briefly and rolls on to the end.
constexpr double kRumbleCutoffHz = 120.0;
constexpr double kRumbleSwell = 0.035;
constexpr double kRumbleDecay = 0.95;

// The debris: sparse clicks that thin out over the tail.
constexpr double kDebrisChance = 0.006;  // per sample at the start
constexpr double kDebrisDecay = 0.7;
constexpr double kDebrisClickTime = 0.004;
constexpr double kDebrisCutoffHz = 1800.0;

// How loud each layer is in the mix, each relative to its own peak.
constexpr double kCrackLevel = 0.55;
constexpr double kBlastLevel = 0.9;
constexpr double kRumbleLevel = 1.0;
constexpr double kDebrisLevel = 0.18;

// The shape of the whole: a very short rise keeps the first sample at rest
// without softening the attack; the end fades so it does not click.
constexpr double kAttackTime = 0.002;
constexpr double kFadeOutTime = 0.15;
constexpr double kDcCutoffHz = 25.0;  // low-passed noise drifts; keep it centred
constexpr double kPeak = 0.95;

constexpr int kSilence8 = 128;
constexpr int kSwing8 = 127;
constexpr int kMax8 = 255;

double TimeOf(int n) { return n / kRate; }

void NormalisePeak(std::vector<double>& samples, double peak) {
    double largest = 0.0;
    for (double s : samples) largest = std::max(largest, std::abs(s));
    if (largest == 0.0) return;
    for (double& s : samples) s *= peak / largest;
}

// Each layer gets its own stream so that changing one leaves the others be.
std::uint32_t LayerSeed(std::uint32_t seed, std::uint32_t layer) {
    constexpr std::uint32_t kGolden = 0x9E3779B9u;
    return seed ^ (kGolden * (layer + 1));
}

double Envelope(int n, int count) {
    const double t = TimeOf(n);
    const double rise = std::min(1.0, t / kAttackTime);
    const double left = TimeOf(count - 1 - n);
    const double fall =
        left >= kFadeOutTime ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * left / kFadeOutTime);
    return rise * fall;
}

}  // namespace

ExplosionSynth::Samples ExplosionSynth::Crack() const {
    NoiseSource noise(LayerSeed(seed_, 0));
    Samples out(kSampleCount);
    for (int n = 0; n < kSampleCount; ++n) out[n] = noise.Next() * std::exp(-TimeOf(n) / kCrackDecay);
    return out;
}

ExplosionSynth::Samples ExplosionSynth::Blast() const {
    NoiseSource noise(LayerSeed(seed_, 1));
    LowPass first(kRate), second(kRate);
    Samples out(kSampleCount);
    for (int n = 0; n < kSampleCount; ++n) {
        const double t = TimeOf(n);
        const double cutoff = kBlastFloorHz + kBlastSweepHz * std::exp(-t / kBlastSweepTime);
        const double dull = second.Process(first.Process(noise.Next(), cutoff), cutoff);
        out[n] = dull * std::exp(-t / kBlastDecay);
    }
    return out;
}

ExplosionSynth::Samples ExplosionSynth::Rumble() const {
    NoiseSource noise(LayerSeed(seed_, 2));
    LowPass first(kRate), second(kRate);
    Samples out(kSampleCount);
    for (int n = 0; n < kSampleCount; ++n) {
        const double t = TimeOf(n);
        const double deep = second.Process(first.Process(noise.Next(), kRumbleCutoffHz), kRumbleCutoffHz);
        out[n] = deep * (1.0 - std::exp(-t / kRumbleSwell)) * std::exp(-t / kRumbleDecay);
    }
    return out;
}

ExplosionSynth::Samples ExplosionSynth::Debris() const {
    NoiseSource noise(LayerSeed(seed_, 3));
    LowPass tone(kRate);
    Samples out(kSampleCount);
    double click = 0.0;
    for (int n = 0; n < kSampleCount; ++n) {
        const double t = TimeOf(n);
        if (noise.NextUnit() < kDebrisChance * std::exp(-t / kDebrisDecay)) click = noise.Next();
        click *= std::exp(-1.0 / (kDebrisClickTime * kRate));
        out[n] = tone.Process(click * noise.Next(), kDebrisCutoffHz);
    }
    return out;
}

std::vector<double> ExplosionSynth::Render() const {
    struct {
        Samples samples;
        double level;
    } layers[] = {
        {Crack(), kCrackLevel},
        {Blast(), kBlastLevel},
        {Rumble(), kRumbleLevel},
        {Debris(), kDebrisLevel},
    };
    Samples mix(kSampleCount, 0.0);
    for (auto& layer : layers) {
        NormalisePeak(layer.samples, layer.level);
        for (int n = 0; n < kSampleCount; ++n) mix[n] += layer.samples[n];
    }
    LowPass drift(kRate);
    for (int n = 0; n < kSampleCount; ++n) {
        mix[n] -= drift.Process(mix[n], kDcCutoffHz);
        mix[n] *= Envelope(n, kSampleCount);
    }
    NormalisePeak(mix, kPeak);
    return mix;
}

std::vector<std::uint8_t> ExplosionSynth::RenderPcm8() const {
    const Samples samples = Render();
    std::vector<std::uint8_t> pcm(samples.size());
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const long level = std::lround(kSilence8 + kSwing8 * samples[n]);
        pcm[n] = static_cast<std::uint8_t>(std::clamp(level, 0L, static_cast<long>(kMax8)));
    }
    return pcm;
}

}  // namespace seawrangler
