// Assembles a player's capsules from the stored poses: the upper body blended by pitch, both halves by walk-cycle
// phase, and the frames that place the two in the world.
#pragma once

#include <span>
#include <vector>

#include "shared/combat/hits/PlayerHitTable.h"

namespace OstrelKethra::Shared::PlayerHits {

inline constexpr float SwimShoulders = -0.05f;  // Height of a swimmer's anchor above the surface.

// Between the stored pose `Index` and the next one.
struct Between {
    int Index = 0;
    float Blend = 0.0f;
};

// One half of a body, in the body frame.
struct BodyHalf {
    // Either a stored set's own or this thread's scratch: valid until the thread assembles the same half again.
    std::span<const HitCapsule> Caps;
    const Set* Primary = nullptr;  // The set that stands for the half; null when the table has none.
};

// A point of a half lies at `Origin` plus that half's rotation of it.
struct BodyFrames {
    Vec3 Origin;
    Quat Upper;
    Quat Lower;
};

Between Bin(float pitch);
Between PhaseBin(float phase);

// One of the two sets' own capsules when no blending is needed, else `blended`.
std::span<const HitCapsule> Blend(const Set& from, const Set& to, float blend, std::vector<HitCapsule>& blended);

BodyHalf UpperCaps(const HitBody& body, const Table& table = Load());
BodyHalf LowerCaps(const HitBody& body, const Table& table = Load());
BodyFrames Frames(const HitBody& body, const Set& upper, const Table& table = Load());

}  // namespace OstrelKethra::Shared::PlayerHits
