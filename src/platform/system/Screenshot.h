// The pixels of one frame as the player sees them.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace OstrelKethra::Platform {

struct Screenshot {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;  // Opaque, bottom row first.

    static Screenshot OfBackBuffer();
    // Reads the back buffer a strip of rows at a time into a PNG file, so that only a strip and the file are held.
    // Creates missing folders. Throws std::system_error.
    static void SaveBackBuffer(const std::string& path);

    // Counted from the top left.
    Color32 At(int x, int y) const {
        const int row = Height - 1 - y;
        return Pixels[static_cast<size_t>(row) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
    }

    // Creates missing folders. Throws std::system_error.
    void SavePng(const std::string& path) const;
};

}  // namespace OstrelKethra::Platform
