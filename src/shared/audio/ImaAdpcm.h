// The voice frame codec: 4-bit adaptive differential PCM in self-contained blocks. A block is the frame's first
// sample (signed 16-bit, little-endian), the step index it starts from (one byte), then one 4-bit code per sample, two
// to a byte, the even sample in the low nibble. A block decodes without the one before it, so a lost block costs only
// its own samples. Stateless apart from the step index that the encoding side carries; safe on any thread.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace OstrelKethra::Shared::ImaAdpcm {

inline constexpr int MaxIndex = 88;
inline constexpr int HeaderBytes = 3;

// The standard tables: 89 step sizes, and the index change for each code (the sign bit leaves it alone).
extern const std::array<std::int16_t, MaxIndex + 1> StepTable;
extern const std::array<std::int8_t, 16> IndexTable;

constexpr int EncodedSize(int samples) {
    return (samples + 1) / 2 + HeaderBytes;
}

// Encodes all of `pcm` (at least one sample) into the front of `dst`, which holds `EncodedSize` bytes. `index` is the
// step index carried from the previous block, clamped first, and comes back as the one for the next. Returns the
// bytes written.
int Encode(std::span<const std::int16_t> pcm, std::span<std::uint8_t> dst, int& index);

// Decodes one block into the front of `pcm`, at most its length. A block no longer than its header, or with a step
// index out of range, yields nothing. An odd sample count leaves a spare code that decodes as one more sample.
int Decode(std::span<const std::uint8_t> block, std::span<std::int16_t> pcm);

}  // namespace OstrelKethra::Shared::ImaAdpcm
