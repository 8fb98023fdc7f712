// Pictures as PNG files.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/math/Color.h"

namespace OstrelKethra::Platform {

// A PNG file built a row at a time, from the top row down, so that a picture need never be held whole.
class PngEncoder {
public:
    // Throws std::invalid_argument for a side below one.
    PngEncoder(int width, int height);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Throws std::invalid_argument for a row of another width, or one beyond the last.
    void AddRow(std::span<const Color32> row);
    // The file's bytes, once. Throws std::logic_error while rows are missing, or when called again.
    std::string Finish();

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

// The file's bytes. `pixels` holds width x height pixels, bottom row first.
std::string EncodePng(std::span<const Color32> pixels, int width, int height);

// Creates missing folders. Throws std::system_error.
void WritePng(const std::string& path, std::span<const Color32> pixels, int width, int height);

}  // namespace OstrelKethra::Platform
