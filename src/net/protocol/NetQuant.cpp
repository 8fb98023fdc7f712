/*
 * Writes and reads positions as three 16-bit steps in the order X, Y, Z, which both directions
 * must share, and packs headings into 16 bits.
 */
#include "net/protocol/NetQuant.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Shared::NetQuant {

void PutPos(ByteWriter& writer, Vec3 position) {
    for (const float metres : {position.X, position.Y, position.Z}) writer.PutI16(Q(metres));
}

Vec3 GetPos(ByteReader& reader) {
    Vec3 position;
    for (float* metres : {&position.X, &position.Y, &position.Z})
        *metres = static_cast<float>(reader.GetI16()) / PosScale;
    return position;
}

std::uint16_t PackYaw(float degrees) {
    // A full turn spans 65535 steps: 90 degrees gives 16383.75, stored as 16383.
    return static_cast<std::uint16_t>(ToInt(TurretRules::Wrap(degrees) / 360.0f * 65535.0f));
}

}  // namespace OstrelKethra::Shared::NetQuant
