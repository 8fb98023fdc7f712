#include "base/ByteWriter.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace OstrelKethra {

static_assert(std::endian::native == std::endian::little, "Values are copied to and from the wire as they are");

// Grows the buffer once and copies, which costs far less than a range insert for the few bytes of most fields.
void ByteWriter::PutBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    const std::size_t end = _bytes.size();
    _bytes.resize(end + bytes.size());
    std::memcpy(_bytes.data() + end, bytes.data(), bytes.size());
}

void ByteWriter::PutString(std::string_view text) {
    if (text.size() > LongestString) throw std::length_error("text too long to send");
    PutU16(text.empty() ? 0 : static_cast<std::uint16_t>(text.size() + 1));
    PutBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace OstrelKethra
