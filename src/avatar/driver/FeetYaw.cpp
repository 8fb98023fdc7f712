#include "avatar/driver/FeetYaw.h"

#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/LegAlignment.h"
#include "meshes/motion/Ease.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {

using namespace AvatarStates;

namespace {

constexpr float MovingSpeed = 0.6f;
constexpr float MaxMovingOffset = 70.0f;
constexpr float MaxStandingOffset = 75.0f;
constexpr float FlickHipTurn = 540.0f;  // Degrees a second that the hips swing round after a flick, at most.
// The same for a crouched body, whose hips keep nearer the way it moves: its legs are not swung apart where they cross,
// so they may walk aside of the hips no more than they must. At 540 a second, the own body crouched diagonally ahead
// and flicked 120° round walked 30° aside of its hips and a planted foot slid 4.4 cm.
constexpr float CrouchedFlickHipTurn = 900.0f;
// Degrees that the eased velocity's way lags the way the keys take the body after a flick within which the velocity is
// swinging round to it; lagging further, it is running down toward a stop as well, and wholly so at 180.
constexpr float SwingingTravel = 135.0f;
// A crouched body braking after a flick right round has its hips wholly on the keys' way by the time it has slowed to
// this share of the speed it walked at before the flick. Turned only as it came to a stop, the own body's hips were
// still 50-65 degrees off the way it set off in at 1 m/s, and a foot crossed the line.
constexpr float HalfSpeed = 0.5f;
// Degrees a second that the feet are brought round, at most, when the view is flicked further from them than the body
// twists: carried round in one frame, a planted foot was dragged over the ground by the whole of it. At this rate a
// held foot turns about its toe and then steps round after the body, as another player's body does when its
// 180-degree flick is drawn over one of the server's intervals.
constexpr float CatchUpTurn = 1800.0f;
// Degrees between the eased velocity's way and this frame's own motion beyond which the keys have changed the way of
// travel, more than the lag of a walk along a curve, for which the view's own turn allows (another's body turning once
// a second is drawn from the server's samples as a polygon with a 36-degree corner at each), and more than the rounding
// of another's place as the server sends it. A change that falls halfway between two of those samples is drawn as two
// corners, each of half the turn: at 30, another's sidestep changed to diagonally ahead lagged its way by 26 at most,
// was read as a sidestep still, and a foot crossed the body's line by 10 cm.
constexpr float KeysTurned = 20.0f;
constexpr float KeysCaughtUp = 5.0f;  // Degrees within which the eased velocity has come round to the keys' way.
// Degrees within which the hips, which ease after the velocity, have come round to where they stand to the way of
// travel.
constexpr float HipsCaughtUp = 5.0f;
// Per second: how quickly the hips ease toward where they stand to the way of travel while walking on.
constexpr float HipEaseRate = 7.0f;

// `to`, or as far toward it from `from` as the feet may be brought round in `dt` seconds.
float BroughtRound(float from, float to, float dt) {
    return from + Clamp(DeltaAngle(from, to), -CatchUpTurn * dt, CatchUpTurn * dt);
}

}  // namespace

float FeetYaw::HipYaw(float rel, bool aimed) {
    const float most = aimed ? HipYawMaxAimed : HipYawMax;
    const float off = std::abs(rel);
    const float sign = rel >= 0.0f ? 1.0f : -1.0f;
    const auto straighten = [most](float angle) { return most * Clamp01((90.0f - angle) / (90.0f - most)); };
    if (off <= 90.0f) return sign * (off <= most ? off : straighten(off));
    const float fromBack = 180.0f - off;
    float back = 0.0f;
    if (fromBack <= BackBand) {
        back = 0.0f;
    } else if (fromBack <= 2.0f * BackBand) {
        back = 2.0f * (fromBack - BackBand);
    } else if (fromBack <= most) {
        back = fromBack;
    } else {
        back = straighten(fromBack);
    }
    return -sign * back;
}

bool FeetYaw::SidestepBeforeFlick() const {
    return std::abs(SinDeg(_hipsOffTravel)) >= LegAlignment::SidestepShare;
}

void FeetYaw::UpdateFeetYaw(const RemotePlayer& body, float aimYaw, float speed, float dt, bool knocked) {
    const AvatarMotion& motion = _avatar.Motion();
    if (!Set || body.Dead || motion.Swimming) {
        Yaw = motion.BodyYaw + aimYaw;
        Set = true;
        _carry.Reset();
        StopTurn();
        return;
    }
    if (knocked) return Knocked(body, dt);
    // Flicked right round, the keys turn the way of travel back on itself and the eased velocity runs down through a
    // stop before it comes round: the body is still walking on, not standing to turn in place.
    if (speed > MovingSpeed || _carry.Flicking()) return Moving(aimYaw, speed, dt);
    Standing(aimYaw, dt);
}

