// Writes records in the form described in shared/combat/hits/PlayerHitFormat.h.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shared/combat/hits/HitBody.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::HitTable {

struct PoseKey {
    Shared::HitLook Look;
    Shared::HitBase Base;
    Shared::HitHold Hold;
};

class TableWriter {
public:
    void AddHeight(Shared::HitLook look, float height);
    // `scale` sizes the capsules to the look.
    void AddSet(PoseKey key, int bin, Shared::Vec3 anchor, std::span<const Shared::HitCapsule> capsules, float scale);

    std::vector<std::uint8_t> Deflated() const;

private:
    void Put(int value);
    void PutVector(Shared::Vec3 vector, float steps);

    std::vector<std::uint8_t> _bytes;
};

}  // namespace OstrelKethra::HitTable
