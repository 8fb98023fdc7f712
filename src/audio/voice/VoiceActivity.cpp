/*
 * Measures a frame's loudness and compares it with a noise floor that adapts as it goes.
 */
#include "audio/voice/VoiceActivity.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Client {
namespace {

// How fast the floor follows the level, per frame: barely while someone talks, briskly otherwise.
constexpr float FloorRiseInSpeech = 0.002f;
constexpr float FloorFollow = 0.05f;
constexpr float LowestFloor = 0.0005f;
constexpr float HighestFloor = 0.05f;

}  // namespace

float VoiceActivity::Rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

bool VoiceActivity::Process(float level) {
    // Judged against the floor before this frame moves it: with a floor of 0.004 and a ratio of 3
    // the level must exceed 0.012.
    const bool speech = level > MinLevel && level > Floor * Ratio;
    Floor += (speech ? FloorRiseInSpeech : FloorFollow) * (level - Floor);
    Floor = Clamp(Floor, LowestFloor, HighestFloor);
    if (speech) {
        _hang = HangoverFrames;
        return true;
    }
    if (_hang < 1) return false;
    // Counting down from 8, the first 7 quiet frames after speech still pass and the eighth does
    // not.
    return --_hang > 0;
}

}  // namespace OstrelKethra::Client
