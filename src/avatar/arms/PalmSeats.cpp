// The palm seats of a held item: measured once per item and hand on a background task from copied palm points and a
// detached snapshot of the grip target, then applied to the hand's grip frame on the main thread.
#include <limits>

#include "avatar/arms/AvatarGrip.h"
#include "avatar/arms/BodyProbe.h"
#include "avatar/body/HeldPoints.h"
#include "hands/hold/GripDefs.h"
#include "hands/solver/HandContact.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Press = 0.001f;      // Metres the palm sinks into the surface.
constexpr float SeatRange = 0.022f;  // Metres either way along the palm's normal.
constexpr float DeepestAllowed = -0.08f;
constexpr float IntrusionTolerance = 0.001f;
constexpr float BoundSlack = 0.0001f;  // Metres a bound keeps in hand against rounding, so that it never skips a point.
constexpr float MostOutOfFist = 0.1f;  // Metres an item without a handle may be pushed out of the fist.

bool Finished(const SeatJob& job) {
    return HandGrip::WaitsForSearches() || job.Done();
}

// The palm's skin, and with `pads` the pads below the knuckles, which the palm carries more than their fingers do.
// `place` takes each from the hand's space to where the seat tests it.
template <typename Place>
void GatherSeatSkin(const HandRig& rig, bool pads, std::vector<Vector3>& points, Place place) {
    points.clear();
    for (const Vector3 point : rig.PalmSkin) points.push_back(place(point));
    if (!pads) return;
    for (const Vector3 point : rig.RootPads) points.push_back(place(point));
}

}  // namespace

void AvatarGrip::PlaceFrame(HandFrame& arm, Vector3 seat) const {
    const Vector3 hand = arm.Hand->Position();
    const float most = CreationOf(arm).Palm;
    if (Vector3::Distance(seat, hand) > most) seat = hand + (seat - hand).Normalized() * most;
    arm.Frame->SetPosition(seat);
    arm.Offset = arm.Hand->Rotation().Inverse() * (seat - hand);
    arm.Palm = Vector3::Distance(seat, hand);
}

bool AvatarGrip::MainSeatReady(const State& st) {
    if (_mainSeated) return true;
    if (!Seats(st.Hold)) {
        MainSeat = 0.0f;
        _mainSeated = true;
        return true;
    }
    if (!_mainJob.Running()) StartMainSeat(st);
    if (!Finished(_mainJob)) return false;
    FinishMainSeat();
    _mainSeated = true;
    return true;
}

void AvatarGrip::StartMainSeat(const State& st) {
    HandFrame& arm = *MainChain();
    const HandRig& rig = MainGrip().Rig();
    const Node& hand = *arm.Hand;
    const Vector3 frame = arm.Frame->Position();
    const Vector3 along = rig.AlongW();
    const Vector3 normal = rig.PalmNormalW();
    const float wanted = rig.PalmLengthW() * AlongFor(st.Hold, false);
    const Vector3 shift = along * (wanted - Vector3::Dot(along, frame - hand.Position()));
    _seatC = hand.InverseTransformPoint(frame);
    _seatS = hand.InverseTransformDirection(shift);
    _seatN = hand.InverseTransformDirection(normal);

    // The item turns about its handle in the hand while the arm settles. The palm is laid against the item as it
    // hangs unturned, so that the seat does not depend on the frame in which its search starts.
    const Quaternion frameRot = arm.Frame->Rotation();
    const Quaternion unturn = frameRot * Quaternion::AngleAxis(-arm.GripTurn, Vector3::Up) * frameRot.Inverse();
    // The first hand's knuckles close round its grip and carry the pads into it, wherever the palm is seated, so the
    // palm is seated by its own skin alone.
    GatherSeatSkin(rig, false, _mainJob.Inputs().Palm,
                   [&](Vector3 point) { return frame + unturn * (hand.TransformPoint(point) - frame); });

    const HandContact::SeatQuery query{unturn * normal, unturn * shift, Press, -SeatRange, SeatRange};
    _mainJob.Start(_main, query);
}

