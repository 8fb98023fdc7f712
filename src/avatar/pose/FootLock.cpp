#include "avatar/pose/FootLock.h"

#include <cmath>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/Limb.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float KneeSide = 0.04f;  // Metres off the leg's line from which a knee's side is its own, not the forward's.
constexpr int HeelLiftSteps = 10;  // Halvings of the heel's lift: within a twentieth of a degree.
// Metres of a heel's line from the toe, as the foot turns or tips about the toe, too short to point anywhere.
constexpr float ShortestHeel = 0.0005f;
// Metres, for a 1.8 m body, that a held foot's ankle may stand further from the hip than its clip's ankle does and
// still be reached as the clip reaches it.
constexpr float ClipReachSlack = 0.0005f;

// A point on the ground: its x and z, and the ground's height there.
Vector3 OnGround(Vector3 point, float ground) {
    return {point.X, ground, point.Z};
}

// A foot that the leg cannot keep on its spot even on tiptoe leaves it as a foot does at the end of a stride: straight
// up off the spot, as far as the leg must lift it to reach, rather than dragged along the ground after the hip. Where
// the hip is too far over for any height to serve, the ankle stays where it would stand.
Vector3 RaisedToReach(Vector3 ankle, Vector3 hip, float reach) {
    // A lift t brings the ankle within reach where |fromHip + t up| = reach, that is t² + 2 t y + |fromHip|² − reach²
    // = 0 with y the ankle's height over the hip; the smaller root, −y − √(y² − (|fromHip|² − reach²)), is the least
    // lift, and without a root (`room` below 0) no lift serves.
    const Vector3 fromHip = ankle - hip;
    const float room = fromHip.Y * fromHip.Y - (fromHip.LengthSq() - reach * reach);
    if (room < 0.0f) return ankle;
    return ankle + Vector3::Up * (-fromHip.Y - std::sqrt(room));
}

}  // namespace

void FootLock::Hold(float dt, bool setDown, bool keepSides) {
    const AvatarRig& rig = _avatar.Rig();
    if (!Lock || dt <= 0.0f || !_avatar.World() || !rig.HasLegs() || !rig.ToeL || !rig.ToeR) {
        Reset();
        return;
    }
    const Node& root = *_avatar.Model();
    _turn = Quaternion::Identity;
    if (Placed(root, dt)) {
        Reset();
    } else if (_root.Seen) {
        // Just after a flick the hips swing round over the feet: a foot still rising over its spot goes with them, as
        // one its clip has lifted clear does. Left there, it stood while the body swung on, and the knee leapt 23 cm
        // round the leg in a frame as the foot then left.
        if (_avatar.Facing().Flicking()) {
            for (Foot& foot : _feet) StopRising(foot);
        }
        const bool atOnce = TurnedAtOnce(root);
        _turn = TurnSinceLastPass(root);
        for (Foot& foot : _feet) {
            if (atOnce || TurnsWithBody(foot)) TurnRound(foot, _turn);
        }
        if (atOnce) {
            StepOff(_feet[0], *rig.ToeL);
            StepOff(_feet[1], *rig.ToeR);
        }
    }
    _root = {root.Position(), root.Forward().Flat(), true};
    const FeetOnGround& feet = _avatar.Feet();
    const AvatarEquipment* gear = _avatar.Gear();
    const float sole = gear ? gear->SoleLift : 0.0f;
    const Vector3 side = Vector3::Cross(Vector3::Up, _avatar.Model()->Forward().Flat().Normalized());
    const Vector3 right = keepSides ? side : Vector3{};
    _feet[0].OnItsGround = Standing() && feet.OnItsGround(true, rig.ToeL->Position(), LiftRise);
    _feet[1].OnItsGround = Standing() && feet.OnItsGround(false, rig.ToeR->Position(), LiftRise);
    HoldFoot(_feet[0], {rig.ThighL, rig.ShinL, rig.FootL, rig.ToeL, -side}, feet.ToeHeightL + sole, dt, setDown,
             -right);
    HoldFoot(_feet[1], {rig.ThighR, rig.ShinR, rig.FootR, rig.ToeR, side}, feet.ToeHeightR + sole, dt, setDown, right);
}

