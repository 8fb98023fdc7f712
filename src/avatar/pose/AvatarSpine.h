// The upper-body steps of the pose pass: the spine, chest and upper chest turn toward the aim through two lagging
// springs, lose the chest swing of the running clips, breathe, kick with recoil and blade for a gun or a bow; the
// hips roll into turns, the trunk pitches with acceleration and dips on landing, the stance widens when aiming
// still, and the head tilts onto a stock, jolts on hits and hands on its look. Angles are in degrees.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class AvatarSpine {
public:
    // Switches shared by every avatar.
    static inline bool Flex = true;
    static inline bool SteadyGun = true;
    static inline bool AimHead = true;
    static constexpr float AimOmega = 20.0f;  // The springs' angular frequency, 1/s.
    static constexpr float BowBlade = 40.0f;
    // Radians that the breath's phase moves on from one body's id to the next, so that bodies side by side do not
    // breathe as one.
    static constexpr float BreathPhasePerId = 2.3f;

    explicit AvatarSpine(PlayerAvatar& avatar) : _avatar(avatar) {}

    struct Spring {
        float X = 0.0f;
        float V = 0.0f;
        // Critically damped; dt 0 or less lands on the target.
        void Step(float target, float dt, float omega);
    };

    // The terms of this pass, shared by the steps that follow.
    struct Aim {
        float YawOffset = 0.0f;  // Of the lagging aim from the parent's yaw; the hold solver's too.
        float Pitch = 0.0f;      // Breath and recoil included.
        float Yaw = 0.0f;
        float Stiffness = 0.0f;
        float Blade = 0.0f;
        float Own = 1.0f;  // How much the procedural turn still owns the arms under the rifle clips.
    };

    Spring YawSpring, PitchSpring;
    float ClipArms = 0.0f;  // How much the rifle clips hold the arms.
    float StanceW = 0.0f;
    float SpineBend = 0.0f, SpineShare = 0.0f, SpineShareWorst = 0.0f;
    std::string_view SpineShareJoint;
    const Aim& ThisPass() const { return _aim; }

    void CaptureSpine();
    void AimSpring(float yaw, float pitch, float dt);
    // The yaw the clip puts into the chest; the first call records the rest.
    float ClipChestTurn(float dt, bool fast);
    void ComputeAim(bool down, float dt);
    void BodyLean(Vector3 right);
    void GunSpread(Vector3 right);
    void BendSpine(Vector3 right) const;
    void HeadToLook();
    void MeasureSpine();
    void ResetSpineStats() { SpineShareWorst = 0.0f; }
    float Breath() const;

    static void Bend(Node* bone, Vector3 right, float pitch, float yaw);
    void Spread(Vector3 axis, float degrees) const;

private:
    void LandingDip(Vector3 right, Vector3 forward);
    void AimingStance(Vector3 forward);
    // Lowers the hips by `drop` metres and bends both legs back onto where the feet were.
    void DropHipsKeepingFeet(float drop, Vector3 forward, float spreadDegrees, Vector3 right);

    PlayerAvatar& _avatar;
    std::array<Handle<Node>, 5> _chain;  // Spine, chest, upper chest, neck, head.
    std::array<Quaternion, 5> _before{};
    bool _captured = false;
    bool _springSet = false;
    Vector3 _chestFwdLocal;
    bool _chestFwdSet = false;
    float _clipChest = 0.0f, _clipChestNow = 0.0f;
    Aim _aim;
};

}  // namespace OstrelKethra::Client
