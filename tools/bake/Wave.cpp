/*
 * Measures and changes interleaved stereo samples in place. Decibels are turned into linear
 * factors just where samples are scaled or compared. Loudness is measured on a copy without the
 * bass, Level combines Peak, Loudness and Amplify, and TrimEnd sets its threshold relative to the
 * peak, so the cut does not depend on how loud the wave is.
 */
#include "tools/bake/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kSilence = -100;
constexpr double kInaudibleBelowPeak = 54;
constexpr double kEndFadeSeconds = 0.004;
constexpr double kBassCutoff = 100;

// Rounds to a whole frame before multiplying by the channels, so an offset cannot swap left and
// right. For 0.004 s that is 176 frames, or 352 samples.
size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * Wave::kRate)) * Wave::kChannels;
}

// An amplitude of 0 gives minus infinity, which falls below kSilence in Level.
double ToDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

float ToAmplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

/// A one-pole high-pass filter.
std::vector<float> WithoutBass(const std::vector<float>& samples) {
    // About 0.014: the share of the remainder that the bass estimate takes up with each sample of
    // its channel.
    constexpr double kFollowRate = 2 * std::numbers::pi * kBassCutoff / Wave::kRate;
    double bass[Wave::kChannels] = {};
    std::vector<float> rest(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        rest[i] = static_cast<float>(samples[i] - bass[i % Wave::kChannels]);
        bass[i % Wave::kChannels] += rest[i] * kFollowRate;
    }
    return rest;
}

}  // namespace

double Wave::Seconds() const {
    return static_cast<double>(samples.size()) / (kRate * kChannels);
}

double Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return ToDecibels(peak);
}

double Wave::Loudness(double seconds) const {
    const std::vector<float> heard = WithoutBass(samples);
    const size_t window = ToSamples(seconds);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // The window slides by one sample, so the energy is updated, not summed anew. A wave
        // shorter than the window is still divided by the whole window and counts as quieter.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return ToDecibels(std::sqrt(most / static_cast<double>(window)));
}

void Wave::Amplify(double gain) {
    const float factor = ToAmplitude(gain);
    for (float& sample : samples) sample *= factor;
}

void Wave::Level(double loudness, double seconds, double highestPeak) {
    const double peak = Peak();
    if (peak < kSilence) throw std::runtime_error("there is nothing to hear");
    // The smaller gain wins. If loudness asks for +6 dB but the peak is at -3 and may reach -1,
    // the wave gets +2 dB.
    Amplify(std::min(loudness - Loudness(seconds), highestPeak - peak));
}

void Wave::Mix(const Wave& other, double atSeconds) {
    const size_t start = ToSamples(atSeconds);
    // Grows the wave where needed and fills any gap before the start with zeros.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Wave::TrimEnd() {
    // For pure silence this is 0, and the loop below then removes everything.
    const float audible = ToAmplitude(Peak() - kInaudibleBelowPeak);
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= audible) --end;
    // If the last audible sample is a left one, its right neighbour stays too.
    end += end % kChannels;
    samples.resize(end);

    const size_t fade = std::min(ToSamples(kEndFadeSeconds), end / 2);
    // Runs backwards from the last sample, which becomes 0, up to a factor just below 1.
    for (size_t i = 0; i < fade; ++i) samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace bake