float FeetYaw::HipsFor(float rel, float speed) const {
    const bool aimed = _avatar.Motion().Aim > 0.5f;
    // The rifle's clips walk every way, but their diagonals twist the legs across the hips; its walker turns its hips
    // with the travel as every other walker does, and the spine turns the gun back to the aim.
    if (HipsToMove) return Clamp01((speed - MovingSpeed) / 0.6f) * HipYaw(rel, aimed);
    if (speed <= 1.2f || _avatar.Base().RifleClips()) return 0.0f;
    const float along = std::abs(rel) > 100.0f ? DeltaAngle(0.0f, rel + 180.0f) : rel;
    return Clamp01((speed - 1.2f) / 1.5f) * Clamp(along, -55.0f, 55.0f) * (aimed ? 0.35f : 1.0f);
}

void FeetYaw::FollowKeys(float aimYaw, float travel) {
    const Vector3 keyed = _avatar.Motion().Raw.Flat();
    const float keyedYaw = Atan2Deg(keyed.X, keyed.Z);
    const float lag = keyed.Length() > MovingSpeed ? std::abs(DeltaAngle(travel, keyedYaw)) : 0.0f;
    const float turnLag = std::abs(_carry.ViewTurning()) / AvatarMotion::VelocityRate;
    if (!_carry.Steady() || lag < KeysCaughtUp + turnLag) {
        _keysTurning = false;
    } else if (lag > KeysTurned + turnLag) {
        _keysTurning = true;
    }
    const float keyedRel = DeltaAngle(aimYaw, keyedYaw);
    _sidestepByKeys =
        !_keysTurning || std::abs(SinDeg(keyedRel - HipsFor(keyedRel, keyed.Length()))) >= LegAlignment::SidestepShare;
}

// While the keys change the way of travel, a crouched body's hips keep to the way it moves now, as fast as the feet may
// be brought round. Eased, they lagged the eased velocity as it swung round: walking diagonally ahead to one side and
// then to the other, the body went 40 degrees aside of its hips, and the crouched clips, played on that diagonal, put a
// foot up to 5.3 cm over the body's line; set off ahead and then back to one side, it went 32-69 degrees off their line
// at 1.1-1.6 m/s, and a foot came up to 11.5 cm over it. Its legs are not swung apart as they cross, so they walk aside
// of the hips no more than they must.
float FeetYaw::HipsEased(float offset, float hips, float dt) const {
    const float toHips = DeltaAngle(offset, hips);
    if (_keysTurning && _avatar.Motion().Crouched) return toHips;
    return DampFactor(HipEaseRate, dt) * toHips;
}

void FeetYaw::Moving(float aimYaw, float speed, float dt) {
    const float before = Yaw;
    const AvatarMotion& motion = _avatar.Motion();
    const float travel = motion.TravelYaw();
    const float hips = HipsFor(DeltaAngle(aimYaw, travel), speed);
    StopTurn();
    const float carried = _carry.Step(aimYaw, travel, dt);
    FollowKeys(aimYaw, travel);
    float offset = 0.0f, most = MaxMovingOffset;
    if (_carry.Flicking()) {
        // Just after a flick the eased velocity still swings round from the old way to the new one, and read against
        // the new aim it seems to go back or aside: the hips keep to the way of travel as they stood to it before the
        // flick, since the keys that move the body turned with the view, as fast as the legs can step round.
        const float kept = TravelAfterFlick(aimYaw, travel, speed) + _hipsOffTravel;
        const float swing = (motion.Crouched ? CrouchedFlickHipTurn : FlickHipTurn) * dt;
        const float swung = Clamp(DeltaAngle(before, kept), -swing, swing);
        offset = DeltaAngle(aimYaw, before + swung);
        // A crouched body's hips may stand as far as right round from the aim, below. Their angle to it is carried on
        // from the last frame rather than read afresh, so that a view drawn round past their back pushes them on
        // ahead of it: read afresh, the angle flipped from one side to the other there, and the hips and the waist
        // swung right round the other way.
        const float turnedNow = _carry.TurnedNow();
        if (motion.Crouched) offset = DeltaAngle(aimYaw - turnedNow, before) - turnedNow + swung;
        // Held within the aim's bound while the velocity still swung round, another's crouched body walked aside or
        // back of its hips for a moment, and a foot came up to 15.8 cm over its line. A crouched body's hips keep to
        // that way however far off the aim it lies, until the velocity has come round within the bound.
        if (motion.Crouched) most = Max(most, std::abs(DeltaAngle(aimYaw, kept)));
    } else {
        Yaw += Clamp01((speed - MovingSpeed) / 0.6f) * carried * dt;
        offset = DeltaAngle(aimYaw, Yaw);
        offset += HipsEased(offset, hips, dt);
    }
    Yaw = BroughtRound(before, Clamp(offset, -most, most) + aimYaw, dt);
    _hipsComingRound = (_keysTurning || _hipsComingRound) && _carry.Steady() &&
                       std::abs(DeltaAngle(DeltaAngle(aimYaw, Yaw), hips)) >= HipsCaughtUp;
    // Read only while the view keeps with the travel: on a flick's own frame the eased velocity has already swung part
    // of the way round, the more so the longer the frame, and another player's flick shows as one only a few frames in.
    if (_carry.Steady()) {
        _hipsOffTravel = DeltaAngle(travel, Yaw);
        _travelOffAim = DeltaAngle(aimYaw, travel);
        _steadySpeed = speed;
    }
}

