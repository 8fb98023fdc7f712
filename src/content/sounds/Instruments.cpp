/*
 * Builds a clip's samples by adding layers of filtered noise, ringing modes, voice and tone into
 * one buffer, then shapes the whole. Each layer adds to what is already there and stops at the
 * buffer's end, so the buffer must have its full length beforehand. Layers that draw from the
 * shared Rng move its state on, so their order and settings decide what later layers sound like.
 * The band limit, room, loop fold and levelling rework the finished mix in place. Levelling
 * measures the samples as it finds them, so anything that changes them afterwards also changes the
 * loudness it set.
 */
#include "content/sounds/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "content/sounds/Fingerprint.h"

namespace OstrelKethra::Client::Sounds {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
// EdgeFadeOut ends both the layers and the clip; EdgeFadeIn serves only the clip in Finish.
constexpr float EdgeFadeIn = 0.0015f, EdgeFadeOut = 0.008f;  // Seconds.

// Ratios multiply the layer's base frequency. Decays are the times for an envelope decay of 0.1 s,
// or for none given, and scale with it: at 0.02 s, Metal's first 0.6 s becomes 0.12 s, before the
// cap set by the layer's length.
struct ModeSet {
    std::array<float, 6> Ratios;
    std::array<float, 6> Decays;  // Seconds.
    std::array<float, 6> Gains;
};

// Wood dies fast and low; stone is short and bright; metal rings inharmonically; glass rings high and long.
ModeSet ModesOf(Material material) {
    switch (material) {
        case Material::Wood:
            return {{1, 2.1f, 3.4f, 4.9f, 6.7f, 8.8f},
                    {0.09f, 0.05f, 0.035f, 0.02f, 0.015f, 0.01f},
                    {1, 0.6f, 0.4f, 0.25f, 0.15f, 0.1f}};
        case Material::Stone:
            return {{1, 1.7f, 2.9f, 4.3f, 5.9f, 7.7f},
                    {0.05f, 0.03f, 0.02f, 0.015f, 0.01f, 0.008f},
                    {1, 0.8f, 0.6f, 0.45f, 0.3f, 0.2f}};
        case Material::Metal:
            return {{1, 2.76f, 5.4f, 8.93f, 13.34f, 18.64f},
                    {0.6f, 0.45f, 0.3f, 0.22f, 0.15f, 0.1f},
                    {1, 0.7f, 0.5f, 0.35f, 0.25f, 0.15f}};
        case Material::Glass:
            return {{1, 2.32f, 4.25f, 6.63f, 9.38f, 12.5f},
                    {0.9f, 0.6f, 0.4f, 0.3f, 0.2f, 0.1f},
                    {1, 0.5f, 0.3f, 0.2f, 0.1f, 0.05f}};
        case Material::Flesh:
            return {{1, 1.5f, 2.2f, 3.1f, 4.0f, 5.2f},
                    {0.03f, 0.02f, 0.015f, 0.01f, 0.008f, 0.006f},
                    {1, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f}};
    }
    // Reached only by a value outside the cases above; Wood has a case, so the call goes one level
    // deep.
    return ModesOf(Material::Wood);
}

// Centres of the three resonators that colour a voice, and the weight of each in the sum.
struct Formants {
    std::array<float, 3> Hz;
    std::array<float, 3> Gains;
};

Formants FormantsOf(Vowel vowel) {
    switch (vowel) {
        case Vowel::A: return {{800, 1200, 2600}, {1, 0.5f, 0.2f}};
        case Vowel::O: return {{500, 850, 2500}, {1, 0.4f, 0.15f}};
        case Vowel::U: return {{330, 700, 2400}, {1, 0.25f, 0.1f}};
        case Vowel::E: return {{500, 1800, 2600}, {1, 0.5f, 0.25f}};
        case Vowel::I: return {{300, 2300, 3000}, {1, 0.3f, 0.2f}};
        case Vowel::R: return {{450, 1100, 1700}, {1, 0.8f, 0.5f}};
    }
    return FormantsOf(Vowel::A);
}

// Two-pole band-pass around a centre, as a resonator.
class Resonator {
public:
    // The pole's radius r comes from the bandwidth and its angle from the centre. A positive
    // bandwidth keeps r below 1, so the ringing dies. At 48000 Hz a 90 Hz width gives r of about
    // 0.994; the gain 1 - r offsets the taller peak of a narrower resonance.
    void Tune(float hz, float bandwidthHz, int rate) {
        const float r = std::exp(-std::numbers::pi_v<float> * bandwidthHz / static_cast<float>(rate));
        _a1 = 2.0f * r * std::cos(Tau * hz / static_cast<float>(rate));
        _a2 = -r * r;
        _gain = 1.0f - r;
    }
    float Next(float x) {
        const float y = _gain * x + _a1 * _y1 + _a2 * _y2;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    float _a1 = 0.0f, _a2 = 0.0f, _gain = 0.0f, _y1 = 0.0f, _y2 = 0.0f;
};

constexpr float ButterworthQ = 0.70710678f;  // The flattest pass band.

// A second-order low or high pass, recomputed as its corner moves.
class Section {
public:
    void LowPass(float hz, int rate) { Tune(hz, rate, true); }
    void HighPass(float hz, int rate) { Tune(hz, rate, false); }
    float Next(float x) {
        // The state is plain past inputs and outputs, which mean the same under any coefficients,
        // so the corner can move mid-sound without a reset.
        const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    void Tune(float hz, int rate, bool low) {
        // The corner must stay under half the sample rate, beyond which the sine turns negative
        // and the filter would grow without end. At 44100 Hz the highest corner is 19845 Hz.
        const float w = Tau * std::clamp(hz, 10.0f, 0.45f * static_cast<float>(rate)) / static_cast<float>(rate);
        const float alpha = std::sin(w) / (2.0f * ButterworthQ);
        const float cosW = std::cos(w), a0 = 1.0f + alpha;
        const float pass = low ? (1.0f - cosW) / 2.0f : (1.0f + cosW) / 2.0f;
        _b0 = pass / a0;
        _b1 = (low ? 2.0f : -2.0f) * pass / a0;
        _b2 = pass / a0;
        _a1 = -2.0f * cosW / a0;
        _a2 = (1.0f - alpha) / a0;
    }

    float _b0 = 1.0f, _b1 = 0.0f, _b2 = 0.0f, _a1 = 0.0f, _a2 = 0.0f;
    float _x1 = 0.0f, _x2 = 0.0f, _y1 = 0.0f, _y2 = 0.0f;
};

// Noise through a band whose edges fall at 24 dB an octave, so that each sound's band is its own.
class Band {
public:
    // The high passes sit at the band's low edge and the low passes at its top. Two sections in a
    // row make each edge 24 dB an octave, and 6 dB down at the corner itself.
    Band(float lowHz, float highHz, int rate) : _rate(rate) {
        for (Section& s : _highs) s.HighPass(lowHz, rate);
        MoveTop(highHz);
    }
    void MoveTop(float hz) {
        for (Section& s : _lows) s.LowPass(hz, _rate);
    }
    float Next(float x) {
        for (Section& s : _highs) x = s.Next(x);
        for (Section& s : _lows) x = s.Next(x);
        return x;
    }

private:
    int _rate;
    std::array<Section, 2> _highs, _lows;
};

// Retuning costs a sine and a cosine a section, so it is not done every sample; at 48000 Hz the
// top moves every 0.67 ms.
constexpr int SweepEvery = 32;  // Samples between moves of a sweeping band's top.
// Every clip keeps below this, so that the mixer's resampling has nothing near the top of its band to fold back.
constexpr float BandTopHz = 15000.0f;
constexpr float BandCornerHz = 14000.0f;  // Of the steep low pass that keeps the noise inside the band.

// An envelope's level, sample after sample from the start of its layer: a linear rise over the attack, then an
// exponential fall taken as one multiplication a sample, and a short fade before the layer's end.
class LevelRun {
public:
    // Decay is the time to fall to 1/e, about 8.7 dB. Zero or less gives a step of 1, which holds
    // the level after the attack.
    LevelRun(const Envelope& env, int rate)
        : _env(env),
          _rate(static_cast<float>(rate)),
          _step(env.Decay > 0.0f ? std::exp(-1.0f / (env.Decay * static_cast<float>(rate))) : 1.0f) {}

