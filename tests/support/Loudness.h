// How loud a recorded mix is: its peak, the samples that reached full scale, and its integrated loudness, measured
// through the usual K-weighting and gated over 400 ms blocks.
#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace OstrelKethra::Testing {

struct MixLevels {
    float Peak = 0.0f;
    int AtFullScale = 0;  // Samples whose size is 1 or more.
    float Lufs = -70.0f;
};

// A second-order filter section, in direct form.
struct Biquad {
    double B0, B1, B2, A1, A2;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    double Next(double x) {
        const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
        X2 = X1;
        X1 = x;
        Y2 = Y1;
        Y1 = y;
        return y;
    }
};

// Interleaved stereo at 48 kHz.
inline MixLevels MeasureMix(std::span<const float> stereo) {
    MixLevels levels;
    for (const float x : stereo) {
        levels.Peak = std::max(levels.Peak, std::abs(x));
        if (std::abs(x) >= 1.0f) ++levels.AtFullScale;
    }
    // The head's shelf above about 1.5 kHz, then the low cut, at 48 kHz.
    const Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    const Biquad lowCut{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    Biquad filters[2][2] = {{shelf, lowCut}, {shelf, lowCut}};
    const std::size_t frames = stereo.size() / 2;
    std::vector<double> power(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int side = 0; side < 2; ++side) {
            const double y = filters[side][1].Next(filters[side][0].Next(stereo[i * 2 + side]));
            power[i] += y * y;
        }
    }
    constexpr std::size_t Block = 19200, Hop = 4800;  // 400 ms blocks, each overlapping the last by three quarters.
    std::vector<double> blocks;
    for (std::size_t at = 0; at + Block <= frames; at += Hop) {
        double sum = 0;
        for (std::size_t i = at; i < at + Block; ++i) sum += power[i];
        blocks.push_back(sum / Block);
    }
    const auto loudness = [](double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-12)); };
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double b : blocks) {
            if (loudness(b) > gate) sum += b, ++count;
        }
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute > 0) levels.Lufs = static_cast<float>(loudness(gatedMean(loudness(absolute) - 10.0)));
    return levels;
}

}  // namespace OstrelKethra::Testing