float FeetYaw::TravelAfterFlick(float aimYaw, float travel, float speed) const {
    // The keys turned the way of travel with the view. Where the velocity swings round to it, the hips follow the
    // velocity; the more it runs down through a stop instead, reading backward, the more they turn to the way the
    // keys now take the body.
    const float keyed = aimYaw + _travelOffAim;
    const float lag = DeltaAngle(travel, keyed);
    float toKeys = Clamp01((std::abs(lag) - SwingingTravel) / (180.0f - SwingingTravel));
    // A crouched body braking along its old way still walks that way, and its hips keep to it until it has slowed.
    // Turned to the keys' way at once, another's crouched body flicked right round walked 60-140 degrees aside of its
    // hips as it braked; the clips' blend, eased behind the turn, played a crouched diagonal, whose feet cross the
    // body's line, and a foot came 2.1 cm over it.
    if (_avatar.Motion().Crouched) toKeys *= RunDown(speed);
    return travel + toKeys * lag;
}

float FeetYaw::RunDown(float speed) const {
    return Clamp01((1.0f - speed / Max(_steadySpeed, MovingSpeed)) / (1.0f - HalfSpeed));
}

float FeetYaw::StanceOffset() const {
    const AvatarMotion& motion = _avatar.Motion();
    if (!Stance || motion.Aim <= 0.5f || motion.Crouched) return 0.0f;
    const HoldClass hold = _avatar.Hold();
    if (hold == HoldClass::LongGun) return StanceLong;
    return hold == HoldClass::Handgun ? StancePistol : 0.0f;
}

void FeetYaw::Standing(float aimYaw, float dt) {
    _carry.Reset();
    _hipsComingRound = false;
    // Keys that turn the way of travel right round run the eased velocity down through a stop while the body goes on:
    // the keys are still turning it. Taken for a body come to a stand, walking aside one way and then the other, a
    // crouched body's foot let go over that stop followed its clip's toe along the ground and slid 62 cm.
    if (_avatar.Motion().Raw.Flat().Length() <= MovingSpeed) {
        _keysTurning = false;
        _sidestepByKeys = true;
    }
    const float before = Yaw;
    const float stance = StanceOffset();
    if (!Turning()) {
        const HoldClass hold = _avatar.Hold();
        const bool gunUp = IsGun(hold) && _avatar.Motion().Aim > 0.5f;
        const float threshold = stance != 0.0f ? 18.0f : gunUp ? 35.0f : 55.0f;
        const float difference = std::abs(DeltaAngle(aimYaw, Yaw) - stance);
        const BaseLayer& base = _avatar.Base();
        if (difference > threshold && !base.InAir && !base.OneShotRunning()) StartTurn(aimYaw, stance, difference);
    }
    if (Turning()) {
        TurnTo = aimYaw + TurnStance;
        TurnT += dt / TurnDur;
        Yaw = TurnFrom + Ease::InOutSine(Clamp01(TurnT)) * DeltaAngle(TurnFrom, TurnTo);
        if (TurnT >= 1.0f) StopTurn();
    }
    Yaw = BroughtRound(before, Clamp(DeltaAngle(aimYaw, Yaw), -MaxStandingOffset, MaxStandingOffset) + aimYaw, dt);
}

void FeetYaw::StartTurn(float aimYaw, float stance, float difference) {
    TurnStance = stance;
    TurnT = 0.0f;
    TurnFrom = Yaw;
    TurnTo = aimYaw + stance;
    TurnDur = difference < 45.0f ? 0.35f : 0.45f + 0.3f * Clamp01((difference - 40.0f) / 70.0f);
    const bool crouched = _avatar.Motion().Crouched;
    const bool feetRight = DeltaAngle(TurnTo, TurnFrom) > 0.0f;
    const int state = crouched ? (feetRight ? H("CrouchTurnLeft") : H("CrouchTurnRight"))
                               : (feetRight ? H("TurnLeft") : H("TurnRight"));
    const float clip = Len(crouched ? "crouch_turn_right" : "turn_x", 1.5f);
    const float speed = Clamp(difference / 90.0f, 0.35f, 1.2f) * clip / TurnDur;
    _avatar.Base().PlayBase(state, 0.12f, speed, TurnDur, 0.0f, true);
}

void FeetYaw::Knocked(const RemotePlayer& body, float dt) {
    _carry.Reset();
    BaseLayer& base = _avatar.Base();
    if (!base.Knocked) {
        const bool pushed = body.KnockDirX != 0.0f || body.KnockDirZ != 0.0f;
        const float push = pushed ? Atan2Deg(body.KnockDirX, body.KnockDirZ) : _avatar.Motion().TravelYaw();
        base.KnockForward = std::abs(DeltaAngle(Yaw, push)) < 90.0f;
        base.KnockYaw = base.KnockForward ? push : push + 180.0f;
    }
    StopTurn();
    Yaw += DampFactor(18.0f, dt) * DeltaAngle(Yaw, base.KnockYaw);
}

}  // namespace OstrelKethra::Client
