// The arms of a body that falls dead, is knocked down, sits down in a seat or starts to swim, easing out of the pose
// that held its item. Standing, the hold poses the arms over what the clips give them; down or swimming, nothing does,
// and seated, the seat's own pose does at once, and the arms would leave the item's pose for the new one within a
// frame, the hands leaping half a metre. The last pose held is kept and eased into the new one.
#pragma once

#include <array>

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

class ArmsLetGo {
public:
    // Seconds from the pose held to the clip's.
    static constexpr float EaseSeconds = 0.45f;

    explicit ArmsLetGo(const Platform::Animator& skeleton);

    // Keeps the arms as posed this frame, standing.
    void Hold();
    // Eases the arms from the pose kept toward the clip's, `dt` further on; once through, leaves the clip's as it is.
    void Ease(float dt);

private:
    static constexpr int Bones = 8;  // Shoulder, upper arm, forearm and hand, on each side.

    std::array<Handle<Node>, Bones> _bones;
    std::array<Quaternion, Bones> _held{};
    float _since = EaseSeconds;  // Seconds since the pose was last kept.
};

}  // namespace OstrelKethra::Client
