// The fingers closed on the held item's real surface: on a gun, the trigger finger between its rest and the trigger and
// the support hand along the fore-end; on a tool, a firm squeeze round the handle, the thumb laid along a haft.
#include "avatar/arms/AvatarGrip.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/hold/GripDefs.h"
#include "hands/hold/GripFit.h"
#include "hands/hold/HoldSpec.h"
#include "hands/surface/GripSurface.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LongGunSupportSeatMax = 0.06f;
constexpr float GunSeatMax = 0.03f;
constexpr float SqueezedSeatMax = 0.06f;
constexpr float LooseSeatMax = 0.03f;
// A box or a bag held by its side reaches further under the palm than a handle does: a medkit's or a satchel's palm
// comes clear of it only 32 mm back, and a shorter range left it sunk in with the fingers closed round it from there.
constexpr float FilledFistSeatMax = 0.06f;

float SmoothStep(float x) {
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

Node* ViewModel::HeldSpace() {
    Node* cached = _meshSpace.Get();
    if (_meshSpaceItem != _itemId || !cached || !cached->ActiveInHierarchy()) {
        _meshSpaceItem = _itemId;
        cached = GripSurface::SpaceOf(Holder(), _itemId);
        _meshSpace = cached;
    }
    return cached;
}

Vector3 ViewModel::TriggerRest(const GripSurface* surface) {
    if (_triggerRest.Surface != surface || _triggerRest.Rig != _gunRig) {
        _triggerRest = {.Surface = surface, .Rig = _gunRig, .Point = AvatarGrip::RestPointOf(surface, *_gunRig)};
    }
    return _triggerRest.Point;
}

void ViewModel::MeshFitArm(const Arm& arm, bool left) {
    if (!_real) return;
    const bool onGun = _gun && _gunRig && arm.ShapeParent.Get() == _gun.Get();
    const ItemId item = onGun ? _gunRig->Id : _itemId;
    const HoldClass hold = HoldSpec::For(item).Class;
    if (!onGun && !left && hold == HoldClass::Bow) return;
    // Until the gun without its magazine is built, the whole gun stands in.
    const GripSurfacePtr magOut = onGun && GunMagAway ? GripSurface::For(item, GunParts::MagOut) : nullptr;
    const GripSurfacePtr surface = magOut ? magOut : GripSurface::For(item);
    Node* space = onGun ? _gun.Get() : HeldSpace();
    if (!surface || !space) return;

    MeshFitRequest fit{.Surface = surface, .Space = space};
    // Answers on the gun without its magazine are kept apart from those on the whole gun.
    fit.A.Version = fit.B.Version = magOut ? 1 : 0;
    const bool handgun = onGun && GripFit::IsHandgun(*_gunRig);
    float squeeze = 0.0f;
    if (onGun) {
        if (!left && arm.HasTrigger && arm.Trigger) {
            fit.A.Index = IndexMode::Rest;
            fit.A.Point = space->TransformPoint(TriggerRest(surface.get()));
            fit.B.Index = IndexMode::Trigger;
            fit.B.Point = space->TransformPoint(GripDefs::TriggerOf(item, *_gunRig));
            fit.Blend = SmoothStep(Clamp01(_trig));
        }
    } else {
        squeeze = AvatarGrip::FirmSqueeze(hold);
        fit.A.Fan = fit.B.Fan = 0.0f;
        fit.A.Squeeze = fit.B.Squeeze = squeeze;
        // Round a tool's haft the thumb lies along it as a body's does, and the fingertips close as they come: bent
        // with their middle joints, the ring fingertips round the pickaxe's and stone crusher's hafts rested only with
        // their middle segments 2-2.5 mm off, and drawn a little from where their answer was found, 3.7-4.6 mm. On a
        // blade's thin grip the laid thumb's tip, drawn so, stood 3.3 mm off the bone knife's, and it closes as a
        // fist's.
        fit.A.LaysThumb = fit.B.LaysThumb = hold == HoldClass::TwoHandTool;
    }

    const bool support = onGun && left;
    // A bar across the gun is held in the fist, thumb round it, and not laid along the palm like a fore-end.
    const bool foreEnd = support && !handgun && GripFit::SupportsAlongBarrel(*_gunRig);
    if (foreEnd || handgun) fit.A.Thumb = fit.B.Thumb = ThumbMode::Along;
    if (foreEnd) fit.A.Corner = fit.B.Corner = true;

    fit.Along = AvatarGrip::AlongFor(hold, support);
    if (foreEnd) fit.Along = GripDefs::ForeEndAlong;
    if (support && handgun) fit.Along = GripDefs::PistolCup(item).Along;
    if (!onGun && !left && squeeze > 0.0f) fit.Along = GripDefs::Fist(item).Along;

    // A box, a bottle or a charge fills the fist: turned on it as on a handle, the palm would lie on an edge.
    const bool fillsTheFist = hold == HoldClass::Item || hold == HoldClass::Throwable;
    if (onGun) {
        fit.SeatMax = support && !handgun ? LongGunSupportSeatMax : GunSeatMax;
    } else if (fillsTheFist) {
        fit.SeatMax = FilledFistSeatMax;
    } else {
        fit.SeatMax = squeeze > 0.0f ? SqueezedSeatMax : LooseSeatMax;
    }
    fit.TurnsOnGrip = (!onGun || left || handgun) && !fillsTheFist;
    fit.WrapOther = left && _armR.Shown;
    _real->SetMeshFit(left, fit);
}

}  // namespace OstrelKethra::Client
