// What the program knows about the machine it runs on.
#pragma once

#include <string>
#include <string_view>

namespace OstrelKethra::Platform {

struct DeviceInfo {
    bool IsMobile = false;
    std::string Model;
    std::string GraphicsName;  // Empty until a GL context exists.
    int MemoryMegabytes = 0;
};

namespace Device {

// Filled in at start-up. Tests write to it to pose as another machine.
inline DeviceInfo& Info() {
    static DeviceInfo info;
    return info;
}

inline bool IsMobile() {
    return Info().IsMobile;
}

// Whether the graphics device of that name is a rasteriser that draws on the processor, as on a desktop without a
// graphics card.
bool DrawsOnProcessor(std::string_view graphicsName);

}  // namespace Device
}  // namespace OstrelKethra::Platform