    float Next() {
        // Time is counted in calls, so the caller must call exactly once for each sample.
        const float t = static_cast<float>(_sample++) / _rate;
        if (t < 0.0f || t >= _env.Length) return 0.0f;
        // The attack seldom ends on a sample. At 44100 Hz a 0.001 s attack ends at sample 44.1, so
        // sample 45 takes the exact exponential for the 0.9 of a sample passed, and later ones
        // only multiply.
        if (t > _env.Attack) _fall = _falling ? _fall * _step : FirstFall(t);
        const float rise = _env.Attack > 0.0f ? std::min(1.0f, t / _env.Attack) : 1.0f;
        // A layer shorter than the fade never reaches full level: one of 4 ms starts at half.
        const float tailFade = std::min(1.0f, (_env.Length - t) / EdgeFadeOut);
        return _env.Gain * rise * _fall * tailFade;
    }

private:
    float FirstFall(float t) {
        _falling = true;
        return _env.Decay > 0.0f ? std::exp(-(t - _env.Attack) / _env.Decay) : 1.0f;
    }

    // Held by reference, so the envelope must outlive the run.
    const Envelope& _env;
    float _rate;
    float _step;
    float _fall = 1.0f;
    bool _falling = false;
    int _sample = 0;
};

}  // namespace

// The state must not be zero: zero stays zero, and every draw would be -1.
float Rng::Signed() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    // The top 24 bits fit a float exactly, so the result runs from -1 up to just below 1.
    const std::uint64_t bits = (_state * 0x2545F4914F6CDD1Dull) >> 40;
    return static_cast<float>(bits) / static_cast<float>(1u << 23) - 1.0f;
}

void AddNoise(Signal& out, Rng& rng, const Envelope& env, float lowHz, float highHz, float sweepTo, float crackle) {
    const int begin = out.At(env.At);
    const int end = std::min(static_cast<int>(out.Samples.size()), out.At(env.At + env.Length));
    Band band(lowHz, highHz, out.Rate);
    LevelRun level(env, out.Rate);
    for (int i = std::max(0, begin); i < end; ++i) {
        const float t = static_cast<float>(i - begin) / static_cast<float>(out.Rate);
        // The top moves in a straight line over the layer: from 3000 to 750 Hz it stands at 1875
        // halfway. A sweepTo of zero or less leaves it at highHz.
        if (sweepTo > 0.0f && (i - begin) % SweepEvery == 0) band.MoveTop(highHz + (sweepTo - highHz) * t / env.Length);
        float x = rng.Signed();
        // A draw passes the threshold with probability crackle: at 0.3 it must exceed 0.4, which
        // 30% do. With crackle on, each sample takes two draws instead of one.
        if (crackle > 0.0f && rng.Signed() > 1.0f - 2.0f * crackle) x *= 6.0f;
        out.Samples[static_cast<std::size_t>(i)] += band.Next(x) * level.Next() * 2.5f;
    }
}

void AddModes(Signal& out, Rng& rng, const Envelope& env, Material material, float baseHz) {
    const ModeSet set = ModesOf(material);
    const int begin = out.At(env.At);
    const int end = std::min(static_cast<int>(out.Samples.size()), out.At(env.At + env.Length));
    for (std::size_t m = 0; m < set.Ratios.size(); ++m) {
        const float hz = baseHz * set.Ratios[m] * (1.0f + 0.01f * rng.Signed());
        // Metal at 3400 Hz keeps 3400 and 9384 but loses 18360 and all above. A skipped mode draws
        // no phase, so the base frequency also affects how many draws are used.
        if (hz >= BandTopHz) continue;
        const float phase0 = Tau * 0.5f * (rng.Signed() + 1.0f);
        // Every mode dies away inside its layer, by 40 dB, rather than being cut off while it still rings.
        const float decay =
            std::min(set.Decays[m] * (env.Decay > 0.0f ? env.Decay / 0.1f : 1.0f), env.Length / RingDownNepers);
        // The ringing turns and shrinks by the same step every sample, so it needs no sine or exponential of its own.
        const double step = static_cast<double>(Tau) * hz / out.Rate;
        // The angle advances the sine and the radius shrinks it. Doubles keep the rounding of many
        // thousands of multiplications from drifting.
        const std::complex<double> turn = std::polar(std::exp(-1.0 / (static_cast<double>(decay) * out.Rate)), step);
        const int first = std::max(0, begin);
        // A layer that starts before the clip joins its ringing as far in as the samples skipped.
        std::complex<double> ring = std::polar(std::exp(-(first - begin) / (static_cast<double>(decay) * out.Rate)),
                                               static_cast<double>(phase0) + step * (first - begin));
        for (int i = first; i < end; ++i, ring *= turn) {
            const float t = static_cast<float>(i - begin) / static_cast<float>(out.Rate);
            // The random phase can start a mode away from zero, so even an attack of zero gets a
            // 0.5 ms rise against a click, which also avoids dividing by zero.
            const float rise = std::min(1.0f, t / std::max(env.Attack, 0.0005f));
            const float tail = std::min(1.0f, (env.Length - t) / EdgeFadeOut);
            out.Samples[static_cast<std::size_t>(i)] +=
                env.Gain * set.Gains[m] * rise * tail * static_cast<float>(ring.imag());
        }
    }
}

void AddVoice(Signal& out, Rng& rng, const Envelope& env, Vowel vowel, float fromHz, float toHz, float rough) {
    const Formants formants = FormantsOf(vowel);
    std::array<Resonator, 3> tract;
    const float shift = 1.0f + 0.04f * rng.Signed();
    // One shift of up to 4% moves all three formants together, so their ratios, and with them the
    // vowel, hold. The widths are 90, 130 and 170 Hz.
    for (std::size_t f = 0; f < tract.size(); ++f) tract[f].Tune(formants.Hz[f] * shift, 90.0f + 40.0f * f, out.Rate);
    const int begin = out.At(env.At);
    const int end = std::min(static_cast<int>(out.Samples.size()), out.At(env.At + env.Length));
    float phase = 0.0f;
    LevelRun level(env, out.Rate);
    for (int i = std::max(0, begin); i < end; ++i) {
        const float t = static_cast<float>(i - begin) / static_cast<float>(out.Rate);
        const float u = t / env.Length;
        // The pitch moves fast at first and then settles: from 100 to 200 Hz it is already at 175
        // halfway. The jitter is drawn even when rough is zero, so roughness does not change the
        // number of draws.
        const float hz = fromHz + (toHz - fromHz) * u * (2.0f - u) + rough * 8.0f * rng.Signed();
        // Summing the phase keeps the wave unbroken while the pitch moves; computing it from hz
        // times t would make it jump.
        phase += hz / static_cast<float>(out.Rate);
        const float saw = 2.0f * (phase - std::floor(phase)) - 1.0f;
        const float source = saw + rough * rng.Signed();
        float y = 0.0f;
        for (std::size_t f = 0; f < tract.size(); ++f) y += formants.Gains[f] * tract[f].Next(source);
        out.Samples[static_cast<std::size_t>(i)] += 6.0f * y * level.Next();
    }
}

void AddTone(Signal& out, const Envelope& env, float fromHz, float toHz, int harmonics, float wobbleHz) {
    const int begin = out.At(env.At);
    const int end = std::min(static_cast<int>(out.Samples.size()), out.At(env.At + env.Length));
    double phase = 0.0;
    LevelRun level(env, out.Rate);
    for (int i = std::max(0, begin); i < end; ++i) {
        const float t = static_cast<float>(i - begin) / static_cast<float>(out.Rate);
        // wobbleHz is how far the pitch strays, in Hz; the wobble's own speed is fixed at 0.7
        // turns a second.
        const float hz = fromHz + (toHz - fromHz) * t / env.Length + wobbleHz * std::sin(Tau * 0.7f * t);
        phase += static_cast<double>(hz) / out.Rate;
        // Each harmonic's sine follows from the two below it: sin hx = 2 cos x sin (h-1)x - sin (h-2)x.
        const float angle = Tau * static_cast<float>(phase - std::floor(phase));
        const float twiceCos = 2.0f * std::cos(angle);
        float below = 0.0f, current = std::sin(angle), y = 0.0f;
        for (int h = 1; h <= harmonics; ++h) {
            // Tested every sample, so a rising glide sheds harmonics as they reach the top. At
            // 4000 Hz three remain, as the fourth would be 16000.
            if (hz * static_cast<float>(h) >= BandTopHz) break;
            y += current / static_cast<float>(h);
            const float next = twiceCos * current - below;
            below = current;
            current = next;
        }
        out.Samples[static_cast<std::size_t>(i)] += y * level.Next();
    }
}

// Four sections fall at 48 dB an octave and are already 12 dB down at the corner.
void LimitBand(Signal& out) {
    std::array<Section, 4> lows;
    for (Section& s : lows) s.LowPass(BandCornerHz, out.Rate);
    for (float& x : out.Samples) {
        for (Section& s : lows) x = s.Next(x);
    }
}

void AddRoom(Signal& out, float wet, float seconds) {
    if (wet <= 0.0f) return;
    // Four combs of mutually prime lengths, then two all-passes to smear the echoes.
    constexpr std::array<float, 4> CombSeconds = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
    constexpr std::array<float, 2> PassSeconds = {0.005f, 0.0017f};
    const std::size_t n = out.Samples.size();
    // The combs gather here, so each hears the dry sound and not another's echoes. The buffer is
    // not lengthened: what would ring past its end is lost.
    std::vector<float> tail(n, 0.0f);
    for (const float combSeconds : CombSeconds) {
        const auto delay = static_cast<std::size_t>(combSeconds * static_cast<float>(out.Rate));
        // Sets the echoes to fall by 60 dB in the given seconds. For 0.3 s the 0.0297 s comb feeds
        // back about 0.505, and ten trips leave a thousandth.
        const float feedback = std::pow(0.001f, combSeconds / std::max(seconds, 0.05f));
        std::vector<float> line(delay, 0.0f);
        float damp = 0.0f;
        for (std::size_t i = 0, at = 0; i < n; ++i, at = at + 1 == delay ? 0 : at + 1) {
            const float delayed = line[at];
            // A low pass inside the loop dulls the echo a little more on each trip, so the highs
            // die first.
            damp += 0.4f * (delayed - damp);
            line[at] = out.Samples[i] + feedback * damp;
            tail[i] += delayed * 0.25f;
        }
    }
    for (const float passSeconds : PassSeconds) {
        const auto delay = static_cast<std::size_t>(passSeconds * static_cast<float>(out.Rate));
        std::vector<float> line(delay, 0.0f);
        for (std::size_t i = 0, at = 0; i < n; ++i, at = at + 1 == delay ? 0 : at + 1) {
            const float delayed = line[at];
            // Kept because tail[i] is overwritten below. The equal and opposite 0.5 factors leave
            // every frequency's level as it was and only spread it in time.
            const float input = tail[i];
            line[at] = input + 0.5f * delayed;
            tail[i] = delayed - 0.5f * input;
        }
    }
    for (std::size_t i = 0; i < n; ++i) out.Samples[i] += wet * tail[i];
}

void Finish(Signal& out, const KindLevel& level, bool fadeEdges) {
    std::vector<float>& s = out.Samples;
    float offset = 0.0f;
    if (fadeEdges) {
        for (float& x : s) {  // A gentle high-pass at about 30 Hz keeps the wave centred.
            offset += 0.004f * (x - offset);
            x -= offset;
        }
    } else {  // A loop keeps its seam: only the mean goes.
        double sum = 0.0;
        for (const float x : s) sum += x;
        const auto mean = static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(1, s.size())));
        for (float& x : s) x -= mean;
    }
    // Zero lengths leave a loop's ends alone and skip the divisions below.
    const int in = fadeEdges ? out.At(EdgeFadeIn) : 0, tail = fadeEdges ? out.At(EdgeFadeOut) : 0;
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < std::min(in, n); ++i) s[static_cast<std::size_t>(i)] *= static_cast<float>(i) / in;
    for (int i = 0; i < std::min(tail, n); ++i) s[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(i) / tail;
    float loudest = 0.0f;
    for (const float x : s) loudest = std::max(loudest, std::abs(x));
    // Silence has no level to raise, and would divide by zero below.
    if (loudest <= 0.0f) return;
    const float toLevel = std::pow(10.0f, (level.MomentDb - LoudestMomentDb(out)) / 20.0f);
    // The smaller gain wins, so a clip with sharp peaks may end quieter than its target. Being 6
    // dB short asks for a gain of 2, but a peak of 0.6 under a limit of 0.9 allows 1.5.
    const float gain = std::min(toLevel, level.Peak / loudest);
    for (float& x : s) x *= gain;
}

void MakeSeamless(Signal& out, float crossfadeSeconds) {
    std::vector<float>& s = out.Samples;
    // At most a third, so the folded end never overlaps the start it is mixed into.
    const std::size_t fade = std::min(s.size() / 3, static_cast<std::size_t>(out.At(crossfadeSeconds)));
    const std::size_t keep = s.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // Equal power: the level holds through the fold.
        s[i] = s[i] * std::sin(0.5f * std::numbers::pi_v<float> * w) +
               s[keep + i] * std::cos(0.5f * std::numbers::pi_v<float> * w);
    }
    // The first sample is now the old s[keep], the one that followed the new last sample, so the
    // wrap runs on unbroken. The loop is shorter by the fade: 3 s with a 0.5 s crossfade leaves
    // 2.5 s.
    s.resize(keep);
}

}  // namespace OstrelKethra::Client::Sounds
