// Reads little-endian values from bytes that it does not own. Every read is checked and throws MalformedData.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

namespace OstrelKethra {

// Bytes that are cut short or hold a value that cannot be.
struct MalformedData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    std::uint8_t GetU8() { return Get<std::uint8_t>(); }
    std::int8_t GetI8() { return Get<std::int8_t>(); }
    bool GetBool() { return GetU8() == 1; }
    std::uint16_t GetU16() { return Get<std::uint16_t>(); }
    std::int16_t GetI16() { return Get<std::int16_t>(); }
    std::uint32_t GetU32() { return Get<std::uint32_t>(); }
    std::int32_t GetI32() { return Get<std::int32_t>(); }
    std::uint64_t GetU64() { return Get<std::uint64_t>(); }
    std::int64_t GetI64() { return Get<std::int64_t>(); }
    float GetF32() { return Get<float>(); }
    double GetF64() { return Get<double>(); }

    // Refuses NaN and infinities.
    float GetFiniteF32();

    // Always valid UTF-8: a broken sequence becomes the replacement character.
    std::string GetString();

    // One byte, refused when it lies beyond the enumeration's last member.
    template <typename Enum>
    Enum GetEnum(Enum last) {
        const std::uint8_t value = GetU8();
        if (value > static_cast<std::uint8_t>(last)) throw MalformedData("value outside its enumeration");
        return static_cast<Enum>(value);
    }

    std::span<const std::uint8_t> GetBytes(std::size_t count) {
        if (count > _rest.size()) throw MalformedData("data cut short");
        const std::uint8_t* start = _rest.data();
        _rest = {start + count, _rest.size() - count};  // Checked above, so not again by the span.
        return {start, count};
    }

    std::span<const std::uint8_t> GetRest() { return GetBytes(_rest.size()); }
    std::size_t BytesLeft() const { return _rest.size(); }

private:
    template <typename T>
    T Get() {
        T value;
        std::memcpy(&value, GetBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::span<const std::uint8_t> _rest;
};

}  // namespace OstrelKethra
