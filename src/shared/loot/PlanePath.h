// The straight, level flight of a cargo plane. Its position is always computed from the path, never sent.
#pragma once

#include "shared/core/Vec3.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

struct PlanePath {
    float X0 = 0.0f, Z0 = 0.0f;
    float DirX = 0.0f, DirZ = 0.0f;  // The unit heading.
    float Altitude = 0.0f;
    float Speed = 0.0f;
    float DropAt = 0.0f, Duration = 0.0f;  // Seconds from the start.

    Vec3 At(float seconds) const { return {X0 + DirX * Speed * seconds, Altitude, Z0 + DirZ * Speed * seconds}; }
    Vec3 Velocity() const { return {DirX * Speed, 0.0f, DirZ * Speed}; }
    float Yaw() const;

    void Write(ByteWriter& writer) const;
    static PlanePath Read(ByteReader& reader);
};

}  // namespace OstrelKethra::Shared