void FootLock::HoldFoot(Foot& state, const LegBones& leg, float standingToe, float dt, bool setDown, Vector3 outward) {
    SetOutOfFold(leg, state.SetOut, dt, setDown && SetsOut(outward));
    const Vector3 toe = leg.Toe->Position();
    const float speed = state.HasLast ? (toe - state.LastToe).Flat().Length() / dt : 0.0f;
    // m/s over the ground from where the toe was shown on the last pass to its clip's toe now: how fast a foot easing
    // back onto its clip's path comes onto it.
    const float joining = state.HasLast ? (toe - state.LastShown).Flat().Length() / dt : 0.0f;
    state.LastToe = toe;
    state.ToeSpeed = speed;
    state.HasLast = true;
    if (!setDown && state.Weight <= 0.0f) {
        state.Held = false;
        state.LastShown = toe;
        return;
    }

    const float ground = FeetOnGround::SupportUnder(*_avatar.World(), toe);
    const float height = toe.Y - ground;
    const Vector3 under = OnGround(toe, ground);
    if (state.Rising) RiseOffSpot(state, under, height, setDown);
    if (TrailsClip(state)) state.Spot = Grounded(under + state.Behind);
    const float drift = (state.Spot - under).Flat().Length();
    if (state.Weight > 0.0f && drift > Lost * _avatar.Scale()) {
        state.Held = false;
        state.Weight = 0.0f;
    }
    // Where the shown toe stands over the ground now: on its spot, or on its way back to the clip's path.
    const Vector3 shown = Vector3::Lerp(under, state.Spot, state.Share());

    const bool low = height <= standingToe + SetDownBand;
    if (!state.Held) state.Highest = Max(state.Highest, height);
    if (!low || speed > SetDownSpeed) state.Lifted = true;
    if (state.Held) {
        state.Lowest = Min(state.Lowest, height);
        const bool lifted = height > state.Lowest + LiftRise && !Settling(state, height, standingToe);
        const bool turned = Vector3::Angle(state.Facing, _root.Forward) > MaxToeTurn;
        if (!setDown || lifted || turned || drift > Drift * _avatar.Scale()) {
            state.Held = false;
            LeaveSpot(state);
            state.Rising = lifted && setDown && RisesOffSpot() && height <= state.Lowest + ClearOfSpot;
            if (lifted && !state.Rising) LiftOff(state, under);
            // While the keys turn the body another way, the clips' blend still walks the old one: a toe that it lifts
            // off its spot may swing on only just over the ground, and one that it leaves there may lie in it as the
            // clip's foot slides on under the body. The foot steps clear of the ground, up from where it stood.
            // Walking aside and then diagonally back, a foot followed its clip's toe 2-3 cm over the ground and slid
            // 46 cm; walking aside and then straight ahead, one let go over a toe 2.5 cm down stepped along just over
            // the ground and slid 2.1 cm there.
            const bool keysTurning = _avatar.Facing().KeysTurning();
            state.Step = setDown && (!lifted || keysTurning) ? StepHeight(WayToClip(state, under)) : 0.0f;
            state.FromStanding = keysTurning;
            state.Raise = 0.0f;
            state.TurnedFrom = turned;
            state.SteppedAway = setDown && !lifted && !turned;
            state.Rose = lifted;
            // A foot that steps on with the body, lifted by its clip or let go on the ground, does so from the turn it
            // stood with as the body stood on the last pass, not as the world has it: the body has turned on from
            // there since.
            if (TurnsWithBody(state)) state.HeldRotation = _turn * state.HeldRotation;
        }
        state.Rose = lifted;
    } else if (setDown && !Stepping(state) &&
               (state.Lifted || BackDown(state, height, standingToe) || BackOnClip(state)) && low &&
               speed <= SetDownSpeed && (shown - under).Flat().Length() <= Drift * _avatar.Scale()) {
        SetDown(state, shown, height);
    }
    if (!state.Held && !state.Rising) {
        const bool stepping = Stepping(state);
        state.Weight = MoveTowards(state.Weight, 0.0f, dt / ReleaseSeconds);
        // A foot that stepped off its spot through the air has come down on the clip's path, though the clip's toe
        // never rose: it may be set down there, and low and slow enough it is, on the frame it lands. Left free, it
        // followed a clip sliding its toe over the ground; left free for that one frame, it was set down where the
        // clip had carried it on by then, a centimetre along. Slow enough by how fast it comes down there, not by the
        // clip's toe, which may still slide on over the ground under a body that the keys take another way: crouched
        // straight ahead and then back, a foot came down at 1.1 m/s on a clip's toe sliding at 3.3, followed it and
        // slid 4.8 cm. Only while the body moves: a standing body's clip steps its feet from one stance to another,
        // and bodies switching what they hold, their feet set down so at ten frames a second, had a bow 2.3-3.3 cm
        // into them.
        const bool moving = !Standing();
        if (stepping && state.Weight <= 0.0f) {
            state.Lifted = true;
            if (setDown && low && (moving ? joining : speed) <= SetDownSpeed) SetDown(state, under, height);
        }
    }
    if (state.Weight > 0.0f) PlaceFoot(state, leg, toe, under, outward, standingToe);
    state.LastShown = leg.Toe->Position();
    if (state.Held) state.Stood = height;
}

