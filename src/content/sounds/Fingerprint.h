// What a clip sounds like, reduced to a few numbers that can be compared: its mean spectrum over mel bands with the
// level taken out, and how fast it rises and how long it rings. `Distance` between two is roughly decibels of
// difference, so that the bank can be checked for sounds that a player could not tell apart.
#pragma once

#include <array>
#include <span>

#include "content/sounds/Instruments.h"

namespace OstrelKethra::Client::Sounds {

struct Fingerprint {
    static constexpr int BandCount = 32;
    static constexpr float LowestHz = 40.0f;
    static constexpr float HighestHz = 16000.0f;

    std::array<float, BandCount> Bands{};  // dB, less their mean, so that the level counts for nothing.
    float AttackDb = 0.0f;                 // 10 log10 of the seconds from the onset to the loudest moment.
    float DecayDb = 0.0f;  // 10 log10 of the seconds from the loudest moment until it has fallen by 20 dB.
};

Fingerprint FingerprintOf(const Signal& signal);
// The mean of several, as the fingerprint of a group of variations.
Fingerprint MeanOf(std::span<const Fingerprint> prints);
float Distance(const Fingerprint& a, const Fingerprint& b);

// The level of the loudest 50 ms of a clip, in dB of full scale: how loud it sounds at its loudest moment.
float LoudestMomentDb(const Signal& signal);

}  // namespace OstrelKethra::Client::Sounds
