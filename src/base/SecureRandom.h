// Unpredictable bytes from the operating system.
#pragma once

#include <string>

namespace OstrelKethra {

// `byteCount` random bytes as upper-case hexadecimal digits. Throws when the system has none to give.
std::string SecureRandomHex(std::size_t byteCount);

}  // namespace OstrelKethra
