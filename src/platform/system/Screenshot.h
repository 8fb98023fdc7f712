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

    // Counted from the top left.
    Color32 At(int x, int y) const {
        const int row = Height - 1 - y;
        return Pixels[static_cast<size_t>(row) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
    }

    // Creates missing folders. Throws std::system_error.
    void SavePng(const std::string& path) const;
};

}  // namespace OstrelKethra::Platform
