/*
 * Compares the cosine of the angle between a facing and a ground offset with a fixed limit, so no
 * angle has to be worked out.
 */
#include "shared/combat/animals/Senses.h"

#include "shared/combat/Degrees.h"

namespace OstrelKethra::Shared::Senses {
namespace {

constexpr float SamePlace = 0.01f;
constexpr float AlwaysSeenWithin = 2.5f;
constexpr float SpawnViewCos = 0.34202003f;  // Of `SpawnViewHalfDegrees`.

float CosineOffFacing(float yaw, Vec3 offset) {
    return Vec3::Dot(Degrees::Facing(yaw), offset) / offset.Length();
}

}  // namespace

bool Behind(float yaw, float offsetX, float offsetZ) {
    const Vec3 offset(offsetX, 0.0f, offsetZ);
    // The length test comes first because the cosine divides by the length; a point on the
    // creature's own spot is not behind it.
    return offset.Length() >= SamePlace && CosineOffFacing(yaw, offset) < RearBlindCos;
}

bool InView(float yaw, float eyeX, float eyeZ, float x, float z) {
    const Vec3 offset(x - eyeX, 0.0f, z - eyeZ);
    if (offset.LengthSq() > Square(SpawnHiddenDistance)) return false;
    // The near test also keeps a zero offset away from the division.
    return offset.LengthSq() < Square(AlwaysSeenWithin) || CosineOffFacing(yaw, offset) >= SpawnViewCos;
}

}  // namespace OstrelKethra::Shared::Senses
