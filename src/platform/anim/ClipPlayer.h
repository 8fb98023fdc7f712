// A weighted mixer of clips on the named bones below its node. The owner enables and weights the clips' states; each
// frame, between the updates and the late updates, the player advances the enabled ones and poses the bones. Nothing
// plays by itself. Weights that sum to more than 1 are scaled down; below 1, the rest pose makes up the difference.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/RotationSum.h"
#include "platform/anim/Visibility.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

enum class ClipWrap : std::uint8_t {
    Loop,
    ClampForever,  // Holds the first or the last frame while the time runs on.
};

class ClipState {
public:
    float Time = 0.0f;  // Seconds; never wrapped or clamped.
    float Speed = 1.0f;
    float Weight = 0.0f;
    bool Enabled = false;
    ClipWrap Wrap = ClipWrap::ClampForever;

    const std::string& Name() const { return _name; }
    const AnimationClipPtr& Clip() const { return _clip; }
    float Length() const { return _clip->Length; }
    float NormalizedTime() const { return Length() > 0.0f ? Time / Length() : 0.0f; }
    void SetNormalizedTime(float cycles) { Time = cycles * Length(); }

private:
    friend class ClipPlayer;

    struct Binding {
        const BoneTrack* Track = nullptr;
        std::size_t Bone = 0;
    };

    std::string _name;
    AnimationClipPtr _clip;
    std::vector<Binding> _bindings;
};

class ClipPlayer final : public Component {
public:
    // While no camera sees any renderer below the node, times advance but the bones stay.
    bool CullByRenderers = false;

    // Under the clip's own name unless given another. Its bones must exist by now, and stand in their rest pose.
    // States stay where they are for as long as the player lives; a name that is taken gets the new clip.
    ClipState* AddClip(AnimationClipPtr clip, std::string name = {});
    ClipState* Find(std::string_view name);
    std::deque<ClipState>& States() { return _states; }
    // Disables and rewinds every state.
    void StopAll();

    // Poses every bone that any clip has a track for, unless no state is enabled.
    void Sample();

    void Animate() override;
    Component* CloneOnto(Node& node) const override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct TransformSum {
        Vector3 Position;
        RotationSum Rotation;
        Vector3 Scale;
        float Weight = 0.0f;
    };

    struct Bone {
        Handle<Node> Target;
        Vector3 RestPosition;
        Quaternion RestRotation;
        Vector3 RestScale;
        bool Scaled = false;  // Otherwise its scale is left to others.
        TransformSum Sum;

        void Add(const BoneTrack& track, float seconds, float weight);
        void Write();
    };

    std::size_t BoneIndexOf(Node& node);

    std::deque<ClipState> _states;
    std::vector<Bone> _bones;
    SightCheck _sight;
};

}  // namespace OstrelKethra::Platform
