// Pictures as PNG files.
#pragma once

#include <span>
#include <string>

#include "platform/math/Color.h"

namespace OstrelKethra::Platform {

// The file's bytes. `pixels` holds width x height pixels, bottom row first.
std::string EncodePng(std::span<const Color32> pixels, int width, int height);

// Creates missing folders. Throws std::system_error.
void WritePng(const std::string& path, std::span<const Color32> pixels, int width, int height);

}  // namespace OstrelKethra::Platform
