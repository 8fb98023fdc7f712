// What the picture may cost: resolution, anti-aliasing, shadows and detail, and the named levels that preset them.
#pragma once

#include <span>
#include <string_view>

#include "base/SharedValue.h"

namespace OstrelKethra::Platform {

struct QualitySettings {
    float RenderScale = 1.0f;       // Of cameras that draw to the screen.
    int AntiAliasing = 4;           // Samples per pixel; 1 is off.
    float ShadowDistance = 110.0f;  // Metres; 0 switches shadows off.
    int ShadowCascades = 4;         // 1 to 4.
    int ShadowResolution = 1536;    // Texels along the side of one cascade.
    float LodBias = 1.5f;           // Above 1 keeps detailed levels for longer.
    // The largest mip levels that pictures drawn in the scene leave out when they first go to the GPU: at a render
    // scale of a half or so they are hardly ever sampled, and they hold three quarters of a picture's memory. Read on
    // the worker pool too, where such pictures are packed, while the tier may change.
    SharedValue<int> SceneMipsSkipped = 0;

    static QualitySettings& Current();

    // The levels go from the cheapest up; the highest is in force at the start. Setting one overwrites Current().
    static std::span<const std::string_view> LevelNames();
    static int Level();
    static std::string_view LevelName() { return LevelNames()[Level()]; }
    static int HighestLevel() { return static_cast<int>(LevelNames().size()) - 1; }
    static void SetLevel(int level);  // Clamped to those that exist.
};

}  // namespace OstrelKethra::Platform
