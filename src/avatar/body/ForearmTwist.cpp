/*
 * Redistributes forearm twist on a posed skeleton, working from the bind pose of its meshes. Init
 * looks up the bones once, on first use, and Make records for each arm the bind rotations, the
 * forearm axis and the middle of the roll range. Each Apply then moves elbow twist into the hand,
 * measures the hand's roll and turns the twist bones by fractions of it, in that order. Rest puts
 * the twist bones back to their bind rotation.
 */
#include "avatar/body/ForearmTwist.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LeastElbowRoll = 0.01f;
constexpr float NeutralRoll = 90.0f;

// Where a model's meshes expect its bones.
class BindPoses {
public:
    explicit BindPoses(const Node& root) : _skins(root.GetComponentsInChildren<SkinnedMeshRenderer>()) {}

    // The bone's present pose when no mesh is bound to both it and its parent.
    Pose BindLocal(const Node& bone) const {
        for (const SkinnedMeshRenderer* skin : _skins) {
            const Matrix4* own = Find(*skin, &bone);
            const Matrix4* parent = Find(*skin, bone.Parent());
            if (!own || !parent) continue;
            // A bind matrix takes mesh space to bone space, so the inverse of the bone's own
            // followed by the parent's gives the bone's pose within its parent.
            const Matrix4 local = *parent * own->Inverse();
            return {local.Position(), Quaternion::LookRotation(local.Axis(2), local.Axis(1))};
        }
        return bone.LocalPose();
    }

    std::optional<Vector3> BindMesh(const Node* bone) const {
        for (const SkinnedMeshRenderer* skin : _skins) {
            if (const Matrix4* bind = Find(*skin, bone)) return bind->Inverse().Position();
        }
        return std::nullopt;
    }

private:
    static const Matrix4* Find(const SkinnedMeshRenderer& skin, const Node* bone) {
        if (!bone || !skin.GetMesh()) return nullptr;
        const std::vector<Matrix4>& binds = skin.GetMesh()->Data().BindPoses;
        const auto index = std::ranges::find(skin.Bones, bone, &Handle<Node>::Get) - skin.Bones.begin();
        // A bone that is not found yields the size of the list, which fails this test just as a
        // bone without a bind matrix does.
        return index < Min(std::ssize(skin.Bones), std::ssize(binds)) ? &binds[index] : nullptr;
    }

    std::vector<SkinnedMeshRenderer*> _skins;
};

// The side that the thumb lies on tells which way the forearm supinates.
float NeutralSign(const BindPoses& binds, const Animator& skeleton, bool left) {
    const auto elbow = binds.BindMesh(skeleton.Bone(SideBone(HumanBone::LeftLowerArm, left)));
    const auto wrist = binds.BindMesh(skeleton.Bone(SideBone(HumanBone::LeftHand, left)));
    const auto thumb = binds.BindMesh(skeleton.Bone(SideBone(HumanBone::LeftThumbProximal, left)));
    // Only the sign of the vertical part matters: a forearm along (1, 0, 0) with the thumb at (0,
    // 0, 0.03) from the wrist gives -0.03, hence -1. A missing bone or a near-zero result falls
    // back to a fixed sign per side.
    const float upwards =
        elbow && wrist && thumb ? Vector3::Cross((*wrist - *elbow).Normalized(), *thumb - *wrist).Y : 0.0f;
    if (std::abs(upwards) > 1e-5f) return SignOrOne(upwards);
    return left ? -1.0f : 1.0f;
}

}  // namespace

bool ForearmTwist::HasTwistBones(Node& root) {
    bool found = false;
    root.ForEachNode([&](const Node& node) { found |= node.Name().ends_with("ForeArmTwist1"); });
    return found;
}

bool ForearmTwist::Valid() {
    return Init() && (_arms[0] || _arms[1]);
}

bool ForearmTwist::Init() {
    if (_ready) return true;
    // _ready stays false here, so a later call tries again once there is an Animator.
    if (!GetNode()->GetComponent<Animator>()) return false;
    _ready = true;
    // Right first, because the array is indexed by `left`.
    _arms = {Make(false), Make(true)};
    if (!_arms[0] && !_arms[1]) SetEnabled(false);
    return true;
}

