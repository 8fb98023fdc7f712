/*
 * Reads the silhouette table by blending between neighbouring directions and bands, wrapping round
 * the angle and clamping in height.
 */
#include "meshes/art/ModelEntry.h"

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {

float ModelEntry::ProfileRadius(float angle, float y) const {
    if (Profile.size() != ProfileAngles * ProfileBands) return -1;
    const float around = Frac(angle / TwoPi) * ProfileAngles;
    const float heightFraction = (y - Bounds.Min().Y) / Max(Bounds.Size().Y, 0.001f);
    // A band's value holds at its middle.
    const float up = Clamp(heightFraction * ProfileBands - 0.5f, 0.0f, ProfileBands - 1.0f);

    const int column = FloorToInt(around) % ProfileAngles;
    const auto radiusInBand = [&](int band) {
        // At the top `up` is 3, so `band + 1` asks for 4; Min keeps that on the last ring.
        const float* ring = &Profile[Min(band, ProfileBands - 1) * ProfileAngles];
        return Lerp(ring[column], ring[(column + 1) % ProfileAngles], Frac(around));
    };
    // Halfway up the model, 0.5 * 4 - 0.5 = 1.5, so bands 1 and 2 weigh equally.
    const int band = FloorToInt(up);
    return Lerp(radiusInBand(band), radiusInBand(band + 1), Frac(up));
}

}  // namespace OstrelKethra::Client
