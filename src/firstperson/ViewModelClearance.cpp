// Fingers kept out of what they hold while a fidget moves it: the hands on a turning gun are pushed back out of its
// surface, and a thumb that sank into a blade's edge is put back on it on the next frame.
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "firstperson/fidget/IdleFidget.h"
#include "hands/surface/GripSurface.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SearchRadius = 0.05f;
constexpr float GirthShare = 0.85f;
constexpr float Noticeable = 0.0005f;
constexpr float Beyond = 0.002f;  // Metres pushed past the surface.
constexpr float ThumbGain = 0.6f;
constexpr float MostCorrection = 0.06f;
constexpr float OffGun = 0.05f;  // A hand with less weight on the gun has let go.
constexpr float LetGoStep = 0.01f;
constexpr float Decay = 0.92f;

struct Sunk {
    float Depth = 0.0f;
    Vector3 Normal;  // Out of the surface, in the world.
};

// The deepest that the points sink into the surface given in `space`.
class DeepestPoint {
public:
    DeepestPoint(const GripSurface& surface, const Node& space)
        : _surface(surface), _space(space), _scale(Max(space.LossyScale().X, 1e-4f)) {}

    void Try(Vector3 world, float radius) {
        const GripSurfaceHit hit = _surface.Nearest(_space.InverseTransformPoint(world), SearchRadius);
        const float depth = radius - hit.Distance * _scale;
        if (depth > _deepest.Depth) _deepest = {depth, _space.TransformDirection(hit.Normal)};
    }

    // Three points along each finger bone, each as thick as the finger.
    void TryFingers(const HandRig& rig) {
        for (int joint = 0; joint < HandRig::Count; ++joint) {
            const Node* bone = rig.Bone[joint].Get();
            if (!bone) continue;
            const float radius = rig.Girth[joint] * bone->LossyScale().X * GirthShare;
            for (int third = 1; third <= 3; ++third)
                Try(bone->TransformPoint(rig.End[joint] * (static_cast<float>(third) / 3.0f)), radius);
        }
    }

    const Sunk& Deepest() const { return _deepest; }
    float Scale() const { return _scale; }

private:
    const GripSurface& _surface;
    const Node& _space;
    float _scale;
    Sunk _deepest;
};

Vector3 Limited(Vector3 v, float most) {
    return v.Length() > most ? v.Normalized() * most : v;
}

}  // namespace

void ViewModel::ThumbFeedback() {
    if (!_idle.ThumbOn) {
        ThumbMiss = -1.0f;
        return;
    }
    const HandRig& rig = _real->RigOf(true);
    const int tipId = HandRig::Id(Finger::Thumb, Phalanx::Distal);
    const Node* tip = rig.Valid ? rig.Bone[tipId].Get() : nullptr;
    if (!tip) return;

    const Node& root = *GetNode();
    const Vector3 pad =
        root.InverseTransformPoint(tip->TransformPoint(rig.End[tipId] * 0.7f + rig.Pad[tipId] * rig.PadRadius[tipId]));
    Vector3 miss = _idle.ThumbWant - pad;
    ThumbMiss = miss.Length();

    const GripSurfacePtr& surface = GripSurface::For(_itemId);
    if (const Node* space = GripSurface::SpaceOf(Holder(), _itemId); surface && space) {
        DeepestPoint deepest(*surface, *space);
        deepest.TryFingers(rig);
        if (deepest.Deepest().Depth > Noticeable) {
            const Vector3 out = root.InverseTransformDirection(deepest.Deepest().Normal).Normalized();
            miss += out * ((deepest.Deepest().Depth + Beyond) / ThumbGain);
        }
    }
    _idle.ThumbFix = Limited(_idle.ThumbFix + miss * ThumbGain, MostCorrection);
}

bool ViewModel::IdleGunHandsOn() const {
    return _gun && _gunRig && _real && IdleFidget::On(_itemId);
}

void ViewModel::IdleClearMeasure() {
    GunHandDepth = 0.0f;
    if (!IdleGunHandsOn() || !GripSurface::For(_gunRig->Id)) return;
    _idle.ClearL = ClearOf(true, _gunLeft.Weight, _idle.ClearL);
    _idle.ClearR = ClearOf(false, _gunRight.Weight, _idle.ClearR);
}

Vector3 ViewModel::ClearOf(bool left, float weight, Vector3 clear) {
    if (weight < OffGun) return Vector3::MoveTowards(clear, Vector3::Zero, LetGoStep);
    const HandRig& rig = _real->RigOf(left);
    if (!rig.Valid) return clear;

    DeepestPoint deepest(*GripSurface::For(_gunRig->Id), *_gun);
    deepest.TryFingers(rig);
    for (const Vector3 skin : rig.PalmSkin) deepest.Try(rig.Hand->TransformPoint(skin), 0.0f);
    const Sunk& sunk = deepest.Deepest();
    GunHandDepth = Max(GunHandDepth, sunk.Depth);
    if (sunk.Depth <= Noticeable) return clear * Decay;
    const Vector3 out = _gun->InverseTransformDirection(sunk.Normal).Normalized();
    return Limited(clear + out * ((sunk.Depth + Beyond) / deepest.Scale()), MostCorrection / deepest.Scale());
}

void ViewModel::IdleClearApply() {
    if (!IdleGunHandsOn()) {
        _idle.ClearL = _idle.ClearR = Vector3::Zero;
        return;
    }
    for (const bool left : {false, true}) {
        Node* grip = ArmOf(left).Grip.Get();
        if (!grip) continue;
        const float weight = (left ? _gunLeft : _gunRight).Weight;
        grip->SetLocalPosition(grip->LocalPosition() + (left ? _idle.ClearL : _idle.ClearR) * Clamp01(3.0f * weight));
    }
}

}  // namespace OstrelKethra::Client
