#pragma once

#include <vector>

namespace bake {

/// Stereo audio, left and right samples taking turns. All levels are in decibels, with full scale at 0.
struct Wave {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    double Seconds() const;
    double Peak() const;
    /// How loud the loudest stretch of that length seems. Deep bass counts for little, as it does to the ear.
    double Loudness(double seconds) const;

    void Amplify(double gain);
    /// Brings `Loudness(seconds)` to `loudness`, or as near as `highestPeak` allows. Throws if there is only silence.
    void Level(double loudness, double seconds, double highestPeak);
    void Mix(const Wave& other, double atSeconds);
    /// Cuts off the inaudible end and fades the last moment, so that it stops without a click.
    void TrimEnd();

    std::vector<float> samples;
};

}  // namespace bake
