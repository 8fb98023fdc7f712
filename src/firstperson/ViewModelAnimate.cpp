// The per-frame animation of the arms and the held item, and its gun path, which lays the hands on a gun that the gun
// view moves; the tool path, which moves everything else itself, is in ViewModelTool.cpp. Both keep the forearms
// following the hands and the held item on the screen.
#include <cmath>

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/InView.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/poses/HandPoses.h"
#include "meshes/motion/Ease.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "shared/combat/Weapons.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TanHalfToolFov = 0.6008606f;  // tan 31 degrees.
constexpr float ForearmShare = 0.35f;
constexpr float TriggerRate = 12.0f;
// How much of the held item a blow or a sprint leaves on the screen, in half-heights of it: 15 % of the screen's
// height, which is all of a stone.
constexpr float ItemKeptInView = 0.3f;
// Half the side of the box that stands for the right hand round its grip, in metres: a fist round a handle. A sprint
// leaves as much of it on the screen as the hold at rest does, about three quarters.
constexpr float HandHalfSide = 0.045f;
constexpr float HandKeptInView = 0.25f;

float TanHalf(float degrees) {
    return std::tan(degrees * 0.5f * DegToRad);
}

}  // namespace

void ViewModel::SetFovGlobal(bool gun) const {
    const float camera = CamFov();
    const float view = gun ? TanHalf((camera + GunFieldOfView) * 0.5f) : TanHalfToolFov;
    ShaderGlobals::SetFloat(FovId, TanHalf(camera) / view);
}

void ViewModel::AnimateFrame(float dt, const Motion& motion) {
    const int frame = Time::FrameCount();
    if (AnimatedFrame == frame) {
        ++AnimatedCount;
    } else {
        AnimatedFrame = frame;
        AnimatedCount = 1;
    }
    if (_gun)
        AnimateGun(dt, motion);
    else
        AnimateTool(dt, motion);
}

void ViewModel::AnimateGun(float dt, const Motion& motion) {
    if (_holdWaits && _gunRig && ForeEndReady(_gunRig->Id)) PlaceGunArms();
    if (_real) _real->Tighten = 0.0f;
    GetNode()->SetLocalPose(Vector3::Zero, Quaternion::Identity);
    SetFovGlobal(true);

    const Node* camera = _cam ? _cam->GetNode() : GetNode()->Parent();
    const Quaternion cameraRot = camera ? camera->Rotation() : Quaternion::Identity;
    FollowForearmFrom(_armR, cameraRot * _gunRest * _armR.Hand->LocalRotation());
    FollowForearmFrom(_armL, cameraRot * _gunRest * _armL.Hand->LocalRotation());

    const HandPoses::Entry* entry = Weapons::IsFirearm(_itemId) ? HandPoses::Get(_itemId) : nullptr;
    OverrideHands(entry, Ease::InOutCubic(Clamp01(motion.Aim)), true);
    StepTrigger(dt, motion.Aim);
    if (_real) _real->Aim = Clamp01(motion.Aim);

    _armL.Apply(_gunLeft);
    _armR.Apply(_gunRight);
    IdleClearApply();
    MeasureOverReach();
    ClipElbowHints(true, motion.Aim);
    PoseRealArms();
    IdleClearMeasure();
}

void ViewModel::StepTrigger(float dt, float aim) {
    _pull = MoveTowards(_pull, TriggerPull, TriggerRate * dt);
    _aimNow = Clamp01((aim - 0.35f) / 0.3f);
    _trig = MoveTowards(_trig, std::max(_pull, _aimNow), dt / TriggerTime);
}

void ViewModel::MeasureOverReach() {
    GunOverReach = -1.0f;
    if (!_real) return;
    for (bool left : {true, false}) {
        const Arm& arm = left ? _armL : _armR;
        if (!arm.Shown || !arm.Grip) continue;
        const Vector3 rest = arm.Grip->Parent()->TransformPoint(arm.Rest.Pos);
        GunOverReach = std::max(GunOverReach, _real->OverReach(left, rest));
    }
}

void ViewModel::FollowForearmFrom(Arm& arm, Quaternion still) const {
    const Quaternion hand = arm.Hand->Rotation();
    const Quaternion forearm = Quaternion::Slerp(still, hand, ForearmShare);
    arm.Forearm->SetPose(arm.Hand->Position() + hand * arm.WristLocal - forearm * arm.WristLocal, forearm);
}

void ViewModel::FollowForearm(Arm& arm, Quaternion itemRot) const {
    if (!arm.OnItem) {
        FollowForearmFrom(arm, arm.Hand->Rotation());
        return;
    }
    FollowForearmFrom(arm, _pivot->Rotation() * itemRot * arm.Hand->LocalRotation());
}

void ViewModel::KeepGripOffScreen() {
    const float aspect = _cam ? _cam->Aspect() : 16.0f / 9.0f;
    const Node* parent = GetNode()->Parent();
    const Vector3 wrist = parent ? parent->InverseTransformPoint(_wrist->Position()) : _wrist->Position();
    if (wrist.Z < 0.05f) return;
    const float half = wrist.Z * TanHalfToolFov;
    if (std::abs(wrist.X / (aspect * half)) > 1.15f || wrist.Y / half <= -1.18f) return;
    Vector3 root = GetNode()->LocalPosition();
    root.Y -= wrist.Z * (wrist.Y / half + 1.18f) * TanHalfToolFov;
    GetNode()->SetLocalPosition(root);
}

void ViewModel::KeepItemInView(float weight) {
    const Node* eye = GetNode()->Parent();
    Node* holder = Holder();
    if (weight <= 0.0f || !eye || !holder) return;
    const Matrix4 toEye = eye->WorldToLocal();
    _inView.clear();
    holder->ForEachComponent<MeshRenderer>(
        [&](const MeshRenderer& renderer) {
            if (!renderer.GetMesh()) return;
            const Matrix4 toHere = toEye * renderer.GetNode()->LocalToWorld();
            const Bounds& box = renderer.GetMesh()->LocalBounds();
            for (int corner = 0; corner < 8; ++corner) _inView.push_back(toHere.MultiplyPoint(box.Corner(corner)));
        },
        Inactive::Skip);
    const InView::Screen screen{
        .TanHalfHeight = TanHalfToolFov, .Aspect = _cam ? _cam->Aspect() : 16.0f / 9.0f, .Keep = ItemKeptInView};
    // The hand takes the item back, not the whole view model: the arm then reaches up to it from below the screen as
    // it always does, instead of rising into view with it.
    const Vector3 shift = InView::Shift(_inView, screen);
    if (shift != Vector3::Zero) _wrist->SetPosition(_wrist->Position() + eye->TransformVector(shift * weight));
}

void ViewModel::KeepHandInView(float weight) {
    const Node* eye = GetNode()->Parent();
    if (weight <= 0.0f || !eye || !_armR.Shown || !_armR.OnItem || !_armR.Hand) return;
    const Vector3 hand = eye->InverseTransformPoint(_armR.Hand->Position());
    _inView.clear();
    const Bounds box(hand, Vector3::One * (2.0f * HandHalfSide));
    for (int corner = 0; corner < 8; ++corner) _inView.push_back(box.Corner(corner));
    const InView::Screen screen{
        .TanHalfHeight = TanHalfToolFov, .Aspect = _cam ? _cam->Aspect() : 16.0f / 9.0f, .Keep = HandKeptInView};
    const Vector3 shift = InView::Shift(_inView, screen);
    if (shift != Vector3::Zero) _wrist->SetPosition(_wrist->Position() + eye->TransformVector(shift * weight));
}

}  // namespace OstrelKethra::Client
