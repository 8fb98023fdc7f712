#include "audio/voice/RadioFilter.h"

#include <cmath>

namespace OstrelKethra::Client {
namespace {

constexpr float OutputGain = 0.9f;
// A linear congruential generator modulo 2^32.
constexpr std::uint32_t NoiseMultiplier = 1664525u;
constexpr std::uint32_t NoiseIncrement = 1013904223u;
constexpr float NoiseScale = 1.0f / 8388608.0f;  // 2^-23, for the generator's top 23 bits.

}  // namespace

void RadioFilter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        const float highPassed = HpA * (sample + _hpPrevOut - _hpPrevIn);
        _hpPrevIn = sample;
        _hpPrevOut = highPassed;
        _lp1 += LpA * (highPassed - _lp1);
        _lp2 += LpA * (_lp1 - _lp2);
        _noise = _noise * NoiseMultiplier + NoiseIncrement;

        const float driven = _lp2 * Drive;
        const float clipped = driven / (std::abs(driven) + 1.0f);
        // In [-1, 0) times the hiss: noise, and a slight negative offset with it.
        const float hiss = (static_cast<float>(_noise >> 9) * NoiseScale - 1.0f) * Hiss;
        sample = (clipped + hiss) * OutputGain;
    }
}

}  // namespace OstrelKethra::Client
