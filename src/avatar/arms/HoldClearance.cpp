// Keeping the held item clear: out of walls (the muzzle turned away, a spear stood upright, a tool hung at the side),
// following the shrugged shoulders, out of the body, within both arms' reach, in front of the chest, and turned out of
// the body at the wrist.
#include <array>
#include <cmath>
#include <optional>

#include "avatar/arms/AvatarHoldSolving.h"
#include "avatar/arms/BodyProbe.h"
#include "meshes/motion/Ease.h"
#include "settings/Convert.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

constexpr float LookAhead = 0.25f;          // Metres of wall ray past the item...
constexpr float LookAheadPerSpeed = 0.08f;  // ...and more per metre a second, up to MostLookSpeed.
constexpr float MostLookSpeed = 8.0f;
constexpr float BlockDepth = 0.55f;  // Of the item's length, from touching to fully blocked.
constexpr float SteepestRay = -0.5f;
constexpr float LowObstacle = 0.5f;  // Metres below the chest, for a 1.8 m body.
constexpr float WallRate = 18.0f;
constexpr float WallLowRate = 8.0f;
constexpr float MainReachShare = 0.985f;
constexpr float SupportReachShare = 0.97f;
constexpr int MainReachSteps = 40;
constexpr int SupportReachSteps = 30;
constexpr float ReachStep = 0.02f;
constexpr float ReachOvershoot = 0.002f;
constexpr float BehindTheItem = 0.35f;
constexpr int SupportRounds = 4;
constexpr float StalledShare = 0.5f;  // Of a round's way to the support shoulder, below which the body stopped it.
// Of a round's way, either side of the stalled share, over which a tool hung at the side turns in by a growing part of
// what is left.
constexpr float StallRamp = 0.5f;
// Out of the body by this much after each round: with none, the push would creep out by ever smaller steps.
constexpr float TouchMargin = 0.002f;
constexpr float ShortestLever = 0.05f;  // Metres from the main grip to the support hand's wrist, for turning the item.
constexpr int ReachPassCount = 3;
constexpr float KeptHoldMove = 0.03f;  // Metres the hold's place may move in a frame for the last push to stand.
// Metres a second, at most, that the hold's place moves against the body while it stands still there: a body standing
// on the spot moves it by its breath at under 0.01, one walking or strafing at 0.035 and more.
constexpr float StillHoldSpeed = 0.02f;
constexpr float ClearEaseRate = 4.0f;  // Per second, of an item pushed out of the body back to its hold.
// Seconds that an item pushed out of the body stays out before it eases back: a little longer than a crouched stride,
// whose thighs come up against an item carried low twice or three times a cycle.
constexpr float StrideHold = 0.6f;
// Metres further out than it lay that the body must push an item in a frame to throw it out again: a thigh leaning on
// it as a walk sways it along does not.
constexpr float ThrownOutBy = 0.005f;
// Degrees a second that the hips may turn against the carry frame while the body strides on: a steady walk sways them
// by up to 240 a second, a crouched one by 75; the hips of a body flicked round swing round under its item at 300-550.
constexpr float StridingHipsTurn = 300.0f;
// Seconds after such a turn before the body's pushes count as strides again: its hips come to rest over a few more
// frames, still pushing the item out as they go.
constexpr float TurnSettles = 0.3f;
// Metres from its hold that an item pushed out by such a turn must have eased back to before the body's pushes count as
// strides again: about as far out as a crouched stride's thighs throw the spear. Counted as strides from further out,
// its thighs met the spear still lying 11 cm out after a flick, threw it out to 23-30 cm, beyond both arms' reach, and
// held it there through every stride after, its hands snapping back and forth 12 times a second.
constexpr float TurnPushEased = 0.05f;
constexpr int ThrustHalvings = 10;
// Per second, of an item brought within both hands' reach back to its hold.
constexpr float ReachEaseRate = 4.0f;
constexpr float NearerToLeave = 0.03f;  // Metres nearer the hold a place found afresh must lie to take over.
constexpr float SidewaysCost = 0.005f;  // Metres of the support hand's reach that a sideways push may cost.
// Metres further ahead of the chest than the nearest way out leaves it that a first clearance out to the side must
// leave a long gun at the hip: nearer than that, the nearest way stands.
constexpr float AsideAheadBy = 0.03f;
constexpr float WristClearDepth = 0.004f;
constexpr float WristShortest = 0.05f;
constexpr float WristExtra = 0.006f;
constexpr int WristTurns = 8;

SharedHeldPoints ItemPoints(Node& item) {
    return BodyProbe::PointsOf(&item, item.InstanceId());
}

