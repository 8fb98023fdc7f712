// First-person recoil: five damped springs that each shot kicks and that settle back to rest. `aim` is the gun's aim
// blend, 0 from the hip and 1 down the sights.
#pragma once

namespace OstrelKethra::Shared {

// What the springs do to the gun and the camera, in degrees.
struct RecoilPose {
    float Pitch = 0.0f;
    float Yaw = 0.0f;
    float Roll = 0.0f;
    float CamUp = 0.0f;
    float CamRoll = 0.0f;
};

struct ViewRecoil {
    float Back = 0.0f;  // Metres.
    float BackV = 0.0f;
    float Rise = 0.0f;
    float RiseV = 0.0f;
    float Yaw = 0.0f;
    float YawV = 0.0f;
    float Roll = 0.0f;
    float RollV = 0.0f;
    float Cam = 0.0f;
    float CamV = 0.0f;

    // `kick` and `rise` are the model's recoil strengths, `recoilUp` the firearm's; the noises are random in -1..1.
    void Shot(float kick, float rise, float recoilUp, bool aiming, float yawNoise, float rollNoise);
    // The twitch of pulling the trigger on an empty gun.
    void DryFire(float rise);
    void Step(float dt);

    RecoilPose Shown(float aim) const;
    // How far the sights are off the centre of the view, degrees.
    float SightDeviation(float aim) const;

    static float TurnScale(float aim) { return 1.0f - 0.9f * aim; }
    static float PunchScale(float aim) { return 1.0f - 0.88f * aim; }
    // One exact step of a damped spring at rest at 0.
    static void Spring(float& position, float& velocity, float stiffness, float damping, float dt);
};

}  // namespace OstrelKethra::Shared
