/*
 * Recognises software renderers by a case-sensitive substring search, so a longer name containing
 * "llvmpipe" matches too, while an empty name gives false.
 */
#include "platform/system/Device.h"

#include <algorithm>

namespace OstrelKethra::Platform::Device {

bool DrawsOnProcessor(std::string_view graphicsName) {
    constexpr std::string_view Rasterisers[] = {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"};
    return std::ranges::any_of(Rasterisers, [graphicsName](std::string_view name) {
        return graphicsName.find(name) != std::string_view::npos;
    });
}

}  // namespace OstrelKethra::Platform::Device
