// How far a body's knees move against the body from one frame to the next: a knee that leaps a hand's width within a
// frame is seen to jump, though every check of the leg's line may pass.
#pragma once

#include <array>

#include "avatar/driver/PlayerAvatar.h"

namespace OstrelKethra::Testing {

// The furthest either knee moved against the body from one frame to the next, in metres.
class KneeSteps {
public:
    void Watch(const Client::PlayerAvatar& avatar) {
        const Client::AvatarRig& rig = avatar.Rig();
        const Platform::Node* knees[]{rig.ShinL, rig.ShinR};
        for (std::size_t knee = 0; knee < std::size(knees); ++knee) {
            const Platform::Vector3 onBody = avatar.Model()->InverseTransformPoint(knees[knee]->Position());
            if (_seen) Worst = Max(Worst, Platform::Vector3::Distance(onBody, _last[knee]));
            _last[knee] = onBody;
        }
        _seen = true;
    }

    float Worst = 0.0f;

private:
    std::array<Platform::Vector3, 2> _last;
    bool _seen = false;
};

}  // namespace OstrelKethra::Testing
