/*
 * Holds the settings in force and the number of the level last chosen. Changes made directly
 * through Current() do not alter Level(), and last until SetLevel copies a preset over them.
 */
#include "platform/render/QualitySettings.h"

#include <iterator>

#include "base/Math.h"

namespace OstrelKethra::Platform {
namespace {

constexpr std::string_view Names[] = {"Mobile", "Balanced", "Desktop"};
// In the order of Names, and as many, since SetLevel clamps by the names. The empty last one takes
// the header's defaults, which Current() also starts with.
constexpr QualitySettings Presets[] = {
    {.AntiAliasing = 2, .ShadowDistance = 45.0f, .ShadowCascades = 2, .ShadowResolution = 1024, .LodBias = 1.0f},
    {.AntiAliasing = 1, .ShadowDistance = 80.0f, .ShadowCascades = 3, .ShadowResolution = 1024, .LodBias = 1.0f},
    {},
};

int currentLevel = std::size(Presets) - 1;

}  // namespace

QualitySettings& QualitySettings::Current() {
    static QualitySettings settings;
    return settings;
}

std::span<const std::string_view> QualitySettings::LevelNames() {
    return Names;
}

int QualitySettings::Level() {
    return currentLevel;
}

void QualitySettings::SetLevel(int level) {
    currentLevel = Clamp(level, 0, HighestLevel());
    Current() = Presets[currentLevel];
}

}  // namespace OstrelKethra::Platform
