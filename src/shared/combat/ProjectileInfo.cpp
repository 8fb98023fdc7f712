/*
 * Writes and reads a projectile's announcement as a fixed run of fields.
 */
#include "shared/combat/ProjectileInfo.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace OstrelKethra::Shared {

void ProjectileInfo::Write(ByteWriter& writer) const {
    writer.PutI32(Id);
    writer.PutI32(Source);
    writer.PutEnum(Item);
    for (const float value : {X, Y, Z, VX, VY, VZ}) writer.PutF32(value);
}

// Must read in the order `Write` puts them: two 4-byte ids, one item byte, then six 4-byte floats.
ProjectileInfo ProjectileInfo::Read(ByteReader& reader) {
    ProjectileInfo info;
    info.Id = reader.GetI32();
    info.Source = reader.GetI32();
    info.Item = static_cast<ItemId>(reader.GetU8());
    for (float* value : {&info.X, &info.Y, &info.Z, &info.VX, &info.VY, &info.VZ}) *value = reader.GetF32();
    return info;
}

}  // namespace OstrelKethra::Shared
