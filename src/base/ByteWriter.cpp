#include "base/ByteWriter.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace OstrelKethra {

static_assert(std::endian::native == std::endian::little, "Values are copied to and from the wire as they are");

void ByteWriter::PutBytes(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::PutString(std::string_view text) {
    if (text.size() >= std::numeric_limits<std::uint16_t>::max()) throw std::length_error("text too long to send");
    PutU16(text.empty() ? 0 : static_cast<std::uint16_t>(text.size() + 1));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

}  // namespace OstrelKethra
