// What the program knows about the machine it runs on.
#pragma once

#include <string>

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

}  // namespace Device
}  // namespace OstrelKethra::Platform