void FootLock::PlaceFoot(Foot& state, const LegBones& leg, Vector3 toe, Vector3 under, Vector3 outward,
                         float standingToe) const {
    // A foot let go turns back to the clip's turn as it goes back to its path, from the turn it last stood with. One
    // still rising over its spot takes its clip's turn, as a held one does.
    const Quaternion clip = leg.Foot->Rotation();
    const bool onSpot = state.Held || state.Rising;
    const Quaternion turn = onSpot ? clip : Quaternion::Slerp(clip, state.HeldRotation, state.Share());
    // On its way between its spot and the clip's toe, the foot keeps the clip's height over the ground where it is
    // shown: over a rock's rounded flank the line between the two grounds lies below the rock.
    const Vector3 shownUnder = state.Held ? state.Spot : Grounded(Vector3::Lerp(under, state.Spot, state.Share()));
    Vector3 toeAt = toe + shownUnder - under;
    const float ground = shownUnder.Y;
    // Stepping off its spot, a foot let go while the keys turned rises from its standing height over the ground, and
    // one of a body standing on the spot from the height that it stood at: the clip's toe that a held foot keeps the
    // height of may sink on into the ground as the body turns over it. On the rock, a foot whose clip's toe had sunk
    // 10.8 cm under its standing height stepped off only 2 cm higher and 1.4 cm along in its first frame.
    if (Stepping(state) && (state.FromStanding || state.OnItsGround)) {
        const float from = state.FromStanding ? standingToe : state.Stood;
        toeAt.Y += Max(ground + from - toeAt.Y, 0.0f) * state.Share();
    }
    if (!state.Held) toeAt.Y += state.Step * std::sin(Pi * (1.0f - state.Weight)) + state.Raise * state.Share();
    if (!state.Held && state.Clears) toeAt.Y += Clearing(state, toeAt, ground, standingToe) * state.Share();
    Placement placed = Place(leg, toeAt, turn, state.Held);
    KeepOnItsSide(placed, leg, outward, state.Held);
    if (state.Held && SetsOut(outward)) LetGoFolded(placed, leg);
    // Kept also on the frame that a foot lets go because its leg cannot reach the spot, since it is shown so on that
    // frame: a foot let go on the frame it was set down eased instead from the turn it had stood with a step or more
    // before, 160 degrees off on the steepest slope, and spun round on its way back to the clip. Not the turn about the
    // toe that a flick asks of it, a change of the way of travel while the hips swing round to it or a turn in place,
    // which it lets go rather than take: walking ahead and then diagonally ahead, the body passed over its planted foot
    // and carried it 11.4 cm aside.
    const FeetYaw& facing = _avatar.Facing();
    const bool turnedRound =
        placed.ToeTurn > FlickedToeTurn && (facing.ViewLeadsTravel() || facing.HipsComingRound() || facing.Turning());
    const bool passedOver = !turnedRound && placed.Carried > MostCarried * _avatar.Scale();
    const bool liftedAside = turnedRound || passedOver;
    if (onSpot && !turnedRound) state.HeldRotation = placed.Rotation;
    if (state.Held && (liftedAside || !placed.Reached)) {
        state.Held = state.Rose = false;
        LeaveSpot(state);
        if (liftedAside) {
            state.TurnedFrom = true;
            // Carried aside on the frame it lets go, the foot is lifted clear as it goes, not dragged over the ground:
            // a sprinter's planted foot slid 11 cm so. It is still shown turned about its toe on that frame, which
            // leaves only what the turn cannot give to carry: placed afresh from the turn it last stood with, a foot
            // was carried the whole way to its side at once, and the own body crouched diagonally ahead and flicked
            // 90 degrees slid a planted foot 1.3 cm. Sprinting ahead and flicked 135 degrees, what is left is 1 cm,
            // lifted 1 cm.
            state.Raise = StepHeight(placed.Carried);
            // One carried further than a body passing over it may carry it, by that body or by a flick, rises clear
            // of the ground whatever it was carried by: lifted by only the 1.5-2.6 cm that a sprint carried it, its toe
            // stayed within 2 cm of the ground and slid those centimetres; lifted by the 1.3 cm that a flick of 135
            // degrees carried a sprinter's foot diagonally ahead, it stood 2 cm over the lowest its toe came and slid
            // 1.3 cm.
            if (placed.Carried > MostCarried * _avatar.Scale())
                state.Raise = Max(state.Raise, under.Y + standingToe + LiftRise - toeAt.Y);
            placed.Ankle.Y += state.Raise;
            state.FromStanding = facing.KeysTurning();
            // Let go rather than turn about its toe as the hips swing round, it steps on from the turn it stood with
            // as the body stood on the last pass, as any foot that steps with the body does. Left as the world had it
            // then, it lagged the hips by all they swung on this pass: the own crouched body walked diagonally back
            // and changed to straight ahead swung them 30 degrees in a frame, and the foot it let go pointed 12-25
            // degrees off the body's forward for the three frames it took to ease back to its clip's turn.
            if (turnedRound) state.HeldRotation = _turn * state.HeldRotation;
        } else {
            // Raised on tiptoe to reach, it leaves from that height: dropped back to its clip's toe, it sank onto the
            // ground again and slid 2.4 cm there on its first frame away.
            state.Raise = Max(placed.Toe.Y - toeAt.Y, 0.0f);
            if (!_avatar.Facing().Flicking() && !placed.Folded) {
                state.Outreached = true;
                LiftOff(state, under);
            }
        }
        // A foot that lets go rather than fold its leg flat steps clear of the ground, though its clip's toe may lie
        // near its spot: stepping only as high as its way is long, it slid along the hillside within a centimetre or
        // two of it.
        state.Step = placed.Folded ? StepLift * _avatar.Scale() : StepHeight(WayToClip(state, under));
    }
    MoveFoot(leg, placed);
}

