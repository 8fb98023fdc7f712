/*
 * Reduces a clip to band levels, an attack and a decay, so that two sounds can be compared by one
 * number. FingerprintOf draws the bands from BandPowers and Smoothed, and the times from
 * LevelOverTime. All of these are relative to the clip's own loudest part, so overall volume drops
 * out unless the clip is nearly silent. Distance compares two such prints, and LoudestMomentDb
 * separately measures the volume that they ignore.
 */
#include "content/sounds/Fingerprint.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace OstrelKethra::Client::Sounds {
namespace {

constexpr int FrameSize = 1024, Hop = 512;
constexpr float FloorDb = 60.0f;           // Bands more than this below the loudest count as this far below.
constexpr float EnvelopeSeconds = 0.005f;  // Of the level's moving window, for the attack and decay.
constexpr float OnsetShare = 0.01f;        // -40 dB of the loudest moment.
constexpr float DecayShare = 0.1f;         // -20 dB.
constexpr float ArrivedShare = 0.7f;       // -3 dB: a held sound has arrived once it is this close to its loudest.
constexpr float ShortestAttack = 0.002f, ShortestDecay = 0.005f;  // Seconds: anything quicker counts as this.
constexpr float AttackWeight = 0.5f;  // Onsets of a few milliseconds are heard less finely than tails.
constexpr float MomentSeconds = 0.05f;

// An in-place radix-2 Fourier transform, without scaling; the length must be a power of two, as
// FrameSize is. The first loop puts the items in bit-reversed order (of 8, item 1 swaps with item
// 4), and i < j keeps a pair from being swapped back.
void Transform(std::vector<std::complex<float>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<float> turn = std::polar(1.0f, -2.0f * std::numbers::pi_v<float> / static_cast<float>(len));
        for (std::size_t at = 0; at < n; at += len) {
            std::complex<float> w = 1.0f;
            for (std::size_t k = 0; k < len / 2; ++k, w *= turn) {
                const std::complex<float> even = x[at + k], odd = x[at + k + len / 2] * w;
                x[at + k] = even + odd;
                x[at + k + len / 2] = even - odd;
            }
        }
    }
}

float Mel(float hz) {
    return 2595.0f * std::log10(1.0f + hz / 700.0f);
}

float HzOfMel(float mel) {
    return 700.0f * (std::pow(10.0f, mel / 2595.0f) - 1.0f);
}

// The power of the whole clip in each band, summed over frames.
std::array<double, Fingerprint::BandCount> BandPowers(const Signal& s) {
    // Two more edges than bands: band b rises from edge b to its middle at b + 1 and falls to b +
    // 2, so neighbours overlap. The edges are evenly spaced in mels, not in hertz.
    std::array<float, Fingerprint::BandCount + 2> edges;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(edges.size() - 1);
        edges[i] =
            HzOfMel(Mel(Fingerprint::LowestHz) + share * (Mel(Fingerprint::HighestHz) - Mel(Fingerprint::LowestHz)));
    }
    std::vector<double> spectrum(FrameSize / 2, 0.0);
    std::vector<std::complex<float>> frame(FrameSize);
    const int n = static_cast<int>(s.Samples.size());
    // Starting half a frame early puts the clip's first samples in the middle of a window, where
    // its weight is greatest. With a hop of half a frame, the two windows over a sample add up to
    // 1.
    for (int start = -FrameSize / 2; start < n; start += Hop) {
        for (int i = 0; i < FrameSize; ++i) {
            const int at = start + i;
            const float window = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * i / FrameSize);
            frame[static_cast<std::size_t>(i)] =
                at >= 0 && at < n ? window * s.Samples[static_cast<std::size_t>(at)] : 0.0f;
        }
        Transform(frame);
        for (std::size_t k = 0; k < spectrum.size(); ++k) spectrum[k] += std::norm(frame[k]);
    }
    std::array<double, Fingerprint::BandCount> bands{};
    const float binHz = static_cast<float>(s.Rate) / FrameSize;
    for (int b = 0; b < Fingerprint::BandCount; ++b) {
        const float low = edges[b], mid = edges[b + 1], high = edges[b + 2];
        double weightSum = 0.0;
        // Bin 0, the constant offset, is skipped. Dividing by weightSum afterwards makes each band
        // a mean, so wide bands don't gain from their width.
        for (std::size_t k = 1; k < spectrum.size(); ++k) {
            const float hz = static_cast<float>(k) * binHz;
            if (hz <= low || hz >= high) continue;
            const float weight = hz < mid ? (hz - low) / (mid - low) : (high - hz) / (high - mid);
            bands[b] += weight * spectrum[k];
            weightSum += weight;
        }
        // Low bands are narrower than a bin: they take the nearest bin instead.
        if (weightSum == 0.0)
            bands[b] = spectrum[static_cast<std::size_t>(std::max(1.0f, std::round(mid / binHz)))];
        else
            bands[b] /= weightSum;
    }
    return bands;
}