// The arms have already been solved for this frame: the seat is kept for the next solve, which places the item by
// it, and the frame stays unseated until then, so that the item moves nowhere after the solve has cleared it.
void AvatarGrip::FinishMainSeat() {
    MainSeat = _mainJob.Collect();
    HandFrame& arm = *MainChain();
    const Node& hand = *arm.Hand;
    PlaceFrame(arm, hand.TransformPoint(_seatC) + hand.TransformDirection(_seatS + _seatN * MainSeat));
    _seatLocal = arm.Frame->LocalPosition();
    _seatOff = arm.Offset;
    _seatPalm = arm.Palm;
    PushOutOfFist(arm);
    Restore(&arm);
    _seatK = 0.0f;
    _seatWant = 1.0f;
    _seatSet = _seatFresh = true;
}

// A gun's and a bow's hands close on a grip; a box, a bottle or a stone held by its middle fills the fist instead, and
// a palm still sunk in it at the end of the seat's search, or where the frame may not follow the seat, would stay
// there, the fingers inside. The item then moves out along the palm's normal until the palm rests on it, by a grip
// point moved onto the side that meets the palm.
void AvatarGrip::PushOutOfFist(const HandFrame& arm) {
    _gear.FillsFist = !HeldByAGrip(_gear.HeldSpec.Class) && MainSeat >= SeatRange - BoundSlack;
    if (!_gear.FillsFist) return;
    SeatJob::Work& work = _mainJob.Inputs();
    HandContact::SeatQuery query = work.Query;
    query.MinDepth = SeatRange;
    query.MaxDepth = SeatRange + MostOutOfFist;
    query.Press = GripDefs::FistPress(_gear.HeldItem);
    const float needed = HandContact::SeatByHalves(work.Palm, work.Item, query);

    const Node& hand = *arm.Hand;
    const Vector3 normal = hand.TransformDirection(_seatN).Normalized();
    const Vector3 start = hand.TransformPoint(_seatC) + hand.TransformDirection(_seatS);
    const float out = needed - Vector3::Dot(normal, arm.Frame->Position() - start);
    if (out <= 0.0f) return;
    // In the item's space as it hangs unturned, as the seat was searched; the item turns about the grip point after.
    const HoldSpec& spec = _gear.HeldSpec;
    const Quaternion toItem = HandFrame::Basis(spec.Axis, spec.Knuckle) * arm.Frame->Rotation().Inverse();
    _outOfFist = -(toItem * normal) * out;
}

bool AvatarGrip::SupportSeatReady(const State& st, Node& holder, float dt) {
    HandFrame& arm = *SupportChain();
    if (!_supSeated && !Seats(st.Hold)) {
        SupportSeat = 0.0f;
        _supSeated = true;
    }
    if (!_supSeated) {
        if (!_supJob.Running() && !MainHandAtRest(dt)) {
            if (!_reseating) {
                _wSup = 0.0f;
                return false;
            }
            arm.Frame->SetLocalPosition(_supEaseFrom);
            arm.Offset = _supEaseOffFrom;
            return true;  // The old seat holds while the new one waits.
        }
        if (!_supJob.Running()) {
            _supWaited = 0.0f;
            _supAt = holder.InverseTransformPoint(st.SupportAt);
            const HoldSpec& spec = _gear.HeldSpec;
            const Quaternion rotation = holder.Rotation() * HandFrame::Basis(spec.SupportAxis, spec.SupportKnuckle);
            _supBaseLocal = arm.Frame->LocalPosition();
            _supBaseOff = arm.Offset;
            _supBasePalm = arm.Palm;
            StartSupportSeat(st, st.SupportAt, rotation);
        }
        if (Finished(_supJob)) {
            arm.Frame->SetLocalPosition(_supBaseLocal);
            arm.Offset = _supBaseOff;
            arm.Palm = _supBasePalm;
            FinishSupportSeat();
            _supSeated = true;
            _supEaseTo = arm.Frame->LocalPosition();
            _supEaseOffTo = arm.Offset;
            if (!_reseating) HoldSeatForNextSolve(arm);
        } else if (_reseating) {
            arm.Frame->SetLocalPosition(_supEaseFrom);
            arm.Offset = _supEaseOffFrom;
            return true;  // The old seat holds while the new one is measured.
        } else {
            _wSup = 0.0f;
            return false;
        }
    }
    if (_reseating) {
        _supEase = Min(1.0f, _supEase + dt / ReseatEase);
        const float e = SmoothStep(_supEase);
        arm.Frame->SetLocalPosition(Vector3::Lerp(_supEaseFrom, _supEaseTo, e));
        arm.Offset = Vector3::Lerp(_supEaseOffFrom, _supEaseOffTo, e);
        if (_supEase >= 1.0f) _reseating = false;
    }
    return true;
}

