// The stored poses of a player's body: a set of capsules for each look, base pose, hold and pitch or walk-cycle phase.
// The body frame is metres with +Y up from the ground and +Z where the body faces.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "shared/combat/hits/HitBody.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Shared::PlayerHits {

struct BoundingSphere {
    Vec3 Centre;
    float Radius = 0.0f;
};

// One half of a body in one pose. All sets of a half and a look list their capsules in the same order.
struct Set {
    std::vector<HitCapsule> Caps;
    Vec3 Anchor;  // The point that lands on the seat, or just under the water's surface.
    BoundingSphere Bounds;
};

using SetMap = std::unordered_map<int, Set>;

struct Table {
    SetMap Upper;  // By pitch bin.
    SetMap Lower;
    SetMap LowerPhase;
    SetMap UpperPhase;
    std::unordered_map<int, float> Heights;

    float Height(HitLook look) const;
};

// The table built into the program, decoded on first use.
const Table& Load();
bool Baked();
float Height(HitLook look);

// From the deflated form. Throws MalformedData.
Table Decode(std::span<const std::uint8_t> packed);

int Key(HitLook look, HitBase base, HitHold hold, int bin);
HitBase FallbackBase(HitBase base);
// Falls back to empty hands, then to a simpler base pose, then to the player's look. Null when all that fails.
const Set* Find(const SetMap& sets, HitLook look, HitBase base, HitHold hold, int bin);
BoundingSphere Bound(std::span<const HitCapsule> capsules);

}  // namespace OstrelKethra::Shared::PlayerHits
