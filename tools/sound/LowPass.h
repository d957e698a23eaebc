// A one-pole low-pass filter whose cut-off may move from sample to sample;
// the explosion's body darkens as it dies away.
#pragma once

#include <cmath>
#include <numbers>

namespace seawrangler {

class LowPass {
public:
    explicit LowPass(double sampleRate) : sampleRate_(sampleRate) {}

    double Process(double input, double cutoffHz) {
        const double coefficient =
            1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate_);
        output_ += coefficient * (input - output_);
        return output_;
    }

private:
    double sampleRate_;
    double output_ = 0.0;
};

}  // namespace seawrangler
