// A knocked-down body getting up. Down, the clips alone pose it; standing, the pass turns its spine and head to the
// aim, puts its hands on the item and its feet on the ground. Taken back at once, all of that leapt in the frame the
// body began to rise (a spear's hand nearly a metre, the chest swung through the turn between its feet and the aim), so
// the pass takes the body back over the get-up, from the clip's pose to its own. The arms come last, once the body
// stands: the hold, solved for a body still crouched low over the ground, leaps from one answer to another.
#pragma once

#include <array>

#include "avatar/driver/BaseLayer.h"
#include "avatar/pose/ArmsLetGo.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

class RisingPose {
public:
    // As long as an uncut get-up runs; then the arms take the item again, as long as they take to let go of it.
    static constexpr float RiseSeconds = BaseLayer::GetUpSeconds;
    static constexpr float ArmsSeconds = ArmsLetGo::EaseSeconds;

    explicit RisingPose(const Platform::Animator& skeleton);

    void Begin() {
        _since = 0.0f;
        _pace = 1.0f;
    }
    // The body stands already, out of a seat or the water: only the arms are taken back onto the item.
    void TakeArmsBack() {
        _since = RiseSeconds;
        _pace = 1.0f;
    }
    // The body walked off, jumped or stepped off an edge before the get-up ended: what is left of the rise passes
    // within that many seconds, and the arms take the item once it has.
    void Hasten(float seconds);
    void Stop() { _since = RiseSeconds + ArmsSeconds; }
    bool Rising() const { return _since < RiseSeconds + ArmsSeconds; }
    // 0 as the body lay, 1 once the pass owns it again.
    float Share() const;
    float ArmsShare() const;
    void Step(float dt);

    // The clip's pose, before the pass changes it.
    void Keep();
    // Gives the clip back its share of what the pass made of it.
    void Blend() const;

    static constexpr int Bones = 22;  // Every bone but the fingers, which ease on their own.
    static constexpr int Trunk = 14;  // The hips, the spine, the head and the legs, before the arms.

private:
    std::array<Handle<Node>, Bones> _bones;
    std::array<Quaternion, Bones> _kept{};
    Vector3 _hipsKept;
    float _since = RiseSeconds + ArmsSeconds;  // Seconds of an uncut get-up.
    float _pace = 1.0f;                        // Of those a second, while the body still rises.
};

}  // namespace OstrelKethra::Client
