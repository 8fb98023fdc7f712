#include "platform/render/Png.h"

#include <stb_image_write.h>

#include <stdexcept>

#include "base/Files.h"

namespace OstrelKethra::Platform {

std::string EncodePng(std::span<const Color32> pixels, int width, int height) {
    if (width < 1 || height < 1 || std::ssize(pixels) != std::int64_t{width} * height) {
        throw std::invalid_argument("the pixels do not fit the picture's size");
    }
    const auto append = [](void* file, void* bytes, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
    };
    // The file starts with the top row, so the rows are walked backwards.
    constexpr int Channels = sizeof(Color32);
    const Color32* topRow = &pixels[pixels.size() - width];
    std::string file;
    if (!stbi_write_png_to_func(append, &file, width, height, Channels, topRow, -width * Channels))
        throw std::bad_alloc();
    return file;
}

void WritePng(const std::string& path, std::span<const Color32> pixels, int width, int height) {
    WriteFileAtomically(path, EncodePng(pixels, width, height));
}

}  // namespace OstrelKethra::Platform