// A rock's flank that the motor walks is ground underfoot, as the terrain is, and no wall to turn the item from: up the
// steepest rock a body walks, every ray ahead met the rock within the item's length, and a spear, a two-handed tool or
// a long gun turned away as from a wall, its wrist wrung and its hands snapping back and forth as the hits came and
// went.
bool UnderfootRock(const Shared::RayHit& hit) {
    const Shared::Solid& solid = *hit.Solid;
    if (!solid.Dome) return false;
    const float fromAxis = (Shared::PlanVec{hit.X, hit.Z} - solid.Near(hit.X, hit.Z)).Length();
    return solid.DomeSurface(fromAxis).Slope <= Shared::CollisionWorld::RockSteepSlope;
}

int SkipFor(const HoldSpec& spec) {
    return spec.Support ? BodyProbe::SkipBothArms : spec.LeftMain ? BodyProbe::SkipLeftArm : BodyProbe::SkipRightArm;
}

float ItemLength(HoldClass hold) {
    switch (hold) {
        case HoldClass::LongGun: return 1.05f;
        case HoldClass::Spear: return 1.5f;
        case HoldClass::Handgun:
        case HoldClass::TwoHandTool:
        case HoldClass::OneHand: return 0.75f;
        default: return 0.0f;
    }
}

}  // namespace

void AvatarHold::WallCheck(Solving& at) {
    _results.WallBlock = 0.0f;
    const HoldState& st = at.St;
    if (!WallAvoid || (!_world && CheckWall < 0.0f) || st.Action >= 0.5f || st.Stow >= 0.5f ||
        ItemLength(at.Class()) <= 0.0f) {
        ForgetTheWall();
        return;
    }
    const float length = ItemLength(at.Class()) * at.Scale();
    float low = 0.0f;
    float block = CheckWall;
    if (CheckWall < 0.0f) {
        float lowOfRays = 0.0f;
        const float ofRays = WallBlockOfRays(at, length, lowOfRays);
        const RecentWallBlock::Sample held = _recentBlock.Take({ofRays, lowOfRays}, at.St.Dt);
        block = held.Block;
        low = held.Low;
    }
    if (st.Dt > 0.0f) {
        _wall += (block - _wall) * Clamp01(1.0f - std::exp(-WallRate * st.Dt));
        const float lowTarget = block > 0.0f ? low / block : _wallLow;
        _wallLow += (lowTarget - _wallLow) * Clamp01(1.0f - std::exp(-WallLowRate * st.Dt));
    } else {
        _wall = block;
        _wallLow = block > 0.0f ? low / block : 0.0f;
    }
    if (_wall > 0.001f) WallPose(at);
    _results.WallBlock = _wall;
}

float AvatarHold::WallBlockOfRays(const Solving& at, float length, float& low) const {
    const float speed = at.St.Speed < 0.0f ? 0.0f : Min(at.St.Speed, MostLookSpeed);
    const float rayLength = length + LookAhead + LookAheadPerSpeed * speed;
    const Vector3 along = at.R * Vector3::Forward;
    const Vector3 flat = (at.B * Vector3::Forward).Flat().Normalized();
    const std::array<Vector3, 3> rays{along, flat, (along + flat).Normalized()};
    float block = 0.0f;
    low = 0.0f;
    bool flatHit = false;
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const bool levelRay = i == 1;
        if (!levelRay && rays[i].Y < SteepestRay) continue;
        const std::optional<Shared::RayHit> hit =
            _world->Raycast(ToVec3(at.M), ToVec3(rays[i]), rayLength, Shared::RayFilter::BlockersOnly);
        if (!hit || !hit->Solid || UnderfootRock(*hit)) continue;
        const float rayBlock = Clamp01((rayLength - hit->Distance) / (BlockDepth * length));
        block = Max(block, rayBlock);
        if (levelRay)
            flatHit = true;
        else if (hit->Y < at.M.Y - LowObstacle * at.Scale())
            low = Max(low, rayBlock);
    }
    if (flatHit) low = 0.0f;
    return block;
}

void AvatarHold::ForgetTheWall() {
    _wall = 0.0f;
    _recentBlock.Forget();
}

