// Made-up speech for the microphone: voiced syllables whose pitch glides and whose vowels move between formants, with
// a hissed consonant before some of them and short pauses between. Deterministic.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace OstrelKethra::Testing {

struct Vowel {
    float F1, F2, F3;  // Hz.
};

inline std::vector<float> Speech(int rate, float seconds) {
    constexpr Vowel Vowels[] = {{730, 1090, 2440}, {270, 2290, 3010}, {300, 870, 2240}, {530, 1840, 2480}};
    constexpr float SyllableSeconds = 0.28f, PauseSeconds = 0.06f;
    constexpr float Bandwidth = 90.0f;
    constexpr float Loudness = 0.02f;  // Per harmonic, so that the sum peaks near a third of full scale.
    const auto count = static_cast<std::size_t>(rate * seconds);
    std::vector<float> samples(count);
    double phase = 0.0;
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const int syllable = static_cast<int>(t / (SyllableSeconds + PauseSeconds));
        const float into = t - static_cast<float>(syllable) * (SyllableSeconds + PauseSeconds);
        if (into > SyllableSeconds) continue;
        const Vowel& vowel = Vowels[syllable % 4];
        const float pitch = 120.0f + 35.0f * std::sin(2.0f * std::numbers::pi_v<float> * 0.8f * t);
        phase += 2.0 * std::numbers::pi * pitch / rate;
        const float envelope = std::sin(std::numbers::pi_v<float> * into / SyllableSeconds);
        float voiced = 0.0f;
        for (int k = 1; k * pitch < 3800.0f; ++k) {
            const float f = k * pitch;
            float weight = 0.0f;
            for (const float formant : {vowel.F1, vowel.F2, vowel.F3}) {
                weight += 1.0f / (1.0f + (f - formant) * (f - formant) / (Bandwidth * Bandwidth));
            }
            voiced += weight * static_cast<float>(std::sin(k * phase));
        }
        float hiss = 0.0f;
        if (syllable % 2 == 1 && into < 0.07f) {
            noise = noise * 1103515245u + 12345u;
            hiss = (static_cast<float>(noise >> 8) / 16777216.0f - 0.5f) * 0.25f;
        }
        samples[i] = Loudness * envelope * voiced + hiss;
    }
    return samples;
}

}  // namespace OstrelKethra::Testing
