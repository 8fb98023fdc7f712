// The server's announcement of an explosive charge that has come to rest and is burning down.
#pragma once

#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra {
class ByteReader;
class ByteWriter;
}  // namespace OstrelKethra

namespace OstrelKethra::Shared {

struct ChargeInfo {
    int Id = 0;
    int Projectile = 0;  // The flight that ended as this charge; 0 when it was placed by hand.
    int Owner = 0;
    ItemId Item = ItemId::None;
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
    float NX = 0.0f, NY = 0.0f, NZ = 0.0f;  // Of the surface it sticks to.
    float Spin = 0.0f;                      // About that normal, radians.
    float Fuse = 0.0f;                      // In all, seconds.
    float Elapsed = 0.0f;                   // Already burnt when the record was written.

    Vec3 Position() const { return {X, Y, Z}; }
    Vec3 Normal() const { return {NX, NY, NZ}; }
    bool IsFinite() const {
        return Position().IsFinite() && Normal().IsFinite() && Vec3(Spin, Fuse, Elapsed).IsFinite();
    }

    // 49 bytes, copied as they are: the receiver asks `IsFinite`.
    void Write(ByteWriter& writer) const;
    static ChargeInfo Read(ByteReader& reader);

    bool operator==(const ChargeInfo&) const = default;
};

}  // namespace OstrelKethra::Shared