bool FootLock::Settling(const Foot& state, float height, float standingToe) const {
    return state.OnItsGround && height <= standingToe + LiftRise;
}

bool FootLock::BackOnClip(const Foot& state) const {
    return state.OnItsGround && state.Weight <= 0.0f;
}

bool FootLock::BackDown(const Foot& state, float height, float standingToe) const {
    if (!state.Rose || state.Lifted) return false;
    if (height <= state.Lowest + LiftRise) return true;
    return Standing() && height <= standingToe + LiftRise && height <= state.Highest - LiftRise;
}

void FootLock::RiseOffSpot(Foot& state, Vector3 under, float height, bool setDown) const {
    const bool carriedOff = (state.Spot - under).Flat().Length() > Drift * _avatar.Scale();
    if (setDown && !carriedOff && height <= state.Lowest + ClearOfSpot) return;
    state.Rising = false;
    LiftOff(state, under);
    // It steps on with the body from the turn it stood with as the body stood on the last pass.
    state.HeldRotation = _turn * state.HeldRotation;
    // Its clip carried its toe away along the ground: it steps after it through the air.
    if (carriedOff && setDown) state.Step = StepHeight(WayToClip(state, under));
}

bool FootLock::Standing() const {
    return _avatar.Motion().StillTime > 0.0f;
}

