// Bends a character's finger bones to the finger poses the pose pass chose for each hand, easing over time. Each
// finger's bend axis is measured once from the skeleton, so a positive curl always closes the hand towards its palm.
#pragma once

#include <array>
#include <optional>

#include "avatar/arms/FingerPose.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

class AvatarFingers {
public:
    static constexpr float Rate = 14.0f;  // Per second.

    struct Finger {
        std::array<Handle<Node>, 3> Bones;  // Proximal, intermediate, distal; any may be missing.
        std::array<Quaternion, 3> Bind;     // Local, when measured.
        std::array<Vector3, 3> Axis;        // The bend axis in each bone's own space.
        std::array<float, 3> Max{};         // Degrees of bend at curl 1.
        bool Thumb = false;
        bool Present = false;  // False when the finger has no proximal bone.
    };
    // Index, middle, ring, little, thumb.
    using Hand = std::array<Finger, 5>;

    // Reads the skeleton's current pose as each finger's rest.
    explicit AvatarFingers(const Animator& skeleton);

    void Apply(const FingerPose& left, const FingerPose& right, float dt);
    static void Pose(const std::optional<Hand>& fingers, const FingerPose& pose);

    const std::optional<Hand>& Of(bool left) const { return _hands[left ? 0 : 1]; }
    const FingerPose& Current(bool left) const { return left ? _curL : _curR; }

private:
    static std::optional<Hand> Measure(const Animator& skeleton, bool left);

    std::array<std::optional<Hand>, 2> _hands;  // Left, right.
    FingerPose _curL = FingerPose::Relaxed.WithWeight(0.0f);
    FingerPose _curR = FingerPose::Relaxed.WithWeight(0.0f);
};

}  // namespace OstrelKethra::Client
