// Measures of what came out of the mixer against what went into the microphone, and spectrograms to look at.
#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "support/Picture.h"

namespace OstrelKethra::Testing {

// The left and right of interleaved stereo averaged, and every `factor`-th frame kept from `phase` on.
inline std::vector<float> MonoEvery(std::span<const float> stereo, int factor, int phase = 0) {
    std::vector<float> mono;
    for (std::size_t frame = static_cast<std::size_t>(phase); 2 * frame + 1 < stereo.size();
         frame += static_cast<std::size_t>(factor)) {
        mono.push_back(0.5f * (stereo[2 * frame] + stereo[2 * frame + 1]));
    }
    return mono;
}

// Where sound first comes out; -1 for silence throughout.
inline int FirstSound(std::span<const float> samples, float above = 1e-5f) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > above) return static_cast<int>(i);
    }
    return -1;
}

inline double Energy(std::span<const float> samples) {
    double sum = 0.0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return sum;
}

// How well `heard` is `said` made louder or quieter: the best gain, and the signal-to-error ratio at that gain.
struct Likeness {
    double Gain = 0.0;
    double SnrDb = 0.0;
};

inline Likeness Compare(std::span<const float> said, std::span<const float> heard) {
    const std::size_t count = std::min(said.size(), heard.size());
    double cross = 0.0, power = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        cross += static_cast<double>(said[i]) * heard[i];
        power += static_cast<double>(said[i]) * said[i];
    }
    const double gain = power > 0.0 ? cross / power : 0.0;
    double error = 0.0, signal = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        error += std::pow(heard[i] - gain * said[i], 2.0);
        signal += std::pow(gain * said[i], 2.0);
    }
    return {gain, 10.0 * std::log10(signal / std::max(error, 1e-20))};
}

// The best of `Compare` over a few samples of lag either way around `lag`, `heard` being late.
inline Likeness CompareNear(std::span<const float> said, std::span<const float> heard, int lag, int slack = 3) {
    Likeness best{.SnrDb = -1e9};
    for (int shift = std::max(0, lag - slack); shift <= lag + slack; ++shift) {
        if (shift >= static_cast<int>(heard.size())) break;
        const Likeness likeness = Compare(said, heard.subspan(static_cast<std::size_t>(shift)));
        if (likeness.SnrDb > best.SnrDb) best = likeness;
    }
    return best;
}

// The power of each frequency band in one window: `bins` bands from 0 to half the rate.
inline std::vector<double> PowerSpectrum(std::span<const float> window, int bins) {
    const auto size = static_cast<double>(window.size());
    std::vector<double> power(static_cast<std::size_t>(bins));
    for (int bin = 0; bin < bins; ++bin) {
        double re = 0.0, im = 0.0;
        for (std::size_t i = 0; i < window.size(); ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / size);
            const double angle = 2.0 * std::numbers::pi * bin * i / (2.0 * bins);
            re += window[i] * hann * std::cos(angle);
            im -= window[i] * hann * std::sin(angle);
        }
        power[static_cast<std::size_t>(bin)] = re * re + im * im;
    }
    return power;
}

// The share of the energy above `hertz`, over the whole signal.
inline double ShareAbove(std::span<const float> samples, int rate, float hertz) {
    constexpr int Bins = 64, Window = 2 * Bins;
    double above = 0.0, all = 0.0;
    for (std::size_t at = 0; at + Window <= samples.size(); at += Window) {
        const std::vector<double> power = PowerSpectrum(samples.subspan(at, Window), Bins);
        for (int bin = 0; bin < Bins; ++bin) {
            const double p = power[static_cast<std::size_t>(bin)];
            all += p;
            if (bin * 0.5 * rate / Bins >= hertz) above += p;
        }
    }
    return all > 0.0 ? above / all : 0.0;
}

// Time across, frequency up to half the rate, loudness as brightness over 60 dB.
inline Picture Spectrogram(std::span<const float> samples, int height = 128, int hop = 64) {
    const int window = 2 * height;
    Picture picture;
    picture.Width = std::max(1, static_cast<int>((samples.size() - static_cast<std::size_t>(window)) / hop));
    picture.Height = height;
    picture.Pixels.resize(static_cast<std::size_t>(picture.Width * height));
    for (int x = 0; x < picture.Width; ++x) {
        const std::vector<double> power =
            PowerSpectrum(samples.subspan(static_cast<std::size_t>(x * hop), static_cast<std::size_t>(window)), height);
        for (int y = 0; y < height; ++y) {
            const double db = 10.0 * std::log10(power[static_cast<std::size_t>(y)] + 1e-12);
            const auto level = static_cast<float>(std::clamp((db + 40.0) / 60.0, 0.0, 1.0));
            picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)] =
                Platform::Color::FromHsv(0.7f - 0.7f * level, 0.9f, level);
        }
    }
    return picture;
}

}  // namespace OstrelKethra::Testing
