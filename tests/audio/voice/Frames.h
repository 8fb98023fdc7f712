// Encoded voice frames for tests: a flat one, at a level a test can tell apart from the next.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/audio/ImaAdpcm.h"
#include "shared/audio/VoiceRules.h"

namespace OstrelKethra::Testing {

inline std::vector<std::uint8_t> Encoded(const std::vector<std::int16_t>& pcm) {
    std::vector<std::uint8_t> block(
        static_cast<std::size_t>(Shared::ImaAdpcm::EncodedSize(static_cast<int>(pcm.size()))));
    int index = 0;
    Shared::ImaAdpcm::Encode(pcm, block, index);
    return block;
}

// Plays back at `level`, of full scale 1.
inline std::vector<std::uint8_t> FlatFrame(float level) {
    return Encoded(
        std::vector<std::int16_t>(Shared::VoiceRules::FrameSamples, static_cast<std::int16_t>(level * 32768.0f)));
}

}  // namespace OstrelKethra::Testing
