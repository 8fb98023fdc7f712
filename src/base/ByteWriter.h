// Appends little-endian values to a growing buffer. Reset keeps the storage, so a reused writer does not allocate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace OstrelKethra {

class ByteWriter {
public:
    // The most bytes of text that one string's count can carry.
    static constexpr std::size_t LongestString = std::numeric_limits<std::uint16_t>::max() - 1;

    void PutU8(std::uint8_t value) { _bytes.push_back(value); }
    void PutI8(std::int8_t value) { Put(value); }
    void PutBool(bool value) { PutU8(value ? 1 : 0); }
    void PutU16(std::uint16_t value) { Put(value); }
    void PutI16(std::int16_t value) { Put(value); }
    void PutU32(std::uint32_t value) { Put(value); }
    void PutI32(std::int32_t value) { Put(value); }
    void PutU64(std::uint64_t value) { Put(value); }
    void PutI64(std::int64_t value) { Put(value); }
    void PutF32(float value) { Put(value); }
    void PutF64(double value) { Put(value); }
    void PutBytes(std::span<const std::uint8_t> bytes);

    // A 16-bit count (0 for an empty text, else its bytes plus one) and the UTF-8. Throws when the count overflows.
    void PutString(std::string_view text);

    template <typename Enum>
    void PutEnum(Enum value) {
        PutU8(static_cast<std::uint8_t>(value));
    }

    void Reset() { _bytes.clear(); }
    std::size_t Length() const { return _bytes.size(); }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

private:
    template <typename T>
    void Put(T value) {
        PutBytes({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    std::vector<std::uint8_t> _bytes;
};

}  // namespace OstrelKethra