// The second palm is seated against the first hand's fingers, which are still opening and closing while their grip
// fades in and eases: a seat measured then would depend on the frame it started in. It waits for them to come to rest
// on the item, but no longer than a hand that keeps moving on its item may keep it. The frames in which the first hand
// only waits for the workers to solve its grip are not counted, so that a busy machine seats the palm as any other.
bool AvatarGrip::MainHandAtRest(float dt) {
    const bool atRest = !WrapFingers || (_wMain >= 1.0f && MainGrip().Settled());
    if (!MainGrip().KeptWaiting()) _supWaited += Max(dt, 0.0f);
    return atRest || _supWaited >= MainRestWait;
}

// The arm has already reached for this frame: the new seat waits for the next solve, so that the hand lands on it
// rather than jumping off the item for a frame.
void AvatarGrip::HoldSeatForNextSolve(HandFrame& arm) {
    _supPending = Creation{arm.Frame->LocalPosition(), arm.Offset, arm.Palm};
    arm.Frame->SetLocalPosition(_supBaseLocal);
    arm.Offset = _supBaseOff;
    arm.Palm = _supBasePalm;
}

void AvatarGrip::ApplyPendingSeat() {
    HandFrame* arm = SupportChain();
    if (!_supPending || !arm) return;
    arm->Frame->SetLocalPosition(_supPending->Local);
    arm->Offset = _supPending->Offset;
    arm->Palm = _supPending->Palm;
    _supPending.reset();
}

void AvatarGrip::StartSupportSeat(const State& st, Vector3 target, Quaternion rotation) {
    HandFrame& arm = *SupportChain();
    const HandRig& rig = SupportGrip().Rig();
    const Node& hand = *arm.Hand;
    const Quaternion frameRot = hand.Rotation() * arm.Rot;
    const Quaternion toFrame = frameRot.Inverse();
    const Vector3 frame = arm.Frame->Position();

    // A second hand cups the first, or lays its palm on a fore-end: seated by its palm alone, the pads below its
    // knuckles would sink into what it holds.
    GatherSeatSkin(rig, true, _supJob.Inputs().Palm,
                   [&](Vector3 point) { return target + rotation * (toFrame * (hand.TransformPoint(point) - frame)); });
    _supN = toFrame * rig.PalmNormalW();
    const Vector3 along = toFrame * rig.AlongW();
    const float wanted = rig.PalmLengthW() * AlongFor(st.Hold, true);
    _supS = along * (wanted - Vector3::Dot(along, toFrame * (frame - hand.Position())));

    // A long gun's support palm only backs away from the fore-end, and never slides along it.
    const bool backOff = st.Hold == HoldClass::LongGun;
    if (backOff) _supS = {};
    const HandContact::SeatQuery query{rotation * _supN, backOff ? Vector3::Zero : rotation * _supS, Press,
                                       backOff ? 0.0f : -SeatRange, SeatRange};
    _supJob.Start(_support, query);
}

void AvatarGrip::FinishSupportSeat() {
    SupportSeat = _supJob.Collect();
    HandFrame& arm = *SupportChain();
    const Quaternion frameRot = arm.Hand->Rotation() * arm.Rot;
    PlaceFrame(arm, arm.Frame->Position() + frameRot * (_supS + _supN * SupportSeat));
}

