// The feet's rest measures: the bind pose's, then the standing idle's, which the clips return to.
#include <map>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/FeetOnGround.h"
#include "base/Log.h"
#include "platform/math/Scalar.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

// Finds how far each foot is pitched and raised from its rest. MeasureFeet takes the rest values
// from the model's current pose, and StandingFeet replaces them with the idle's, sampled on a
// hidden clone once per prefab and kept in a map. FootPitch subtracts whichever were written last,
// so MeasureFeet has to run first, while the model still stands in its bind pose.
constexpr float StandingIdleSeconds = 0.5f;
constexpr Vector3 HiddenAt{0.0f, -500.0f, 0.0f};

// NaN in PitchL marks a model that could not be measured; it is the one field tested for that.
struct StandingFeetPose {
    float PitchL = NaN, PitchR = 0.0f, HeightL = 0.0f, HeightR = 0.0f;
};

// By character model, for the program's life.
std::map<const Node*, StandingFeetPose> _standingFeet;

float PitchOf(const Node& foot, const Node& toe) {
    return AsinDeg(Clamp((toe.Position() - foot.Position()).Normalized().Y, -1.0f, 1.0f));
}

// Outward is positive.
float ToeOut(const Node& foot, const Node& toe, bool left) {
    // Measured from the world's forward, so it suits only a model turned that way, as the clone's
    // identity rotation makes it.
    const float angle = Vector3::SignedAngle(Vector3::Forward, (toe.Position() - foot.Position()).Flat(), Vector3::Up);
    return left ? -angle : angle;
}

StandingFeetPose MeasureStanding(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller) {
    StandingFeetPose pose;
    Node* copy = entry.Prefab->Clone();
    copy->SetPose(HiddenAt, Quaternion::Identity);
    copy->ForEachComponent<Platform::Renderer>([](Platform::Renderer& renderer) { renderer.SetEnabled(false); });
    auto* animator = copy->GetComponent<Platform::Animator>();
    if (animator) {
        animator->SetController(controller);
        animator->Culling = Platform::AnimatorCulling::AlwaysAnimate;
        // Disabled and stepped by hand, the animator reaches the idle's pose within this call.
        animator->SetEnabled(false);
        animator->Evaluate(0.0f);
        animator->Evaluate(StandingIdleSeconds);
        Node* footL = animator->Bone(Platform::HumanBone::LeftFoot);
        Node* footR = animator->Bone(Platform::HumanBone::RightFoot);
        Node* toeL = animator->Bone(Platform::HumanBone::LeftToes);
        Node* toeR = animator->Bone(Platform::HumanBone::RightToes);
        if (footL && footR && toeL && toeR) {
            Log::Info("StandingFeet {}: idle toe-out L {:.1f} R {:.1f} (heel-to-toe-joint line vs forward)", entry.Name,
                      ToeOut(*footL, *toeL, true), ToeOut(*footR, *toeR, false));
            // Heights are taken from the clone's own root, so the depth it is hidden at cancels
            // out.
            const float rootHeight = copy->Position().Y;
            pose = {PitchOf(*footL, *toeL), PitchOf(*footR, *toeR), toeL->Position().Y - rootHeight,
                    toeR->Position().Y - rootHeight};
        }
    }
    copy->DestroyNow();
    return pose;
}

}  // namespace

// A side that lacks a bone keeps the values it had.
void FeetOnGround::MeasureFeet() {
    const AvatarRig& rig = _avatar.Rig();
    const float rootHeight = _avatar.Model()->Position().Y;
    if (rig.FootL && rig.ToeL) {
        ToePitchL = PitchOf(*rig.FootL, *rig.ToeL);
        ToeHeightL = rig.ToeL->Position().Y - rootHeight;
    }
    if (rig.FootR && rig.ToeR) {
        ToePitchR = PitchOf(*rig.FootR, *rig.ToeR);
        ToeHeightR = rig.ToeR->Position().Y - rootHeight;
    }
}

void FeetOnGround::StandingFeet(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller) {
    if (!entry.Prefab || !controller) return;
    // The prefab alone is the key: the first controller given settles the measure, and a failed
    // one is stored too, so no clone is made again.
    auto found = _standingFeet.find(entry.Prefab.Get());
    if (found == _standingFeet.end()) {
        found = _standingFeet.emplace(entry.Prefab.Get(), MeasureStanding(entry, controller)).first;
    }
    const StandingFeetPose& standing = found->second;
    // Unmeasured, the feet keep their bind pose values.
    if (std::isnan(standing.PitchL)) return;
    Log::Info(
        "StandingFeet {}: bind pitch L {:.1f} R {:.1f}, toe height L {:.3f} R {:.3f}; standing pitch L {:.1f} "
        "R {:.1f}, toe height L {:.3f} R {:.3f}",
        entry.Name, ToePitchL, ToePitchR, ToeHeightL, ToeHeightR, standing.PitchL, standing.PitchR, standing.HeightL,
        standing.HeightR);
    ToePitchL = standing.PitchL;
    ToePitchR = standing.PitchR;
    ToeHeightL = standing.HeightL;
    ToeHeightR = standing.HeightR;
}

float FeetOnGround::FootPitch(bool left, float& height) const {
    const AvatarRig& rig = _avatar.Rig();
    const Node* foot = left ? rig.FootL.Get() : rig.FootR.Get();
    const Node* toe = left ? rig.ToeL.Get() : rig.ToeR.Get();
    height = 0.0f;
    if (!foot || !toe) return 0.0f;
    const float rootHeight = _avatar.Model()->Position().Y;
    const Shared::CollisionWorld* world = _avatar.World();
    // Over the ground under the toe: on a hillside a toe swinging down to the ground below the root is level with the
    // root long before it lands, and one standing above it never is.
    Vector3 normal;
    const float ground = world ? GroundUnder(toe->Position(), normal) : 0.0f;
    // With the toe at 1.30, the root at 1.00, ground 0.20 above the root and a rest height of
    // 0.04, this gives 0.06.
    height = toe->Position().Y - rootHeight - ground - (left ? ToeHeightL : ToeHeightR);

    float slope = 0.0f;
    const Vector3 along = (toe->Position() - foot->Position()).Flat();
    // A foot pointing almost straight down, under 1 cm long seen from above, has no direction to
    // take a slope along.
    if (world && along.LengthSq() > 0.0001f) {
        GroundUnder(foot->Position(), normal);
        slope = RiseAlong(normal, along);
    }
    // On ground rising 10 degrees, a foot pitched -12 with a rest of -22 gives 0: it lies flat on
    // the slope.
    return PitchOf(*foot, *toe) - (left ? ToePitchL : ToePitchR) - slope;
}

}  // namespace OstrelKethra::Client
