// The arms of a body that falls dead, is knocked down, sits down in a seat or starts to swim, easing out of the pose
// that held its item. Standing, the hold poses the arms over what the clips give them; down or swimming, nothing does,
// and seated, the seat's own pose does at once, and the arms would leave the item's pose for the new one within a
// frame, the hands leaping half a metre. The last pose held is kept and eased into the new one. So too standing, as an
// item put away leaves the hands empty: the hand that left a spear on the back was at the thigh the next frame; and as
// the hand that held one item is left free by the next, as the bow's is by a spear.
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

    enum class Arms { Both, Left, Right };

    // Keeps the arms as posed this frame, standing, but for those a standing ease runs on.
    void Hold();
    // Eases the standing arms from the pose kept last toward the pass's own, over `seconds` from this frame on.
    void EaseStanding(float seconds, Arms arms = Arms::Both);
    bool EasingStanding() const { return _standing; }
    // Eases the arms from the pose kept toward the clip's, `dt` further on; once through, leaves the clip's as it is.
    void Ease(float dt);

private:
    static constexpr int Bones = 8;  // Shoulder, upper arm, forearm and hand, on each side.

    std::array<Handle<Node>, Bones> _bones;
    std::array<Quaternion, Bones> _held{};
    // Standing, the turn from the pass's first pose back to the one held, taken off over the ease: the pass's pose
    // moves on meanwhile, and blended with the pose held instead, a bone whose two poses came to lie half a turn apart
    // would swing the other way round from one frame to the next.
    std::array<Quaternion, Bones> _off{};
    bool _offTaken = false;
    float _since = EaseSeconds;  // Seconds since the pose was last kept.
    float _length = EaseSeconds;
    bool _standing = false;
    std::array<bool, Bones> _eased{};  // The bones a standing ease runs on.

    void EaseOff(float share);
};

}  // namespace OstrelKethra::Client