// The full seat only where it pushes the item no deeper into the body than no seat at all; else half, else none. An
// item that fills the fist has no seat to give up: its palm rests on the item's side at the whole seat, and less sank
// the fingers up to 22 mm into a bottle raised before the chest, which then left them open as far off it.
void AvatarGrip::KeepOutOfBody(Node& holder, float placed) {
    HandFrame* main = MainChain();
    if (_gear.FillsFist) {
        _seatWant = 1.0f;
        return;
    }
    if (!Body || !main || !main->Frame->Parent()) return;
    const SharedHeldPoints held = BodyProbe::PointsOf(&holder, holder.InstanceId());
    if (!held) return;
    const float limit = Max(IntrusionAt(holder, *held, *main, 0.0f, placed), DeepestAllowed) + IntrusionTolerance;
    if (IntrusionAt(holder, *held, *main, 1.0f, placed) <= limit)
        _seatWant = 1.0f;
    else if (IntrusionAt(holder, *held, *main, 0.5f, placed) <= limit)
        _seatWant = 0.5f;
    else
        _seatWant = 0.0f;
}

// Where the solve puts the grip point itself, a seat moves the hand on the item and leaves the item where it is; only
// the share that the hand carries the item moves it with the seat.
float AvatarGrip::IntrusionAt(const Node& holder, const HeldPoints& held, const HandFrame& arm, float share,
                              float placed) {
    const Vector3 created = CreationOf(arm).Local;
    const Vector3 full = _seatLocal - created;
    const Vector3 current = arm.Frame->LocalPosition() - created;
    const Vector3 carried = (full * share - current) * (1.0f - Clamp01(placed));
    const Vector3 origin = holder.Position() + arm.Frame->Parent()->TransformVector(carried);
    const Quaternion rotation = holder.Rotation();
    const bool twoHands = _gear.HeldSpec.Support;
    const int ownArm = LeftMain() ? 1 : 2;

    float deepest = -std::numeric_limits<float>::infinity();
    const std::span<const Vector3> points = held.Points;
    const PointGroups& groups = held.Groups;
    // Where each group lies, worked out once for all the capsules.
    _groupCentres.clear();
    for (std::size_t group = 0; group < groups.Count(); ++group)
        _groupCentres.push_back(origin + rotation * groups.Centre(group));
    const Vector3 itemCentre = origin + rotation * groups.BoundCentre();
    _groupMost.resize(groups.Count());
    const int count = BodyProbe::CapsuleCount(Body);
    for (int i = 0; i < count; ++i) {
        const BodyProbe::Capsule capsule = BodyProbe::CapsuleAt(Body, i);
        if (capsule.Part != 0 && (twoHands || capsule.Part == ownArm)) continue;
        const Vector3 ab = capsule.B - capsule.A;
        const auto depthOf = [&](Vector3 point) {
            const float t = Clamp01(Vector3::Dot(point - capsule.A, ab) / Max(ab.LengthSq(), 1e-8f));
            return capsule.Radius - Vector3::Distance(point, capsule.A + ab * t);
        };
        // No point lies deeper than the centre of a sphere round it by more than the sphere's radius: neither any
        // point of the item than its centre by more than its bound, nor any point of a group than the group's centre.
        if (!(depthOf(itemCentre) + groups.BoundRadius() + BoundSlack > deepest)) continue;
        // The group that may lie deepest goes first, so that more of the rest can be passed over; the deepest point
        // comes out the same.
        std::size_t first = 0;
        for (std::size_t group = 0; group < groups.Count(); ++group) {
            _groupMost[group] = depthOf(_groupCentres[group]) + groups.Radius(group);
            if (_groupMost[group] > _groupMost[first]) first = group;
        }
        const auto ask = [&](std::size_t group) {
            if (!(_groupMost[group] + BoundSlack > deepest)) return;
            for (const int j : groups.MembersOf(group))
                deepest = Max(deepest, depthOf(origin + rotation * points[static_cast<std::size_t>(j)]));
        };
        if (groups.Count() > 0) ask(first);
        for (std::size_t group = 0; group < groups.Count(); ++group) {
            if (group != first) ask(group);
        }
    }
    return deepest;
}

}  // namespace OstrelKethra::Client
