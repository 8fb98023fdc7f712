// Reads WAV files: mono or stereo, as 8-, 16-, 24- or 32-bit integers or as 32-bit floats.
#pragma once

#include <cstdint>
#include <span>

#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Platform {

// Throws MalformedData.
AudioSamples DecodeWav(std::span<const std::uint8_t> file);

}  // namespace OstrelKethra::Platform