void AvatarHold::WallPose(Solving& at) const {
    const float s = at.Scale();
    const float side = at.Spec.LeftMain ? -1.0f : 1.0f;
    Quaternion rot;
    Vector3 point;
    if (at.Class() == HoldClass::Spear) {
        // Turned muzzle-down as a gun is, a spear would lie along the fist with its tip, and so the thumb, pointing
        // down and across the body: the forearm then rolls nearly half round, whichever way the hand turns about the
        // shaft and the elbow swings. Turned muzzle-up, as a gun is over a low obstacle, the forearm is spared, but the
        // shaft leans forward from the fist and its tip stands 30 cm into a wall walked into. It stands
        // upright at the main hand's side instead, whatever is in the way, the thumb up along it and the knuckles
        // facing half ahead, half out.
        rot = ItemRot(at.Spec, at.B * Vector3::Up, at.B * Vector3(side, 0.0f, 1.0f));
        point = at.MainShoulderAtStart() + at.B * (Vector3(0.05f * side, -0.28f, 0.16f) * s);
    } else if (at.Class() == HoldClass::TwoHandTool || at.Class() == HoldClass::OneHand) {
        rot = ItemRot(at.Spec, at.B * Vector3::Down, at.B * (at.Spec.LeftMain ? Vector3::Left : Vector3::Right));
        point = at.Main->Upper->Position() + at.B * (Vector3(0.06f * side, -0.5f, 0.0f) * s);
    } else {
        const Quaternion up =
            Quaternion::Slerp(at.B * Quaternion::Euler(70.0f, -55.0f, -10.0f),
                              at.B * Quaternion::Euler(84.0f, -75.0f, -10.0f), Clamp01((_wall - 0.6f) / 0.4f));
        rot = Quaternion::Slerp(up, at.B * Quaternion::Euler(-65.0f, -25.0f, 0.0f), _wallLow);
        point =
            at.ShR +
            Vector3::Lerp(at.B * Vector3(-0.06f, -0.2f, 0.04f), at.B * Vector3(-0.12f, -0.14f, 0.12f), _wallLow) * s;
    }
    const float e = Ease::InOutSine(_wall);
    at.R = Quaternion::Slerp(at.R, rot, e);
    at.P = Vector3::Lerp(at.P, point, e);
}

void AvatarHold::ShrugAndFollow(Solving& at) const {
    HandFrame& main = *(at.Main ? at.Main : _gear.RightHand.get());
    HandFrame& support = *(at.Support ? at.Support : _gear.LeftHand.get());
    if (!at.Held || at.St.Action >= 0.5f || at.Class() == HoldClass::Bow) {
        main.Shrug(std::nullopt, Flex);
        support.Shrug(std::nullopt, Flex);
        return;
    }
    const Vector3 mainBefore = main.Upper->Position();
    const Vector3 supportBefore = support.Upper->Position();
    main.Shrug(at.P + at.R * at.Spec.Grip, Flex);
    support.Shrug(at.TwoHanded() ? std::optional(at.P + at.R * at.Spec.SupportPoint) : std::nullopt, Flex);
    const Vector3 mainMoved = main.Upper->Position() - mainBefore;
    const Vector3 supportMoved = support.Upper->Position() - supportBefore;
    at.P += at.Class() == HoldClass::Handgun ? (mainMoved + supportMoved) * 0.5f : mainMoved;
}

void AvatarHold::BodyClearance(Solving& at) {
    if (!Body || (at.St.Action >= 0.5f && at.St.Stow <= 0.001f)) {
        _clearedOf = nullptr;
        return;
    }
    BodyProbe::Refresh(Body);
    // Put away, taken out or thrust, the item sweeps past the body along a path of its own: the last push says
    // nothing of where it goes next.
    const Vector3 holdAt = at.B.Inverse() * (at.P - at.M);
    const bool kept = _clearedOf.Get() == at.Holder && at.St.Dt > 0.0f && at.St.Dt < 0.5f && at.St.Stow <= 0.001f &&
                      Vector3::Distance(holdAt, _clearedFrom) <= KeptHoldMove;
    const Vector3 cleared = kept ? ClearFromLastPush(at) : ClearAfresh(at);
    _results.Pushed = Vector3::Distance(cleared, at.P);
    const float easedOut = kept ? EasedPush(at).Length() : 0.0f;
    // Cleared afresh, as after a turn that swings the hold round the body, there was no stride to keep it from; nor
    // was there where the body turned round under the item and pushed it out as it went, until it has come back near
    // its hold. A wall that turns the item away keeps it out against the body for as long as it stands there, so that
    // it never comes back near: walked along a wall, the spear that the hips had turned under as the body set off
    // was never again kept out through the strides, and eased back into the thighs' way at every step.
    const bool turning = kept && TurnsUnderTheItem(at);
    _turnedFor = turning ? 0.0f : Min(_turnedFor + at.St.Dt, TurnSettles);
    _outFromTurn = kept && !TurnedAwayByAWall() && (turning || (_outFromTurn && easedOut > TurnPushEased));
    const bool stride = kept && _turnedFor >= TurnSettles && !_outFromTurn;
    _outFor = !stride ? StrideHold : _results.Pushed > easedOut + ThrownOutBy ? 0.0f : _outFor + at.St.Dt;
    NoteTheTurn(at);
    _clearedBy = at.B.Inverse() * (cleared - at.P);
    _clearedFrom = holdAt;
    if (_bones.Root) _holdInRoot = _bones.Root->InverseTransformPoint(at.P);
    _clearedOf = at.Holder;
    _clearedAlong = kept;
    at.P = cleared;
}