bool FootLock::RisesOffSpot() const {
    return _avatar.Motion().Crouched && !Standing();
}

void FootLock::StopRising(Foot& state) {
    if (!state.Rising) return;
    state.Rising = false;
    LiftOff(state, state.LastToe);
}

void FootLock::LeaveSpot(Foot& state) const {
    const AvatarMotion& motion = _avatar.Motion();
    state.LeftFrom = state.Spot;
    state.Highest = state.Lowest;
    state.Clears = (motion.Raw - motion.Vel).Flat().Length() > ClearingLag || _avatar.Facing().KeysTurning();
}

float FootLock::Clearing(const Foot& state, Vector3 toeAt, float ground, float standingToe) const {
    const float way = (toeAt - state.LeftFrom).Flat().Length();
    return Max(ground + standingToe + Min(ClearSlope * way, ClearRise * _avatar.Scale()) - toeAt.Y, 0.0f);
}

Vector3 FootLock::Grounded(Vector3 point) const {
    return OnGround(point, FeetOnGround::SupportUnder(*_avatar.World(), point));
}

float FootLock::WayToClip(const Foot& state, Vector3 under) {
    return (state.Spot - under).Flat().Length() + state.ToeSpeed * ReleaseSeconds;
}

float FootLock::StepHeight(float way) const {
    return Min(StepLift * _avatar.Scale(), way);
}

bool FootLock::Placed(const Node& root, float dt) const {
    return _root.Seen && (root.Position() - _root.Position).Length() > JumpSpeed * dt;
}

bool FootLock::TurnedAtOnce(const Node& root) const {
    return _root.Seen && Vector3::Angle(_root.Forward, root.Forward().Flat()) > JumpTurn;
}

Quaternion FootLock::TurnSinceLastPass(const Node& root) const {
    return Quaternion::AngleAxis(Vector3::SignedAngle(_root.Forward, root.Forward().Flat(), Vector3::Up), Vector3::Up);
}

void FootLock::TurnRound(Foot& state, Quaternion turn) const {
    if (state.Weight <= 0.0f) return;
    if (TrailsClip(state)) {
        state.Behind = turn * state.Behind;
    } else {
        state.Spot = Grounded(_root.Position + turn * (state.Spot - _root.Position));
    }
    state.Facing = turn * state.Facing;
    state.HeldRotation = turn * state.HeldRotation;
}

void FootLock::StepOff(Foot& state, const Node& toe) const {
    if (!state.Held && !state.Rising) return;
    state.Held = state.Rose = state.Rising = false;
    LeaveSpot(state);
    state.TurnedFrom = true;
    state.Step = StepHeight(WayToClip(state, toe.Position()));
    state.Raise = 0.0f;
}

