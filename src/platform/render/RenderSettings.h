// The scene's surroundings: sun, sky, fog, ambient light and reflections. Copy the whole to save and restore it.
#pragma once

#include "platform/render/AmbientProbe.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"

namespace OstrelKethra::Platform {

struct RenderSettings {
    Handle<Light> Sun;
    MaterialPtr Skybox;  // On a shader that includes Sky.glsl.

    // What shows of a surface at distance d is exp(-(density x d)²). The colour is sRGB, as it appears on screen.
    bool Fog = false;
    Color FogColor = Color::Gray;
    float FogDensity = 0.01f;

    AmbientProbe Ambient{.Terms = {Vector3(0.2f, 0.22f, 0.26f)}};
    float AmbientIntensity = 1.0f;

    TexturePtr
        Reflection;  // A cubemap; rough surfaces need it to have mips. Without one they mirror the ambient light.
    float ReflectionIntensity = 1.0f;

    static RenderSettings& Current() {
        static RenderSettings settings;
        return settings;
    }
};

}  // namespace OstrelKethra::Platform