// An item deep in the body has more than one way out, and the nearest can change sides from one frame to the next:
// cleared from the hold's own place each frame, the item would jump between them. It keeps instead the way of the last
// frame's push, easing back towards the hold's place: the clearance starts a margin nearer the hold than the eased
// place, so that where the body comes within that margin it pushes the item just back to it, with no jump. It pushes
// back out along that way while the body faces it: out along the deepest point's own normal, an item touching the
// body in two places, a shaft over a knee, would leave by the one contact and then by the other on alternate frames.
Vector3 AvatarHold::ClearFromLastPush(const Solving& at) const {
    const Vector3 eased = EasedPush(at);
    const float length = eased.Length();
    const Vector3 nearer = at.P + at.B * (length > ClearMargin ? eased * ((length - ClearMargin) / length) : Vector3());
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    const Vector3 cleared = length > ClearMargin ? BodyProbe::PushAlong(Body, nearer, at.R, points.get(), at.SkipPart(),
                                                                        at.B * eased, ClearMargin)
                                                 : Clear(at.Spec, *at.Holder, true, nearer, at.R, at.B, at.St.Aim);
    if (Vector3::DistanceSq(cleared, nearer) > 1e-12f) return NoFartherOutThanBefore(at, cleared);
    // The hold may have moved so that the body now lies the other way.
    return Clear(at.Spec, *at.Holder, true, at.P + at.B * eased, at.R, at.B, at.St.Aim);
}

// Eased back at once, an item that a walking body's thigh had pushed out sank back into the thigh's way before the next
// stride brought it up again, and was thrown out by centimetres in a frame at every step: the spear carried crouched
// aside went out by up to 2 cm a frame and back, and both hands with it, nine times a second; the pickaxe carried
// crouched aside and a little back, by 3-4 cm over one or two frames twice a stride. Carried, neither raised to thrust
// nor hung at the side by a wall, they stay out instead while the strides keep throwing them out, and ease back once a
// stride has passed without a throw. A long gun at the hip or a tool hung by a wall, kept out so, would keep the stock
// in the holding arm or wring the second forearm.
Vector3 AvatarHold::EasedPush(const Solving& at) const {
    if (_outFor < StrideHold && StaysOutThroughTheStrides(at)) return _clearedBy;
    return _clearedBy * std::exp(-ClearEaseRate * at.St.Dt);
}

bool AvatarHold::StaysOutThroughTheStrides(const Solving& at) const {
    if (at.Class() == HoldClass::TwoHandTool) return !HungAtTheSide(at);
    return at.Class() == HoldClass::Spear && at.St.Aim <= 0.5f;
}

// A body turning under its item, as when the view is flicked round and the hips follow a few frames behind the aim,
// pushes it out by centimetres at every frame of the turn, as a stride's thigh does once a step. Kept out so, the spear
// stayed 25 cm off its hold for most of a second after the turn, and both hands snapped back and forth while it did.
bool AvatarHold::TurnsUnderTheItem(const Solving& at) const {
    if (!_bones.Hips || at.St.Dt <= 0.0f) return false;
    const float hipsTurn = (_bones.Hips->Rotation() * _hipsWere.Inverse()).TwistAngle(Vector3::Up);
    const float carryTurn = (at.B * _carryWas.Inverse()).TwistAngle(Vector3::Up);
    return std::abs(DeltaAngle(carryTurn, hipsTurn)) > StridingHipsTurn * at.St.Dt;
}

void AvatarHold::NoteTheTurn(const Solving& at) {
    if (_bones.Hips) _hipsWere = _bones.Hips->Rotation();
    _carryWas = at.B;
}

// Where the body slants across the way out, the margin that the push keeps, measured along that way, comes out longer
// than the margin the easing took off: an item eased back until the body stopped it was pushed out beyond where it lay
// the frame before, eased in again over the next frames and pushed out once more, and the holding elbow swung by
// centimetres with every push. It stays instead where it lay the frame before, while that still lies out of the body.
// Resting so against a body crouched on the spot, a spear went in and out by 1.5 mm on alternate frames, and both hands
// with it, for as long as the body stayed there.
Vector3 AvatarHold::NoFartherOutThanBefore(const Solving& at, Vector3 cleared) const {
    const Vector3 before = at.P + at.B * _clearedBy;
    if (!(AimedLongGun(at) || HoldStandsStill(at)) || !_clearedAlong ||
        Vector3::Dot(cleared - before, at.B * _clearedBy) <= 0.0f)
        return cleared;
    return InTheBody(at, before, at.R) <= 0.0f ? before : cleared;
}

// Metres the item must move to leave the body, 0 where no point of it lies inside.
float AvatarHold::InTheBody(const Solving& at, Vector3 p, Quaternion r) const {
    if (!Body) return 0.0f;
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    return Vector3::Distance(BodyProbe::PushOut(Body, p, r, points.get(), at.SkipPart(), 0.0f), p);
}

Vector3 AvatarHold::Clear(const HoldSpec& spec, Node& item, bool sideways, Vector3 p, Quaternion r, Quaternion frame,
                          float aim) const {
    if (aim > 0.5f && spec.Class == HoldClass::LongGun && sideways) {
        if (const std::optional<Vector3> aside = ClearAside(spec, item, p, r, frame * Vector3::Right)) return *aside;
    }
    return BodyProbe::PushOut(Body, p, r, ItemPoints(item).get(), SkipFor(spec), ClearMargin);
}