// Each band shares a little with its neighbours, so that a ringing tone struck a few per cent higher stays in the
// same place, as the ear hears it.
std::array<double, Fingerprint::BandCount> Smoothed(const std::array<double, Fingerprint::BandCount>& bands) {
    std::array<double, Fingerprint::BandCount> out;
    for (int b = 0; b < Fingerprint::BandCount; ++b) {
        const double below = bands[std::max(0, b - 1)], above = bands[std::min(Fingerprint::BandCount - 1, b + 1)];
        out[b] = 0.25 * below + 0.5 * bands[b] + 0.25 * above;
    }
    return out;
}

// The root mean square of consecutive windows. Samples left over at the end are dropped, so a clip
// shorter than one window gives an empty result.
std::vector<float> LevelOverTime(const Signal& s) {
    const auto window = static_cast<std::size_t>(std::max(1, s.At(EnvelopeSeconds)));
    std::vector<float> level(s.Samples.size() / window);
    for (std::size_t w = 0; w < level.size(); ++w) {
        double sum = 0.0;
        for (std::size_t i = w * window; i < (w + 1) * window; ++i) sum += s.Samples[i] * s.Samples[i];
        level[w] = static_cast<float>(std::sqrt(sum / window));
    }
    return level;
}

// On a logarithmic scale equal ratios count equally: twice as long is about 3 dB more, whether
// from 0.01 to 0.02 seconds or from 1 to 2.
float DbOfSeconds(float seconds, float shortest) {
    return 10.0f * std::log10(std::max(seconds, shortest));
}

}  // namespace

Fingerprint FingerprintOf(const Signal& signal) {
    Fingerprint print;
    const std::array<double, Fingerprint::BandCount> powers = Smoothed(BandPowers(signal));
    // The floors keep silence from dividing by zero or taking the logarithm of zero. A silent clip
    // gets -60 in each band, which becomes 0 once the mean is subtracted.
    const double loudest = std::max(*std::ranges::max_element(powers), 1e-20);
    float sum = 0.0f;
    for (int b = 0; b < Fingerprint::BandCount; ++b) {
        print.Bands[b] =
            std::max(static_cast<float>(10.0 * std::log10(std::max(powers[b], 1e-30) / loudest)), -FloorDb);
        sum += print.Bands[b];
    }
    for (float& band : print.Bands) band -= sum / Fingerprint::BandCount;

    const std::vector<float> level = LevelOverTime(signal);
    if (level.empty()) return print;
    const float loudestLevel = *std::ranges::max_element(level);
    // Both scans stop without a bounds check because the loudest window itself passes either
    // threshold; in silence they stop at 0. The onset threshold is the lower one, so onset never
    // lies after peak.
    std::size_t onset = 0, peak = 0;
    while (level[onset] < OnsetShare * loudestLevel) ++onset;
    while (level[peak] < ArrivedShare * loudestLevel) ++peak;
    std::size_t fallen = peak;
    // Takes the last window still above the threshold, not the first drop below it, so a later
    // blow or echo lengthens the decay.
    for (std::size_t i = peak; i < level.size(); ++i) {
        if (level[i] >= DecayShare * loudestLevel) fallen = i;
    }
    // With the onset in window 2 and the peak in window 6, this is 4 * 0.005 = 0.02 seconds, or
    // about -17 dB.
    print.AttackDb = DbOfSeconds(static_cast<float>(peak - onset) * EnvelopeSeconds, ShortestAttack);
    print.DecayDb = DbOfSeconds(static_cast<float>(fallen - peak) * EnvelopeSeconds, ShortestDecay);
    return print;
}

// No prints at all give a default Fingerprint, since the division only happens inside the loop.
Fingerprint MeanOf(std::span<const Fingerprint> prints) {
    Fingerprint mean;
    for (const Fingerprint& print : prints) {
        for (int b = 0; b < Fingerprint::BandCount; ++b) mean.Bands[b] += print.Bands[b] / prints.size();
        mean.AttackDb += print.AttackDb / prints.size();
        mean.DecayDb += print.DecayDb / prints.size();
    }
    return mean;
}

float Distance(const Fingerprint& a, const Fingerprint& b) {
    float sum = 0.0f;
    for (int band = 0; band < Fingerprint::BandCount; ++band)
        sum += (a.Bands[band] - b.Bands[band]) * (a.Bands[band] - b.Bands[band]);
    const float attack = AttackWeight * (a.AttackDb - b.AttackDb), decay = a.DecayDb - b.DecayDb;
    // The bands enter as a mean square, so their number doesn't outweigh the two times. Attacks 4
    // dB apart count as 2.
    return std::sqrt(sum / Fingerprint::BandCount + attack * attack + decay * decay);
}

float LoudestMomentDb(const Signal& signal) {
    const auto window = static_cast<std::size_t>(std::max(1, signal.At(MomentSeconds)));
    const std::vector<float>& s = signal.Samples;
    double sum = 0.0, loudest = 0.0;
    // Keeps a running sum of squares over the last 50 ms. It is divided by the full window even
    // when the clip is shorter, so a brief click reads quieter than a held sound of the same
    // height. Silence gives -120 dB.
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += s[i] * s[i];
        if (i >= window) sum -= s[i - window] * s[i - window];
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10.0 * std::log10(std::max(loudest / static_cast<double>(window), 1e-12)));
}

}  // namespace OstrelKethra::Client::Sounds
