// A file built into the program by ostrel_embed (cmake/Embed.cmake).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace OstrelKethra {

struct EmbeddedFile {
    std::string_view Name;  // Without its folder.
    std::span<const std::uint8_t> Bytes;

    std::string_view Text() const { return {reinterpret_cast<const char*>(Bytes.data()), Bytes.size()}; }
};

}  // namespace OstrelKethra
