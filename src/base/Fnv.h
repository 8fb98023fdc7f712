// The FNV-1a hashes: small, stable across machines, and not for security.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace OstrelKethra {

constexpr std::uint32_t Fnv1a32(std::string_view text) {
    std::uint32_t hash = 0x811C9DC5u;
    for (const char byte : text) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x01000193u;
    return hash;
}

// Given the hash of what came before, goes on from there.
constexpr std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes, std::uint64_t hash = 0xCBF29CE484222325u) {
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3u;
    return hash;
}

inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace OstrelKethra
