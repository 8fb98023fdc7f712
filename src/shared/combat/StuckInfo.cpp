/*
 * Describes a projectile stuck in the world: what it gives back, how near a view ray passes to it,
 * and its form on the wire. Write and Read must keep the same field order and widths.
 */
#include "shared/combat/StuckInfo.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/Math.h"
#include "shared/combat/Ranged.h"

namespace OstrelKethra::Shared {
namespace {

constexpr int ShaftSegments = 6;

}  // namespace

ItemId StuckInfo::Returns() const {
    const LaunchStats* stats = Ranged::Get(Launcher);
    return stats ? stats->Returns : ItemId::Arrow;
}

StuckInfo::Approach StuckInfo::RayDistance(Vec3 origin, Vec3 direction) const {
    const float exposedLength = Ranged::Length(Launcher) - Ranged::Embed;
    Approach nearest{MaxFloat, 0.0f};
    for (int i = 0; i <= ShaftSegments; ++i) {
        // Samples seven points from just outside the embedded tip to the tail, about 0.1 m apart
        // on a bow's arrow.
        const float behindTip = exposedLength * static_cast<float>(i) / ShaftSegments + Ranged::Embed;
        const Vec3 offset = Position() - Direction() * behindTip - origin;
        // The projection is a distance only if the direction has unit length; points behind the
        // origin are skipped below.
        const float along = Vec3::Dot(direction, offset);
        const float distance = (offset - direction * along).Length();
        if (along >= 0.0f && distance < nearest.Distance) nearest = {distance, along};
    }
    return nearest;
}

void StuckInfo::Write(ByteWriter& writer) const {
    writer.PutI32(Id);
    writer.PutI32(Projectile);
    writer.PutEnum(Launcher);
    for (const float value : {X, Y, Z, DX, DY, DZ}) writer.PutF32(value);
}

StuckInfo StuckInfo::Read(ByteReader& reader) {
    // Braces guarantee that the reads run left to right, which parentheses would not.
    StuckInfo info{reader.GetI32(), reader.GetI32(), static_cast<ItemId>(reader.GetU8())};
    for (float* value : {&info.X, &info.Y, &info.Z, &info.DX, &info.DY, &info.DZ}) *value = reader.GetF32();
    return info;
}

}  // namespace OstrelKethra::Shared