// Pushed out along `way` while the body faces it, unless that costs the support hand more than a little reach.
std::optional<Vector3> AvatarHold::ClearAside(const HoldSpec& spec, Node& item, Vector3 p, Quaternion r,
                                              Vector3 way) const {
    const Vector3 aside = BodyProbe::PushAlong(Body, p, r, ItemPoints(item).get(), SkipFor(spec), way, ClearMargin);
    const float over = SupportOver(spec, aside, r);
    if (over <= 0.0f || over <= SupportOver(spec, p, r) + SidewaysCost) return aside;
    return std::nullopt;
}

// With no last push to keep, as when the item is first held or its hold has jumped. A long gun at the hip, looking down
// and aside, can lie deep in the belly and thighs, where the nearest way out may take it back towards the chest and the
// holding arm must follow it into the trunk: shown so, the crossbow's lay 15 mm inside. Out past the holding hand's
// hip, the way that a hold brought there from a level look still leaves by, is taken instead wherever it leaves the
// item well ahead of where the nearest way would.
Vector3 AvatarHold::ClearAfresh(const Solving& at) const {
    const Vector3 nearest = Clear(at.Spec, *at.Holder, true, at.P, at.R, at.B, at.St.Aim);
    if (at.Class() != HoldClass::LongGun || at.St.Aim > 0.5f || !_bones.Root) return nearest;
    const Vector3 outward = _bones.Root->Rotation() * (at.Spec.LeftMain ? Vector3::Left : Vector3::Right);
    const std::optional<Vector3> aside = ClearAside(at.Spec, *at.Holder, at.P, at.R, outward);
    return aside && Vector3::Dot(*aside - nearest, at.C) > AsideAheadBy ? *aside : nearest;
}

// Aimed, a long gun is held still against the shoulder, and places kept from the frame before keep it still; other
// items sway with the body as it walks, and a place kept for them would lag the body and then snap back.
bool AvatarHold::AimedLongGun(const Solving& at) {
    return at.Class() == HoldClass::LongGun && at.St.Aim > 0.5f;
}

// A two-handed tool that a wall turns away hangs at the side against the thigh, which swings into it at every stride,
// and the item has a way round the thigh in front and one behind. Found afresh, the nearer of the two changed from one
// frame to the next: walked along a wall ahead, the pickaxe went round in front of the thigh on one frame and behind
// it on the next, and both hands leapt 16-20 cm and back, 12 times a second.
bool AvatarHold::HungAtTheSide(const Solving& at) const {
    return at.Class() == HoldClass::TwoHandTool && TurnedAwayByAWall();
}

bool AvatarHold::TurnedAwayByAWall() const {
    return _results.WallBlock > 0.001f;
}

bool AvatarHold::KeepsItsReach(const Solving& at) const {
    return AimedLongGun(at) || HungAtTheSide(at);
}

// Against a body that moves under it, as it walks or turns, an item kept where it lay would stay there while the body
// came on and then be thrown clear; one resting against a body that stands still stays as still.
bool AvatarHold::HoldStandsStill(const Solving& at) const {
    return _bones.Root &&
           Vector3::Distance(_bones.Root->InverseTransformPoint(at.P), _holdInRoot) <= StillHoldSpeed * at.St.Dt;
}

void AvatarHold::ReachPasses(Solving& at) {
    const bool thrust = at.Thrusts && at.ThrustDir.LengthSq() >= 1e-10f && _results.WallBlock < 0.01f;
    float thrustReach = 0.0f;
    if (thrust) {
        // Only the thrust comes off: the shoulders' follow and the clearance since then stay with the spear.
        thrustReach = at.ThrustOut;
        at.P -= at.ThrustDir * thrustReach;
    }
    // Through a reload or a rack too the gun stays within the support hand's reach: that hand works the magazine, the
    // action or the cover on the gun itself, and comes back to the fore-end between, so a gun carried beyond its reach
    // would leave it grasping at the air.
    const bool slideSupport = at.TwoHanded() && at.Class() != HoldClass::Bow && at.St.Stow < 0.05f &&
                              !(at.Class() == HoldClass::Spear && at.St.Aim > 0.5f);
    const Vector3 from = at.P;
    const Quaternion unturned = at.R;
    for (int pass = 0; pass < ReachPassCount; ++pass) {
        if (slideSupport) SupportReachRoundTheBody(at);
        at.P = WithinReach(at.Spec, at.P, at.R);
        if (pass < 2 && Body) at.P = Clear(at.Spec, *at.Holder, false, at.P, at.R, at.B, at.St.Aim);
    }
    if (slideSupport && !thrust && KeepsItsReach(at)) {
        KeepLastFrameReach(at, from, unturned);
        _reachedAt = at.B.Inverse() * (at.P - at.M);
    } else {
        _reachedOf = nullptr;
    }
    if (!thrust) return;

    // The thrust goes only as far as the main arm reaches.
    const auto reaches = [&](float along) {
        const Vector3 point = at.P + at.ThrustDir * along;
        return Vector3::DistanceSq(WithinReach(at.Spec, point, at.R), point) <= 1e-6f;
    };
    if (reaches(thrustReach)) {
        at.P += at.ThrustDir * thrustReach;
        return;
    }
    float lowest = 0.0f;
    float highest = thrustReach;
    for (int i = 0; i < ThrustHalvings; ++i) {
        const float middle = (lowest + highest) * 0.5f;
        (reaches(middle) ? lowest : highest) = middle;
    }
    at.P += at.ThrustDir * lowest;
}

