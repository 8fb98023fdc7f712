// Drives the sun, the sky, the fog, the ambient light and the reflections from the time of day.
#pragma once

#include "platform/render/Fwd.h"
#include "worldview/landscape/SkyState.h"

namespace OstrelKethra::Client {

class DayNight {
public:
    // Creates the light "Sun" under `parent`. `art` may be null.
    DayNight(Node* parent, const ArtLibrary* art, bool highQuality);

    // `dayTime` runs from 0 to 1, with noon at 0.5. `camera` may be null.
    void Apply(float dayTime, Camera* camera, float fogDistance);

    // As of the last Apply.
    Color FogColor() const;
    Vector3 SunDirection() const { return _state.SunDirection; }
    float Daylight() const { return _state.Daylight; }

private:
    void ApplyLight();
    void ApplySky();
    void ApplyAmbient() const;

    const ArtLibrary* _art;
    Handle<Light> _light;
    MaterialPtr _sky;
    SkyState _state;
};

}  // namespace OstrelKethra::Client
