// A dead or knocked-down body lies where its clip leaves it; this tilts it to the slope under the hips and lifts it
// so that no part sinks into the ground, both fading in after the fall.
#pragma once

#include <array>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class LyingPose {
public:
    static constexpr float StartSeconds = 0.6f;  // The fall shows as the clip has it until then...
    static constexpr float FadeSeconds = 0.8f;   // ...and the full lift and tilt from this much later.
    static constexpr float Clearance = 0.04f;    // Metres the deepest part keeps above its ground.

    explicit LyingPose(PlayerAvatar& avatar) : _avatar(avatar) {}

    Vector3 Rest;  // World offset of the lying body; only its height moves.
    Quaternion RestTilt;
    float Weight = 0.0f;  // How much of the lift and the tilt the body takes now, 0..1.

    void Step(float dt);
    void Reset();
    // Getting up, the tilt and the lift leave the body as it rises: `left` of those it had as it began to rise stays.
    void Rise();
    void Fade(float left);

private:
    const std::array<Handle<Node>, 11>& RestBones();
    float Sinking(float probe);
    void Place();

    PlayerAvatar& _avatar;
    std::array<Handle<Node>, 11> _bones;
    bool _bonesFound = false;
    Vector3 _risenFrom;
    Quaternion _risenTilt;
    float _risenWeight = 0.0f;
};

}  // namespace OstrelKethra::Client