Vector3 AvatarHold::WithinReach(const HoldSpec& spec, Vector3 p, Quaternion r) const {
    const HandFrame* main = spec.LeftMain ? _gear.LeftHand.get() : _gear.RightHand.get();
    if (!main) return p;
    const Vector3 hand = (r * HandFrame::Basis(spec.Axis, spec.Knuckle) * main->Rot.Inverse()) * main->Offset;
    const Vector3 along = r * Vector3::Forward;
    const Vector3 shoulder = main->Upper->Position();
    const float reach = (main->L1 + main->L2) * MainReachShare;
    for (int i = 0; i < MainReachSteps; ++i) {
        const Vector3 toShoulder = shoulder - (p + r * spec.Grip - hand);
        const float distance = toShoulder.Length();
        const float over = distance - reach;
        if (over <= 0.0f) break;
        const Vector3 dir = distance <= 1e-5f ? Vector3::Zero : toShoulder / distance;
        // With the shoulder behind, the item comes straight back along itself.
        const Vector3 move = Vector3::Dot(dir, -along) > BehindTheItem ? -along : dir;
        p += move * Min(over / Max(Vector3::Dot(dir, move), BehindTheItem) + ReachOvershoot, ReachStep);
    }
    return p;
}

namespace {

// The support hand's wrist for the item at (p, r), slid along the item towards the shoulder as far as it may go.
Vector3 SupportWrist(const HoldSpec& spec, const HandFrame& support, Vector3 p, Quaternion r) {
    const Vector3 hand =
        (r * HandFrame::Basis(spec.SupportAxis, spec.SupportKnuckle) * support.Rot.Inverse()) * support.Offset;
    const Vector3 held = spec.SupportPoint;
    const float span = Vector3::Distance(spec.Grip, held);
    const Vector3 towardsGrip = span <= 1e-4f ? Vector3::Zero : (spec.Grip - held) / span;
    const Vector3 start = p + r * held - hand;
    const Vector3 dir = r * towardsGrip;
    const float slide = Vector3::Dot(dir, support.Upper->Position() - start);
    return start + dir * Clamp(slide, 0.0f, AvatarHold::MaxSlide(spec, span));
}

// The turn about the grip that brings the wrist `closer` metres nearer the shoulder, for small turns; none where the
// wrist lies too near the grip to be swung or in line with it and the shoulder.
Quaternion TurnTowards(Vector3 grip, Vector3 wrist, Vector3 shoulder, float closer) {
    const Vector3 lever = wrist - grip;
    const Vector3 axis = Vector3::Cross(lever, shoulder - grip);
    if (axis.LengthSq() < 1e-10f || lever.Length() < ShortestLever) return Quaternion::Identity;
    return Quaternion::AngleAxis(closer / lever.Length() * RadToDeg, axis.Normalized());
}

}  // namespace

Vector3 AvatarHold::SupportWithinReach(const HoldSpec& spec, Vector3 p, Quaternion r) const {
    const HandFrame* support = spec.LeftMain ? _gear.RightHand.get() : _gear.LeftHand.get();
    if (!support) return p;
    const Vector3 shoulder = support->Upper->Position();
    const float reach = (support->L1 + support->L2) * SupportReachShare;
    for (int i = 0; i < SupportReachSteps; ++i) {
        const Vector3 toShoulder = shoulder - SupportWrist(spec, *support, p, r);
        const float distance = toShoulder.Length();
        const float over = distance - reach;
        if (over <= 0.0f) break;
        const Vector3 way = distance <= 1e-5f ? Vector3::Zero : toShoulder / distance;
        p += way * Min(over + ReachOvershoot, ReachStep);
    }
    return p;
}

