// An arrow, bolt or spear that sticks in the world and can be picked up again.
#pragma once

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

struct StuckInfo {
    struct Approach {
        float Distance = 0.0f;  // Between the ray and the shaft; the largest float when the shaft is behind the ray.
        float Along = 0.0f;     // Where on the ray that is.
    };

    int Id = 0;
    int Projectile = 0;  // The flight that it came from; 0 for none.
    ItemId Launcher = ItemId::None;
    float X = 0.0f, Y = 0.0f, Z = 0.0f;     // The tip.
    float DX = 0.0f, DY = 0.0f, DZ = 0.0f;  // The unit direction of flight; the shaft lies behind the tip.

    Vec3 Position() const { return {X, Y, Z}; }
    Vec3 Direction() const { return {DX, DY, DZ}; }

    // What picking it up gives.
    ItemId Returns() const;
    Approach RayDistance(Vec3 origin, Vec3 direction) const;

    // 33 bytes, copied as they are.
    void Write(ByteWriter& writer) const;
    static StuckInfo Read(ByteReader& reader);
};

}  // namespace OstrelKethra::Shared
