/*
 * Writes and reads a charge record field by field in one fixed order, without any length or
 * version.
 */
#include "shared/combat/ChargeInfo.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace OstrelKethra::Shared {

void ChargeInfo::Write(ByteWriter& writer) const {
    writer.PutI32(Id);
    writer.PutI32(Projectile);
    writer.PutI32(Owner);
    writer.PutEnum(Item);
    // The order must match the pointer list in `Read`. Three ints, one byte of item and nine
    // floats make 12 + 1 + 36 = 49 bytes.
    for (const float value : {X, Y, Z, NX, NY, NZ, Spin, Fuse, Elapsed}) writer.PutF32(value);
}

ChargeInfo ChargeInfo::Read(ByteReader& reader) {
    ChargeInfo info;
    info.Id = reader.GetI32();
    info.Projectile = reader.GetI32();
    info.Owner = reader.GetI32();
    info.Item = static_cast<ItemId>(reader.GetU8());
    for (float* value :
         {&info.X, &info.Y, &info.Z, &info.NX, &info.NY, &info.NZ, &info.Spin, &info.Fuse, &info.Elapsed}) {
        *value = reader.GetF32();
    }
    return info;
}

}  // namespace OstrelKethra::Shared