// Brought within both hands' reach and out of the body, an item may rest at any of many places and turns along the
// body that all serve, and the passes find one afresh from the hold each frame: from holds a millimetre apart, or a
// body a little differently posed, they ended up centimetres apart, as an item deep in the body has more than one way
// out, and an aimed gun held still shook its holding elbow by up to 6 cm a frame. While the place and the turn of the
// frame before still serve, the item keeps them, easing back towards the hold as far as the body and the reach let it.
void AvatarHold::KeepLastFrameReach(Solving& at, Vector3 from, Quaternion unturned) {
    const Vector3 found = at.B.Inverse() * (at.P - from);
    const float kept = std::exp(-ReachEaseRate * at.St.Dt);
    const Vector3 eased = _reachedBy * kept;
    // Where the place found afresh lies much nearer the hold, the one kept had been left behind. Not so with a tool
    // hung at the side, whose hold a striding leg throws out with it: the place found afresh from there may lie round
    // the other side of the leg.
    const bool leftBehind = !HungAtTheSide(at) && found.Length() + NearerToLeave < eased.Length();
    if (_reachedOf.Get() == at.Holder && at.St.Dt > 0.0f && at.St.Dt < 0.5f && !leftBehind) {
        const Quaternion easedTurn = Quaternion::Slerp(Quaternion::Identity, _reachedTurn, kept);
        // The last pass brings the item within reach with no push out of the body after it, so the place found afresh
        // may lie a little in the body; one kept may lie as deep.
        const float deepest = InTheBody(at, at.P, at.R) + TouchMargin;
        for (const auto& [by, turn] : {std::pair{eased, easedTurn}, std::pair{_reachedBy, _reachedTurn}}) {
            const Vector3 p = from + at.B * by;
            const Quaternion r = at.B * turn * at.B.Inverse() * unturned;
            if (!ReachServes(at, p, r, deepest)) continue;
            at.P = p;
            at.R = r;
            _reachedBy = by;
            _reachedTurn = turn;
            return;
        }
        if (KeepPushedOut(at, {from, unturned, eased, easedTurn}, deepest)) return;
        if (HungAtTheSide(at) && KeepWhereItLay(at, {from, unturned, eased, _reachedTurn}, deepest)) return;
    }
    _reachedBy = found;
    _reachedTurn = at.B.Inverse() * at.R * unturned.Inverse() * at.B;
    const bool moved = Vector3::DistanceSq(at.P, from) > 1e-12f || Quaternion::Angle(at.R, unturned) > 1e-3f;
    _reachedOf = moved ? at.Holder : nullptr;
}

// The body may come into the place kept, as a striding thigh comes into a tool hung at its side. Pushed back out of the
// body there, the item stays on the side of it where it lay, while the place found afresh may lie on the other; it is
// kept so where it still serves and lies not much farther from the hold than the place found afresh.
bool AvatarHold::KeepPushedOut(Solving& at, const KeptReach& kept, float deepest) {
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    const Quaternion turned = at.B * kept.Turn * at.B.Inverse() * kept.Unturned;
    const Vector3 out =
        BodyProbe::PushOut(Body, kept.From + at.B * kept.By, turned, points.get(), at.SkipPart(), TouchMargin);
    if (Vector3::Distance(out, kept.From) > Vector3::Distance(at.P, kept.From) + NearerToLeave) return false;
    if (!ReachServes(at, out, turned, deepest)) return false;
    at.P = out;
    at.R = turned;
    _reachedBy = at.B.Inverse() * (out - kept.From);
    _reachedTurn = kept.Turn;
    return true;
}

// A leg striding out into a tool hung at its side throws the hold's own place far out with it, beyond the second
// hand's reach, and brought back within reach from there the tool goes round the leg in front on some frames and behind
// it on others. Where it lay the frame before, against the shoulders, it lies only as deep in the leg as the leg moved
// since: pushed out from there, it slides along the leg.
bool AvatarHold::KeepWhereItLay(Solving& at, const KeptReach& kept, float deepest) {
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    const Vector3 foundAt = at.P;
    const Quaternion foundTurn = at.R;
    at.R = at.B * kept.Turn * at.B.Inverse() * kept.Unturned;
    at.P = BodyProbe::PushOut(Body, at.M + at.B * _reachedAt, at.R, points.get(), at.SkipPart(), TouchMargin);
    SupportReachRoundTheBody(at);
    at.P = WithinReach(at.Spec, at.P, at.R);
    if (!ReachServes(at, at.P, at.R, deepest)) {
        at.P = foundAt;
        at.R = foundTurn;
        return false;
    }
    _reachedBy = at.B.Inverse() * (at.P - kept.From);
    _reachedTurn = at.B.Inverse() * at.R * kept.Unturned.Inverse() * at.B;
    return true;
}

// Within both hands' reach, and no deeper in the body than `deepest`.
bool AvatarHold::ReachServes(const Solving& at, Vector3 p, Quaternion r, float deepest) const {
    if (SupportOver(at.Spec, p, r) > 0.0f) return false;
    if (Vector3::DistanceSq(WithinReach(at.Spec, p, r), p) > 1e-12f) return false;
    return InTheBody(at, p, r) <= deepest;
}