void FootLock::SetDown(Foot& state, Vector3 spot, float height) {
    state.Held = true;
    state.Lifted = false;
    state.Rose = false;
    state.Rising = false;
    state.TurnedFrom = false;
    state.Outreached = false;
    state.SteppedAway = false;
    state.FromStanding = false;
    state.Step = 0.0f;
    state.Raise = 0.0f;
    state.Weight = 1.0f;
    state.Spot = spot;
    state.Facing = _root.Forward;
    state.Lowest = height;
}

// The foot turned so, with its toe at `toeAt`. A held foot whose leg is too short for that lifts its heel about the
// toe, as a foot does before it leaves the ground, until the ankle comes within reach.
FootLock::Placement FootLock::Place(const LegBones& leg, Vector3 toeAt, Quaternion turn, bool held) const {
    const Node* foot = leg.Foot;
    const Vector3 heel = turn * (foot->Rotation().Inverse() * (foot->Position() - leg.Toe->Position()));
    const Vector3 ankle = toeAt + heel;
    const Vector3 hip = leg.Thigh->Position(), knee = leg.Shin->Position();
    const float reach = Overstretch * ((knee - hip).Length() + (foot->Position() - knee).Length());
    if (!held || (ankle - hip).Length() <= reach) return {ankle, turn, toeAt, true};
    Vector3 axis = Vector3::Cross(Vector3::Up, -heel.Flat()).Normalized();
    if (axis.LengthSq() <= 0.0f) return {ankle, turn, toeAt, false};
    const auto lifted = [&](float degrees) { return toeAt + Quaternion::AngleAxis(degrees, axis) * heel; };
    if (lifted(1.0f).Y < ankle.Y) axis = -axis;
    const float most = Clamp(SteepestHeel - AsinDeg(Clamp(heel.Normalized().Y, -1.0f, 1.0f)), 0.0f, MaxHeelLift);
    const Quaternion heelUp = Quaternion::AngleAxis(most, axis) * turn;
    if ((lifted(most) - hip).Length() > reach) {
        if (most < MaxHeelLift && StandsAsItsClip(leg, ankle)) return {ankle, turn, toeAt, true};
        const Vector3 raised = RaisedToReach(lifted(most), hip, reach);
        return {raised, heelUp, toeAt + raised - lifted(most), false};
    }
    float reached = most, short_ = 0.0f;
    for (int step = 0; step < HeelLiftSteps; ++step) {
        const float half = 0.5f * (short_ + reached);
        ((lifted(half) - hip).Length() <= reach ? reached : short_) = half;
    }
    return {lifted(reached), Quaternion::AngleAxis(reached, axis) * turn, toeAt, true};
}

bool FootLock::StandsAsItsClip(const LegBones& leg, Vector3 ankle) const {
    const Vector3 hip = leg.Thigh->Position();
    const float clipReach = Vector3::Distance(leg.Foot->Position(), hip);
    return Standing() && Vector3::Distance(ankle, hip) <= clipReach + ClipReachSlack * _avatar.Scale();
}

// A held foot that the body passes over is kept out of the body's line rather than left across it, unless the clip
// itself puts it nearer the line. The foot first turns about its toe, which stays on its spot; only what that turn
// cannot give carries the toe along. A foot on its way back to the clip's path keeps to its side though the clip's
// foot crosses the line there: stepping round after another's crouched body was flicked right round, a foot easing
// onto a clip foot 2.2 cm over the line was shown 2.0 cm over it, on the frame before it was back on the path.
void FootLock::KeepOnItsSide(Placement& placed, const LegBones& leg, Vector3 outward, bool held) const {
    if (outward.LengthSq() <= 0.0f) return;
    const Node* hips = _avatar.Rig().Hips;
    const float clip = Vector3::Dot(leg.Foot->Position() - hips->Position(), outward);
    const float least = held ? Min(OwnSide * _avatar.Scale(), clip) : OwnSide * _avatar.Scale();
    float missing = least - Vector3::Dot(placed.Ankle - hips->Position(), outward);
    if (missing <= 0.0f) return;
    if (held) missing -= TurnAboutToe(placed, outward, missing);
    if (held && missing > 0.0f) missing -= LeanAboutToe(placed, outward, missing);
    if (missing <= 0.0f) return;
    placed.Ankle += outward * missing;
    placed.Carried = missing;
}

