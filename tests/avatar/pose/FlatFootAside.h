// How far a body's feet point away from the way it faces, as the leg check reads them.
#pragma once

#include <cmath>
#include <utility>

#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Testing {

// Degrees that a foot lying near level points away from the body's forward, at the most of either foot: a foot
// pointing steeply down in a step is not read.
inline float FlatFootAside(const Client::PlayerAvatar& avatar) {
    const Client::AvatarRig& rig = avatar.Rig();
    const Platform::Vector3 forward = avatar.Model()->Forward().Flat();
    float worst = 0.0f;
    for (const auto& [foot, toe] : {std::pair{rig.FootL, rig.ToeL}, std::pair{rig.FootR, rig.ToeR}}) {
        const Platform::Vector3 line = toe->Position() - foot->Position();
        if (std::abs(line.Y) < 0.6f * line.Length()) worst = Max(worst, Platform::Vector3::Angle(forward, line.Flat()));
    }
    return worst;
}

}  // namespace OstrelKethra::Testing
