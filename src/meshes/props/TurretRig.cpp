/*
 * Turns yaw and pitch from their rest poses, pushes the gun back after a shot and tells where it
 * points. The rest poses and axes must be in place before Apply runs. Handles are checked before
 * use, and the aim queries fall back from muzzle to pitch joint to root.
 */
#include "meshes/props/TurretModel.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::TurretModel {
namespace {

constexpr float KickDecayPerSecond = 14.0f;
constexpr float KickTravel = 0.035f;

Vector3 RecoilOffset(const Rig& rig) {
    const Node* mount = rig.Pitch->Parent();
    if (rig.Kick <= 0 || !rig.Muzzle || !mount) return {};
    // Uses the rotation Apply has just set, so the rotation has to be written before the offset is
    // computed.
    const Vector3 barrel = mount->InverseTransformVector(rig.Muzzle->Position() - rig.Pitch->Position());
    return barrel.LengthSq() > 1e-6f ? barrel.Normalized() * (-rig.Kick * KickTravel) : Vector3{};
}

}  // namespace

void Rig::Apply(float localYaw, float pitch, float dt) {
    if (Yaw) Yaw->SetLocalRotation(Quaternion::AngleAxis(localYaw, YawAxis) * YawRest);
    if (!Pitch) return;
    Pitch->SetLocalRotation(Quaternion::AngleAxis(pitch, PitchAxis) * PitchRest);
    // A full kick fades in 1 / 14, about 0.07 seconds. At 0.5 the gun sits 0.5 * 0.035 = 0.0175
    // behind its rest position.
    Kick = Max(0.0f, Kick - KickDecayPerSecond * dt);
    Pitch->SetLocalPosition(PitchRestPos + RecoilOffset(*this));
}

void Rig::SetLamp(int state) {
    if (!Lamp || state == LampState) return;
    LampState = state;
    Lamp->SetMaterial(LampMats[Clamp(state, 0, LampColorCount - 1)]);
}

Vector3 Rig::MuzzlePoint() const {
    if (Muzzle) return Muzzle->Position();
    if (Pitch) return Pitch->Position() + Pitch->Forward() * MuzzleReach;
    return (Root ? Root->Position() : Vector3{}) + Vector3::Up * PitchY;
}

Vector3 Rig::Forward() const {
    if (Muzzle && Pitch) return (Muzzle->Position() - Pitch->Position()).Normalized();
    if (Pitch) return Pitch->Forward();
    return Root ? Root->Forward() : Vector3::Forward;
}

}  // namespace OstrelKethra::Client::TurretModel
