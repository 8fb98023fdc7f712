// Packets spelt out in hexadecimal, so that tests can state wire bytes without the writer's help.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

namespace OstrelKethra {

// Spaces only group the digits.
inline std::vector<std::uint8_t> FromHex(std::string text) {
    std::erase(text, ' ');
    std::vector<std::uint8_t> bytes;
    for (std::size_t at = 0; at < text.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16)));
    return bytes;
}

inline std::string ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace OstrelKethra
