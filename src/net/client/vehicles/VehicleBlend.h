// What a vehicle looks like between two of its states.
#pragma once

#include "net/client/remote/Samples.h"
#include "shared/vehicles/VehicleState.h"

namespace OstrelKethra::Shared::VehicleBlend {

// The short way round.
inline Quat Nlerp(Quat from, Quat to, float share) {
    using SampleTrack::Blend;
    // A quaternion and its negative are the same turn. Blending W 1 with W -1 halfway would give
    // zero, which has no direction to normalize.
    if (from.X * to.X + from.Y * to.Y + from.Z * to.Z + from.W * to.W < 0.0f) to = {-to.X, -to.Y, -to.Z, -to.W};
    return Quat(Blend(from.X, to.X, share), Blend(from.Y, to.Y, share), Blend(from.Z, to.Z, share),
                Blend(from.W, to.W, share))
        .Normalized();
}

inline VehicleState Lerp(const VehicleState& from, const VehicleState& to, float share) {
    using SampleTrack::Blend;
    // Angles between states are blended as plain numbers, except the rotation, which needs Nlerp
    // to stay of unit length.
    return {.Pos = Blend(from.Pos, to.Pos, share),
            .Vel = Blend(from.Vel, to.Vel, share),
            .AngVel = Blend(from.AngVel, to.AngVel, share),
            .Rot = Nlerp(from.Rot, to.Rot, share),
            .Steer = Blend(from.Steer, to.Steer, share),
            .Rotor = Blend(from.Rotor, to.Rotor, share)};
}

}  // namespace OstrelKethra::Shared::VehicleBlend
