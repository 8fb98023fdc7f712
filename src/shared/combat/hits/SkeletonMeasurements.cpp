// The measurements of the four code-built animals.
#include <algorithm>

#include "shared/combat/hits/AnimalSkeleton.h"

namespace OstrelKethra::Shared::AnimalHits {
namespace {

// Builds one `Skeleton` per animal from fixed measurements and hands it out by reference through
// `SkeletonOf`. A `Seg` is two end points followed by a half width and a half height; this helper
// places both ends on one line through the origin, at the given distances along `direction`. Those
// distances are true lengths only if `direction` has length 1. The arrays in the builders are
// static, so whatever a returned `Skeleton` keeps of them outlives the call.
Seg Along(Vec3 direction, float from, float to, float halfWidth, float halfHeight) {
    return {direction * from, direction * to, halfWidth, halfHeight};
}

// clang-format off
Skeleton Boar() {
    static constexpr Ell Torso[]{{-0.48f, -0.2f, 0.655f, 0.255f, 0.285f}, {-0.02f, 0.34f, 0.74f, 0.29f, 0.375f}};
    static constexpr Seg Neck[]{{{0, 0.01f, -0.1f}, {0, 0, 0}, 0.24f, 0.3f}};
    // The neck and head points of all four animals have X 0, which keeps these parts in the plane
    // that halves the body. Forward is +Z: the front legs stand at Z 0.32 and the hind legs at
    // -0.46.
    static constexpr Seg Head[]{{{0, 0.05f, 0}, {0, 0.03f, 0.14f}, 0.165f, 0.2f},
                                {{0, 0, 0.22f}, {0, -0.065f, 0.46f}, 0.07f, 0.075f}};
    return {.Torso = Torso, .NeckPivot = {0, 0.76f, 0.46f}, .Neck = Neck,
            .NeckPitch = 0, .HeadPitch = 14, .GrazePitch = 30, .HeadPivot = {0, -0.04f, 0.16f}, .Head = Head,
            .Front = {{0.14f, 0.58f, 0.32f},  0.25f, 0.27f, 0.09f, 0.12f, 0.05f},
            .Hind =  {{0.14f, 0.58f, -0.46f}, 0.27f, 0.27f, 0.1f,  0.15f, 0.05f}, .Foot = 0.05f};
}

Skeleton Deer() {
    // Already of length 1, since 0.64 + 0.36 = 1, so it needs no normalizing. New values must keep
    // that, or the neck segments and the head pivot change scale.
    constexpr Vec3 NeckLine{0, 0.8f, 0.6f};
    static constexpr Ell Torso[]{{-0.5f, 0.28f, 0.99f, 0.205f, 0.28f}};
    // `Along` is not constexpr, so this array is filled on the first call. The two pieces share
    // the point at 0.15, which is (0, 0.12, 0.09), so a change to one end needs the same change to
    // the other.
    static const Seg neck[]{Along(NeckLine, -0.1f, 0.15f, 0.13f, 0.2f), Along(NeckLine, 0.15f, 0.36f, 0.088f, 0.11f)};
    static constexpr Seg Head[]{{{0, 0.035f, -0.03f}, {0, 0.025f, 0.06f}, 0.078f, 0.085f},
                                {{0, 0.005f, 0.12f}, {0, -0.03f, 0.26f}, 0.045f, 0.05f}};
    return {.Torso = Torso, .NeckPivot = {0, 1.1f, 0.38f}, .Neck = neck,
            .NeckPitch = 0, .HeadPitch = 2, .GrazePitch = 75, .HeadPivot = NeckLine * 0.5f, .Head = Head,
            .Front = {{0.105f, 0.98f, 0.33f}, 0.44f, 0.47f, 0.062f, 0.083f, 0.035f},
            .Hind =  {{0.11f, 1, -0.48f},     0.5f,  0.5f,  0.07f,  0.125f, 0.036f}, .Foot = 0.04f};
}

Skeleton Wolf() {
    // The raw vector is slightly shorter than 1, about 0.996, hence the normalizing. The head
    // pivot at 0.24 along it comes to about (0, 0.125, 0.205).
    const Vec3 neckLine = Vec3(0, 0.52f, 0.85f).Normalized();
    static constexpr Ell Torso[]{{-0.47f, -0.22f, 0.765f, 0.145f, 0.16f}, {-0.05f, 0.34f, 0.755f, 0.185f, 0.285f}};
    static const Seg neck[]{Along(neckLine, -0.1f, 0.08f, 0.15f, 0.2f)};
    static constexpr Seg Head[]{{{0, 0.04f, -0.03f}, {0, 0.035f, 0.05f}, 0.1f, 0.095f},
                                {{0, 0.015f, 0.11f}, {0, -0.012f, 0.25f}, 0.045f, 0.045f}};
    return {.Torso = Torso, .NeckPivot = {0, 0.86f, 0.38f}, .Neck = neck,
            .NeckPitch = 8, .HeadPitch = 10, .GrazePitch = 45, .HeadPivot = neckLine * 0.24f, .Head = Head,
            .Front = {{0.095f, 0.72f, 0.28f}, 0.34f, 0.32f, 0.055f, 0.07f,  0.038f},
            .Hind =  {{0.1f, 0.74f, -0.4f},   0.38f, 0.34f, 0.065f, 0.105f, 0.038f}, .Foot = 0.06f};
}

Skeleton Bear() {
    static constexpr Ell Torso[]{{-0.62f, -0.1f, 0.96f, 0.42f, 0.44f}, {0.1f, 0.42f, 1.05f, 0.42f, 0.5f}};
    static constexpr Seg Neck[]{{{0, 0.02f, -0.1f}, {0, 0, 0}, 0.29f, 0.34f}};
    static constexpr Seg Head[]{{{0, 0.065f, -0.03f}, {0, 0.05f, 0.08f}, 0.21f, 0.2f},
                                {{0, 0.02f, 0.18f}, {0, -0.01f, 0.32f}, 0.09f, 0.085f}};
    return {.Torso = Torso, .NeckPivot = {0, 1.02f, 0.64f}, .Neck = Neck,
            .NeckPitch = 8, .HeadPitch = 6, .GrazePitch = 40, .HeadPivot = {0, -0.05f, 0.26f}, .Head = Head,
            .Front = {{0.25f, 0.8f, 0.46f},  0.44f, 0.32f, 0.165f, 0.19f, 0.12f},
            .Hind =  {{0.25f, 0.8f, -0.64f}, 0.46f, 0.32f, 0.18f,  0.22f, 0.12f}, .Foot = 0.12f};
}
// clang-format on

}  // namespace

const Skeleton& SkeletonOf(AnimalKind kind) {
    // Built once, on the first call. The numeric value of the kind is the index, so the order here
    // must follow `AnimalKind`.
    static const std::array skeletons{Boar(), Deer(), Wolf(), Bear()};
    // A value past the end gets the last entry, the bear, instead of reading outside the array.
    return skeletons[std::min(static_cast<std::size_t>(kind), skeletons.size() - 1)];
}

}  // namespace OstrelKethra::Shared::AnimalHits
