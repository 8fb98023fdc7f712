/*
 * Fills a buffer from the kernel's random source and prints each byte as two digits. getentropy
 * refuses over 256 bytes, so larger counts throw.
 */
#include "base/SecureRandom.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <vector>

namespace OstrelKethra {

std::string SecureRandomHex(std::size_t byteCount) {
    std::vector<std::uint8_t> bytes(byteCount);
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "no random bytes");
    }
    return fmt::format("{:02X}", fmt::join(bytes, ""));
}

}  // namespace OstrelKethra
