// The few instruments that every generated sound is made of: filtered noise bursts, the struck modes of wood, stone
// and metal, formant voices for throats, plain tones, and a short room tail. All deterministic for a given seed.
#pragma once

#include <cstdint>
#include <vector>

#include "content/sounds/Levels.h"
#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Client::Sounds {

// A repeatable stream of uniform numbers.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    // In -1..1.
    float Signed();
    float Range(float min, float max) { return min + (max - min) * 0.5f * (Signed() + 1.0f); }

private:
    std::uint64_t _state;
};

struct Signal {
    std::vector<float> Samples;
    int Rate = Platform::AudioOutputRate;  // Clips are made at the mixer's rate, so that playing them adds nothing.

    float Seconds() const { return static_cast<float>(Samples.size()) / static_cast<float>(Rate); }
    int At(float seconds) const { return static_cast<int>(seconds * static_cast<float>(Rate)); }
};

enum class Material : std::uint8_t { Wood, Stone, Metal, Glass, Flesh };
enum class Vowel : std::uint8_t { A, O, U, E, I, R };

// A layer that dies away falls at least this many nepers, 40 dB, before its end, so that it rings down rather than
// being cut off.
inline constexpr float RingDownNepers = 4.6f;

// When each layer sounds, and how it swells and dies. Times in seconds from the start of the clip.
struct Envelope {
    float At = 0.0f;
    float Length = 0.2f;  // After this the layer is silent.
    float Attack = 0.002f;
    float Decay = 0.05f;  // Time constant of the exponential fall; 0 holds the level to the end.
    float Gain = 1.0f;
};

// Noise through a band from `lowHz` to `highHz`; `sweepTo` moves the top of the band over the layer.
void AddNoise(Signal& out, Rng& rng, const Envelope& env, float lowHz, float highHz, float sweepTo = 0.0f,
              float crackle = 0.0f);
// A struck body: the modes of the material above `baseHz`, each with its own decay.
void AddModes(Signal& out, Rng& rng, const Envelope& env, Material material, float baseHz);
// A voiced throat: pulses at a pitch gliding from `fromHz` to `toHz` through the formants of a vowel.
void AddVoice(Signal& out, Rng& rng, const Envelope& env, Vowel vowel, float fromHz, float toHz, float rough);
// A tone with a few harmonics, gliding from `fromHz` to `toHz`; `Wobble` is a slow pitch wander in Hz.
void AddTone(Signal& out, const Envelope& env, float fromHz, float toHz, int harmonics, float wobbleHz = 0.0f);
// Cuts everything above the bank's band, which ends at about 15 kHz.
void LimitBand(Signal& out);
// A short diffuse tail, mixed in at `wet`.
void AddRoom(Signal& out, float wet, float seconds);
// Removes any offset, fades the ends so that nothing clicks, and brings the clip to its kind's level.
void Finish(Signal& out, const KindLevel& level, bool fadeEdges = true);
// Folds the end over the start, so that the clip repeats without a seam.
void MakeSeamless(Signal& out, float crossfadeSeconds);

}  // namespace OstrelKethra::Client::Sounds
