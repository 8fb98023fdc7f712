// The length of a packet in the inputs of the client's fuzzers: 16 bits, or for a packet of 65,535 bytes or more
// (a welcome of a built-up island) those 16 bits all set and then 32 more.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace OstrelKethra::Testing {

inline constexpr std::uint16_t LongFuzzLength = 0xFFFF;

inline std::size_t GetFuzzLength(ByteReader& input) {
    const std::size_t length = input.GetU16();
    return length == LongFuzzLength && input.BytesLeft() >= sizeof(std::uint32_t) ? input.GetU32() : length;
}

inline void PutFuzzLength(ByteWriter& output, std::size_t length) {
    if (length < LongFuzzLength) return output.PutU16(static_cast<std::uint16_t>(length));
    output.PutU16(LongFuzzLength);
    output.PutU32(static_cast<std::uint32_t>(length));
}

}  // namespace OstrelKethra::Testing
