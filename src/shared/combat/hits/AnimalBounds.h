// The sphere around an animal that turns most rays away before any capsule is looked at. In the body frame, unscaled.
#pragma once

#include <span>

#include "shared/combat/animals/Animals.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Shared::AnimalHits {

inline Vec3 BoundCentre(AnimalKind kind) {
    return {0.0f, 0.4f * Animals::Get(kind).Height, 0.0f};
}

inline float BoundRadiusOf(AnimalKind kind, std::span<const HitCapsule> capsules) {
    constexpr float Slack = 0.15f;  // Covers the ways in which single animals sprawl.
    float reach = 0.0f;
    for (const HitCapsule& capsule : capsules) reach = Max(reach, capsule.ReachFrom(BoundCentre(kind)));
    return reach + Slack;
}

}  // namespace OstrelKethra::Shared::AnimalHits
