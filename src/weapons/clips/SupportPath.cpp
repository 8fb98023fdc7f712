/*
 * Fits a recorded support hand to one gun in two passes: a turn and a scale about the firing hand
 * for the whole path, then corrections pinned to the reload's events. A query carries the recorded
 * pose onto the gun and adds the correction eased between the two pins around that time.
 * Corrections are measured against the aligned path, so the alignment must be settled before they
 * are made.
 */
#include "weapons/clips/SupportPath.h"

#include <algorithm>
#include <cmath>

#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {
namespace {

using enum ReloadEvent;

// Seconds from a contact for which the hand stays on the gun, and over which it then lets go.
constexpr float AwayNear = 0.1f;
constexpr float AwayRamp = 0.25f;
// Two directions closer than this do not span a plane worth matching.
constexpr float MinPlaneDegrees = 25.0f;
constexpr float MinReachSq = 1e-4f;
constexpr float MinScale = 0.6f;
constexpr float MaxScale = 1.6f;

Quaternion PlaneFrame(Vector3 first, Vector3 second) {
    return Quaternion::LookRotation(first, Vector3::Cross(first, second).Normalized());
}

}  // namespace

SupportPath::SupportPath(const FpClip& baked, const BakedTimeline& timeline, const ReloadGun& gun)
    : _baked(baked), _timeline(timeline), _mainGrip(gun.MainGrip) {
    Align(gun);
    AddFixes(gun);
}

Pose SupportPath::OnGun(float time) const {
    const Pose recorded = _baked.LeftInRight(time);
    return _mainGrip * Pose{_align * recorded.Position * _scale, _align * recorded.Rotation};
}

Pose SupportPath::At(float time) const {
    // The first and last fix stay out of the search, so `to - 1` exists and a late time falls to
    // the last pair: with fixes at 0, 1 and 2 s, both 1.5 s and 3 s use the pair from 1 to 2. This
    // needs at least two fixes.
    const auto to =
        std::find_if(_fixes.begin() + 1, _fixes.end() - 1, [time](const Fix& fix) { return time <= fix.T; });
    const Fix& from = *(to - 1);
    const Pose correction = Pose::Lerp(from.Correction, to->Correction, SmoothRamp(from.T, to->T, time));
    const Pose pose = OnGun(time);
    return {pose.Position + correction.Position, correction.Rotation * pose.Rotation};
}

float SupportPath::Away(float time) const {
    float nearest = Infinity;
    for (const ReloadEvent contact : {Grab, Insert, Seat, Rack, RackEnd}) {
        if (_timeline.Has(contact)) nearest = Min(nearest, std::abs(time - _timeline.TimeOf(contact)));
    }
    // The ramp's input is 0 at 0.1 s from the nearest contact, 0.5 at 0.225 s and 1 at 0.35 s.
    return SmoothStep((nearest - AwayNear) / AwayRamp);
}

// When the hand first holds a magazine.
float SupportPath::GripTime() const {
    return Max(_timeline.TimeOf(_timeline.Has(Grab) ? Grab : Insert), 0.0f);
}

// Matches the recorded hold and magazine, as the firing hand sees them, to the gun's.
void SupportPath::Align(const ReloadGun& gun) {
    const Vector3 hold = _mainGrip.InverseTransformPoint(gun.Rest), mag = _mainGrip.InverseTransformPoint(gun.Mag);
    const Vector3 recordedHold = _baked.LeftInRight(_timeline.First().Time).Position,
                  recordedMag = _baked.LeftInRight(GripTime()).Position;
    // A hold within 0.01 of the firing hand gives no usable direction, so turn and scale keep
    // their defaults.
    if (recordedHold.LengthSq() <= MinReachSq || hold.LengthSq() <= MinReachSq) return;
    if (Vector3::Angle(recordedHold, recordedMag) > MinPlaneDegrees && Vector3::Angle(hold, mag) > MinPlaneDegrees) {
        _align = PlaneFrame(hold, mag) * PlaneFrame(recordedHold, recordedMag).Inverse();
        // Reaches of 0.35 and 0.25 against a recorded total of 0.5 give 0.6 / 0.5 = 1.2.
        _scale = Clamp((hold.Length() + mag.Length()) / Max(recordedHold.Length() + recordedMag.Length(), 0.05f),
                       MinScale, MaxScale);
    } else {
        _align = Quaternion::FromTo(recordedHold, hold);
    }
}

void SupportPath::AddFixes(const ReloadGun& gun) {
    const Quaternion carrying = OnGun(GripTime()).Rotation;
    const float atPouch = _timeline.TimeOf(Pouch);
    AddFix(_timeline.First().Time, gun.Rest);
    if (!gun.Handgun) AddFix(_timeline.TimeOf(Grab), gun.Mag);
    // The target is the path's own point, so the shift fades to zero here and the hand reaches the
    // pouch as recorded.
    AddFix(atPouch, OnGun(atPouch).Position);
    AddFix(_timeline.TimeOf(Insert), gun.Mag + gun.MagOut * 0.03f, carrying);
    AddFix(_timeline.TimeOf(Seat), gun.Mag - gun.MagOut * 0.006f, carrying);
    AddFix(_timeline.TimeOf(Rack), gun.Slide);
    AddFix(_timeline.TimeOf(RackEnd), gun.Slide);
    AddFix(_timeline.Last().Time, gun.Rest);
}

void SupportPath::AddFix(float time, Vector3 position, std::optional<Quaternion> rotation) {
    if (time < 0) return;
    const Pose pose = OnGun(time);
    // Undoing the pose's own rotation makes At return exactly `rotation` at this time.
    _fixes.push_back(
        {time, {position - pose.Position, rotation ? *rotation * pose.Rotation.Inverse() : Quaternion::Identity}});
}

}  // namespace OstrelKethra::Client