// The support hand's hold brought within its arm's reach round the body rather than through it: each round pulls the
// item within reach and pushes it back out of the body, so that it slides along the body; where the body takes back
// most of a round's way, the item turns towards the support shoulder by what is left. A long gun carried far beyond
// that reach, as through its rack, would otherwise be pulled straight into the chest.
void AvatarHold::SupportReachRoundTheBody(Solving& at) const {
    const HoldSpec& spec = at.Spec;
    const HandFrame* support = spec.LeftMain ? _gear.RightHand.get() : _gear.LeftHand.get();
    if (!support) return;
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    const auto outside = [&](Vector3 p) {
        return BodyProbe::PushOut(Body, p, at.R, points.get(), at.SkipPart(), TouchMargin);
    };
    for (int round = 0; round < SupportRounds; ++round) {
        const float over = SupportOver(spec, at.P, at.R);
        if (over <= 0.0f) return;
        at.P = outside(SupportWithinReach(spec, at.P, at.R));
        const float left = SupportOver(spec, at.P, at.R);
        if (left <= 0.0f) return;
        const float turned = RoundTurnShare(at, left / over);
        if (turned <= 0.0f) continue;
        const Vector3 pivotLocal = TurnsAbout(at);
        const Vector3 pivot = at.P + at.R * pivotLocal;
        const Vector3 wrist = SupportWrist(spec, *support, at.P, at.R);
        at.R = TurnTowards(pivot, wrist, support->Upper->Position(), (left + ReachOvershoot) * turned) * at.R;
        at.P = outside(pivot - at.R * pivotLocal);
    }
}

// Of what is left of a round's way, the share that the item turns, by the share of the round's way that the body took
// back: all of it where the body stalled the round, none where it did not. A tool hung at the side turns in by a part
// growing with that share instead: against the striding thigh, the share ran either side of the stall from one frame to
// the next, and the whole turn on some frames and none on others swung the tool, and both hands, to and fro.
float AvatarHold::RoundTurnShare(const Solving& at, float takenBack) const {
    const float stalled = 1.0f - StalledShare;
    if (!HungAtTheSide(at)) return takenBack > stalled ? 1.0f : 0.0f;
    return Clamp01((takenBack - stalled) / StallRamp + 0.5f);
}

// An aimed long gun turns about its butt, which stays in the shoulder: turned about the grip, the butt would swing out
// past the arm that holds it. Carried, it turns about the grip; between the two, about a point between them.
Vector3 AvatarHold::TurnsAbout(const Solving& at) {
    if (at.Class() != HoldClass::LongGun) return at.Spec.Grip;
    return Vector3::Lerp(at.Spec.Grip, at.Spec.Butt, at.St.Aim);
}

float AvatarHold::SupportOver(const HoldSpec& spec, Vector3 p, Quaternion r) const {
    const HandFrame* support = spec.LeftMain ? _gear.RightHand.get() : _gear.LeftHand.get();
    if (!spec.Support || !support) return 0.0f;
    return Vector3::Distance(support->Upper->Position(), SupportWrist(spec, *support, p, r)) -
           (support->L1 + support->L2) * SupportReachShare;
}

void AvatarHold::FrontGuardStep(Solving& at) {
    if (!FrontGuard || at.St.Stow >= 0.001f) return;
    const bool gun = IsGun(at.Class());
    const float minimum = (gun ? MinFrontOfChest : MinFrontOfChestOther) * at.Scale();
    float front = Vector3::Dot(at.C, at.P + at.R * at.Spec.Grip - at.MainShoulderAtStart());
    if (at.TwoHanded() && at.Class() != HoldClass::Bow)
        front = Min(front, Vector3::Dot(at.C, at.P + at.R * at.Spec.SupportPoint - at.SupportShoulderAtStart()));
    if (front >= minimum) return;
    at.P += at.C * (minimum - front);
    _results.LastFrontFix = minimum - front;
}

void AvatarHold::WristClear(HandFrame& main, Node& item, int skip, float mostTurn) const {
    const SharedHeldPoints points = BodyProbe::PointsOf(&item, item.InstanceId());
    if (!points) return;
    BodyProbe::Refresh(Body);
    float total = 0.0f;
    for (int turn = 0; turn < WristTurns && total < mostTurn; ++turn) {
        Vector3 deepestPoint;
        Vector3 normal;
        const float deepest = BodyProbe::DeepestOf(Body, item, points.get(), skip, deepestPoint, normal);
        if (deepest < WristClearDepth) return;
        const Vector3 arm = deepestPoint - main.Hand->Position();
        if (arm.Length() < WristShortest) return;
        const Vector3 axis = Vector3::Cross(arm, normal);
        if (axis.LengthSq() < 1e-8f) return;
        const float angle = Min(mostTurn - total, (deepest + WristExtra) / arm.Length() * RadToDeg);
        main.Hand->Rotate(Quaternion::AngleAxis(angle, axis.Normalized()));
        total += angle;
    }
}

}  // namespace OstrelKethra::Client