std::optional<ForearmTwist::Arm> ForearmTwist::Make(bool left) const {
    const Animator& skeleton = *GetNode()->GetComponent<Animator>();
    Node* lower = skeleton.Bone(SideBone(HumanBone::LeftLowerArm, left));
    Node* hand = skeleton.Bone(SideBone(HumanBone::LeftHand, left));
    if (!skeleton.Bone(SideBone(HumanBone::LeftUpperArm, left)) || !lower || !hand) return std::nullopt;

    const BindPoses binds(*GetNode());
    const auto bound = [&](Node* bone) { return BoundBone{bone, binds.BindLocal(*bone).Rotation}; };
    Arm arm{bound(lower), bound(hand)};
    for (Node* child : lower->Children()) {
        if (child->Name().ends_with("Twist1")) arm.Twists[0] = bound(child);
        if (child->Name().ends_with("Twist2")) arm.Twists[1] = bound(child);
    }
    if (!arm.Twists[0].Bone && !arm.Twists[1].Bone) return std::nullopt;
    arm.AxisLower = binds.BindLocal(*hand).Position.NormalizedOr(Vector3::Up);
    // The lower arm's bind rotation carries the axis into its parent's space, where
    // UntwistTheElbow measures.
    arm.AxisUpper = arm.Lower.Bind * arm.AxisLower;
    arm.Neutral = NeutralSign(binds, skeleton, left) * NeutralRoll;
    return arm;
}

// Takes the elbow's twist away but keeps its bend. The hand's world rotation is saved first and
// restored after, so the removed twist turns up in the hand's local rotation, where MeasureRoll
// finds it.
void ForearmTwist::Arm::UntwistTheElbow() {
    const Quaternion turn = Lower.Bone->LocalRotation() * Lower.Bind.Inverse();
    ElbowRoll = TwistAngle(turn, AxisUpper);
    if (std::abs(ElbowRoll) <= LeastElbowRoll) return;
    const Quaternion handInWorld = Hand.Bone->Rotation();
    Lower.Bone->SetLocalRotation(turn * Quaternion::AngleAxis(-ElbowRoll, AxisUpper) * Lower.Bind);
    Hand.Bone->SetRotation(handInWorld);
}

// Shifts the angle into the 360 degrees centred on Neutral, away from the jump at 180. With
// Neutral at 90, a reading of -120 becomes 240; a third of that is 80, not -40, so the twist bones
// don't flip partway through a turn.
void ForearmTwist::Arm::MeasureRoll() {
    Roll = TwistAngle(Hand.Bone->LocalRotation() * Hand.Bind.Inverse(), AxisLower);
    if (Roll > Neutral + 180.0f)
        Roll -= 360.0f;
    else if (Roll <= Neutral - 180.0f)
        Roll += 360.0f;
}

// Sets rotations from the bind pose, so repeated calls don't add up. A roll of 90 turns the two
// bones by 30 and 60.
void ForearmTwist::Arm::TurnTwistBones() {
    constexpr float Fractions[]{Fraction1, Fraction2};
    for (std::size_t i = 0; i < Twists.size(); ++i) {
        if (Twists[i].Bone)
            Twists[i].Bone->SetLocalRotation(Quaternion::AngleAxis(Roll * Fractions[i], AxisLower) * Twists[i].Bind);
    }
}

void ForearmTwist::Apply() {
    if (!Init()) return;
    for (std::optional<Arm>& arm : _arms) {
        if (!arm) continue;
        // Cleared here because UntwistTheElbow, which sets it, may be switched off.
        arm->ElbowRoll = 0.0f;
        if (UntwistElbow) arm->UntwistTheElbow();
        arm->MeasureRoll();
        arm->TurnTwistBones();
    }
}

void ForearmTwist::Rest() {
    if (!Init()) return;
    for (std::optional<Arm>& arm : _arms) {
        if (!arm) continue;
        arm->Roll = arm->ElbowRoll = 0.0f;
        arm->TurnTwistBones();
    }
}

}  // namespace OstrelKethra::Client
