// The server's announcement of an arrow, bolt, spear, charge or rocket at the moment it leaves the hand or the barrel.
#pragma once

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

struct ProjectileInfo {
    int Id = 0;
    int Source = 0;              // The shooter's player id.
    ItemId Item = ItemId::None;  // The launcher or the thrown item; one without launch stats marks a rocket.
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    float VX = 0.0f, VY = 0.0f, VZ = 0.0f;

    Vec3 Position() const { return {X, Y, Z}; }
    Vec3 Velocity() const { return {VX, VY, VZ}; }
    bool IsFinite() const { return Position().IsFinite() && Velocity().IsFinite(); }

    // 33 bytes, copied as they are: the receiver asks `IsFinite`.
    void Write(ByteWriter& writer) const;
    static ProjectileInfo Read(ByteReader& reader);

    bool operator==(const ProjectileInfo&) const = default;
};

}  // namespace OstrelKethra::Shared
