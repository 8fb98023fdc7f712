// The light and the colours of the air at one time of day, worked out without a scene.
#pragma once

#include "meshes/art/ArtLibrary.h"

namespace OstrelKethra::Client {

// One number for each of the three skies.
struct SkyWeights {
    float Day = 0;
    float Dusk = 0;
    float Night = 0;
};

// The sun by day and the moon by night.
struct SkyLight {
    Vector3 Direction;  // Towards it; never quite as low as the horizon.
    Color Tint;
    float Intensity = 0;
    float ShadowStrength = 0;
};

struct SkyState {
    Vector3 SunDirection;  // Towards the sun, above or below the horizon.
    SkyWeights Shares;     // They sum to 1.
    float Daylight = 0;
    SkyLight Light;
    Color Horizon, Zenith;

    // These two only with sky pictures.
    SkyWeights Weights;  // The shares, scaled to even out the pictures' brightness.
    const SkyEntry* Reflection = nullptr;
    float ReflectionIntensity = 0;

    // `dayTime` runs from 0 to 1, with sunrise at 0.25. `art` may be null.
    static SkyState At(float dayTime, const ArtLibrary* art);
};

bool HasSkyPictures(const ArtLibrary* art);

}  // namespace OstrelKethra::Client
