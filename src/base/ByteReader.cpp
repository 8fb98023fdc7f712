/*
 * Reads that also check or repair the value itself, not just its length.
 */
#include "base/ByteReader.h"

#include <cmath>

#include "base/Utf8.h"

namespace OstrelKethra {

float ByteReader::GetFiniteF32() {
    const float value = GetF32();
    if (!std::isfinite(value)) throw MalformedData("number is not finite");
    return value;
}

std::string ByteReader::GetString() {
    const std::uint16_t count = GetU16();
    if (count == 0) return {};
    // The count is one more than the text's bytes: 6 means five follow.
    const auto bytes = GetBytes(count - 1u);
    return Utf8::Repair({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace OstrelKethra