float FootLock::TurnAboutToe(Placement& placed, Vector3 outward, float missing) {
    const Vector3 heel = (placed.Ankle - placed.Toe).Flat();
    const float length = heel.Length();
    if (length <= ShortestHeel) return 0.0f;
    // The heel's line from the toe lies `from` degrees off the outward, so that length × cos(from) of it points out.
    // The turn brings that share up to what is wanted, the whole length at most, on the side of the outward that the
    // heel is on.
    const float out = Vector3::Dot(heel, outward);
    const float wanted = Min(out + missing, length);
    const float from = Vector3::SignedAngle(outward, heel, Vector3::Up);
    const float to = std::copysign(std::acos(Clamp(wanted / length, -1.0f, 1.0f)) * RadToDeg, from);
    const float turn = Clamp(to - from, -MaxToeTurn, MaxToeTurn);
    placed.ToeTurn = std::abs(turn);
    const Quaternion about = Quaternion::AngleAxis(turn, Vector3::Up);
    const Vector3 ankle = placed.Toe + about * (placed.Ankle - placed.Toe);
    const float gained = Vector3::Dot(ankle - placed.Ankle, outward);
    placed.Ankle = ankle;
    placed.Rotation = about * placed.Rotation;
    return gained;
}

float FootLock::LeanAboutToe(Placement& placed, Vector3 outward, float missing) {
    // The foot tips about the level line through the toe that runs across the outward, so it leans without turning
    // further: only the part of the toe-to-ankle line across that line, `tipping`, swings toward the outward.
    const Vector3 fromToe = placed.Ankle - placed.Toe;
    const Vector3 tipping = Vector3::ProjectOnPlane(fromToe, Vector3::Cross(Vector3::Up, outward));
    const float length = tipping.Length();
    const Vector3 axis = Vector3::Cross(tipping, outward).Normalized();
    if (length <= ShortestHeel || axis.LengthSq() <= 0.0f) return 0.0f;
    const float out = Vector3::Dot(tipping, outward);
    const float from = std::acos(Clamp(out / length, -1.0f, 1.0f)) * RadToDeg;
    const float to = std::acos(Clamp(Min(out + missing, length) / length, -1.0f, 1.0f)) * RadToDeg;
    const Quaternion about = Quaternion::AngleAxis(Min(from - to, MaxToeLean), axis);
    const Vector3 ankle = placed.Toe + about * fromToe;
    const float gained = Vector3::Dot(ankle - placed.Ankle, outward);
    placed.Ankle = ankle;
    placed.Rotation = about * placed.Rotation;
    return gained;
}

// The foot goes to its place, turned as given; the knee keeps the side that it bends to.
void FootLock::MoveFoot(const LegBones& leg, const Placement& placed) const {
    Node *thigh = leg.Thigh, *shin = leg.Shin, *foot = leg.Foot;
    if ((placed.Ankle - foot->Position()).LengthSq() < LeastMove * LeastMove) return;
    const Vector3 line = (foot->Position() - thigh->Position()).Normalized();
    const Vector3 knee = Vector3::ProjectOnPlane(shin->Position() - thigh->Position(), line);
    const float bent = Min(knee.Length() / KneeSide, 1.0f);
    const Vector3 pole = knee.Normalized() * bent + _avatar.Model()->Forward() * (1.0f - bent);
    TwoBone(thigh, shin, foot, placed.Ankle, pole);
    foot->SetRotation(placed.Rotation);
}

}  // namespace OstrelKethra::Client
