// On the root of a model that has twist bones of its own. After all other posing, it takes the twist out of each elbow
// and spreads the hand's roll along the forearm. Angles are in degrees.
#pragma once

#include <array>
#include <optional>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class ForearmTwist final : public Component {
public:
    static constexpr int ExecutionOrder = 32000;
    static constexpr float Fraction1 = 1.0f / 3.0f;
    static constexpr float Fraction2 = 2.0f / 3.0f;

    // Switches for every model. The first hides the component's own `Enabled()`.
    static inline bool Enabled = true;
    static inline bool UntwistElbow = true;

    static bool HasTwistBones(Node& root);
    // The signed twist of a rotation about a unit axis, in -180..180.
    static float TwistAngle(Quaternion rotation, Vector3 axis) { return rotation.TwistAngle(axis); }

    // Whether some arm has twist bones.
    bool Valid();
    // As last applied; 0 for an arm without twist bones.
    float Roll(bool left) const { return _arms[left] ? _arms[left]->Roll : 0.0f; }
    float ElbowRoll(bool left) const { return _arms[left] ? _arms[left]->ElbowRoll : 0.0f; }
    float SupinationSign(bool left) const { return _arms[left] ? SignOrOne(_arms[left]->Neutral) : 1.0f; }

    void Apply();
    void Rest();

    void LateUpdate() override { Enabled ? Apply() : Rest(); }
    int UpdateOrder() const override { return ExecutionOrder; }
    // The copy finds its own bones.
    Component* CloneOnto(Node& node) const override { return node.AddComponent<ForearmTwist>(); }

private:
    struct BoundBone {
        Handle<Node> Bone;
        Quaternion Bind;  // Local.
    };

    struct Arm {
        BoundBone Lower;
        BoundBone Hand;
        std::array<BoundBone, 2> Twists;  // Either may be missing.
        Vector3 AxisLower;                // Along the forearm, in its own space...
        Vector3 AxisUpper;                // ...and in the upper arm's, in the bind pose.
        float Neutral = 0.0f;             // The middle of the range of the roll.
        float Roll = 0.0f;
        float ElbowRoll = 0.0f;

        void UntwistTheElbow();
        void MeasureRoll();
        void TurnTwistBones();
    };

    bool Init();
    std::optional<Arm> Make(bool left) const;

    std::array<std::optional<Arm>, 2> _arms;  // Right, left.
    bool _ready = false;
};

}  // namespace OstrelKethra::Client
