// Where each kind of held item sits: carried at the hip or low ready, raised to the aim, with recoil, reload tilt and
// a spear's thrust; then the stride's sway, the put-away to the back or the hip, the rifle carried by the animated
// hand, and the long gun's pose steadied in the torso's frame.
#include <cmath>

#include "avatar/arms/AvatarHoldSolving.h"
#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ThrustReach = 0.42f;   // Metres along the spear, for a 1.8 m body.
constexpr float ClipCarryRate = 4.0f;  // Of its weight, per second.
constexpr float SteadyRate = 14.0f;
constexpr float SteadyAimRate = 3.0f;  // Added per unit of aim change a second.
// Added per radian a second that the trunk turns against the carry frame beyond the most that a stride turns it: held
// in the trunk's frame, a rifle follows the trunk's own turns, and pitched 40 degrees forward within a sixth of a
// second as the body lands hard, the trunk carried the rifle 13-14 cm and 17-18 degrees off its hold at 14 a second,
// its stock into the holding arm. A sprint's strides turn the chest up to 41 degrees a second, a hard landing up to
// 530.
constexpr float SteadyTrunkRate = 3.0f;
constexpr float StridingTrunkTurn = 1.5f;  // Radians a second.

constexpr float StillSpeed = 0.5f;  // Metres a second, below which a body carrying an item counts as standing...
constexpr float StandRate = 8.0f;   // ...and its carry eases back onto the animated hand's at this rate a second.
// Of a draw, over which the item is carried from where the hand took it onto its own way out of the back or the hip.
// Carried over half the draw, a blast charge taken where a bandage was put away came 1.2 cm into the body.
constexpr float TakenOverShare = 0.3f;
// Degrees that the bow, stood upright in its hand, is turned out from the body's forward, as it is at low ready.
constexpr float BowTurnedOut = 30.0f;

Quaternion E(float x, float y, float z) {
    return Quaternion::Euler(x, y, z);
}

}  // namespace

void AvatarHold::Target(Solving& at) {
    const Solving& a = at;
    const float s = a.Scale();
    switch (a.Class()) {
        case HoldClass::Handgun: HandgunTarget(at); break;
        case HoldClass::LongGun: LongGunTarget(at); break;
        case HoldClass::Spear: SpearTarget(at); break;
        case HoldClass::TwoHandTool:
            at.P = a.ShR + a.B * (Vector3(-0.14f, -0.34f, 0.3f) * s);
            at.R = ItemRot(a.Spec, a.B * Vector3(0.3f, 0.85f, 0.3f), a.B * Vector3::Forward);
            break;
        case HoldClass::OneHand:
            at.P = a.ShR + a.B * (Vector3(0.05f, -0.42f, 0.24f) * s);
            at.R = ItemRot(a.Spec, a.B * Vector3(-0.1f, 0.55f, 0.83f), a.B * Vector3(0.0f, -0.83f, 0.55f));
            break;
        case HoldClass::Throwable:
            at.P = a.ShR + a.B * (Vector3(-0.04f, -0.28f, 0.3f) * s);
            if (a.St.Aim > 0.001f)
                at.P = Vector3::Lerp(a.P, a.ShR + a.Q * (Vector3(0.02f, 0.12f, -0.12f) * s), a.St.Aim);
            at.R = ClipTurn(a, a.B);
            break;
        case HoldClass::Item:
            at.P = a.ShR + a.B * (Vector3(-0.04f, -0.27f, 0.28f) * s);
            at.R = ClipTurn(a, a.B * E(-15.0f, 0.0f, 0.0f));
            break;
        case HoldClass::Bow: {
            const BowPlacement bow = _bow.BowPose(a.St, a.ShL, a.ShR, a.Q);
            at.P = bow.Grip;
            at.R = bow.ItemRot;
            at.PoleL = bow.PoleL;
            break;
        }
        default: break;
    }
}

void AvatarHold::HandgunTarget(Solving& at) const {
    const float s = at.Scale();
    const float aim = at.St.Aim;
    const Vector3 hip = at.M + at.B * (Vector3(0.06f, -0.3f, 0.3f) * s);
    const float reach = 0.93f * (_gear.RightHand->L1 + _gear.RightHand->L2);
    const Vector3 aimed = at.M + at.Q * Vector3(0.01f * s, 0.1f * s, reach);
    at.P = Vector3::Lerp(hip, aimed, aim);
    at.R = Quaternion::Slerp(at.B * E(40.0f, -8.0f, 0.0f), at.Q, aim);
    if (at.St.Reload >= 0.0f) {
        const float tilt = ReloadHands::ReloadTilt(at.St);
        at.R = at.R * E(25.0f * tilt, 0.0f, 20.0f * tilt);
        at.P = Vector3::Lerp(at.P, at.M + at.B * (Vector3(0.04f, -0.2f, 0.26f) * s), (1.0f - 0.5f * aim) * tilt);
    }
    const float kick = at.St.Recoil;
    at.R = at.R * E(-9.0f * kick, 0.0f, 0.0f);
    at.P -= (at.R * Vector3::Forward) * (0.02f * kick);
    at.PoleR = Vector3::Slerp(at.B * Vector3(0.6f, -0.8f, -0.1f), at.Q * Vector3(0.45f, -0.85f, -0.1f), aim);
    at.PoleL = Vector3::Slerp(at.B * Vector3(-0.6f, -0.8f, -0.1f), at.Q * Vector3(-0.3f, -0.95f, -0.05f), aim);
}

void AvatarHold::LongGunTarget(Solving& at) {
    const HoldSpec& spec = at.Spec;
    const float s = at.Scale();
    const float k = (1.0f - at.St.Aim) * at.Sprint;
    const bool rocket = spec.Item == ItemId::RocketLauncher;
    const bool front = FrontCarry && LowReady && !rocket;

    Quaternion low;
    Vector3 anchorPoint;  // Of the item, in its space...
    Vector3 anchorAt;     // ...and where it goes.
    if (rocket) {
        low = at.B * E(14.0f + 8.0f * k, -4.0f, 0.0f);
        anchorPoint = spec.Butt;
        anchorAt = at.ShR + at.B * (Vector3(0.01f, 0.01f, 0.03f) * s);
    } else if (front) {
        low = at.B * E(FrontPitch + 4.0f * k, FrontYaw - 8.0f * k, FrontCant - 14.0f * k);
        anchorPoint = spec.Butt;
        anchorAt = at.ShR + at.B * ((FrontButt + Vector3(0.0f, -SprintDrop * k, 0.0f)) * s);
    } else if (LowReady) {
        low = at.B * E(30.0f + 8.0f * k, -44.0f - 4.0f * k, -14.0f);
        anchorPoint = spec.SupportPoint;
        anchorAt = at.ShL + at.B * (Vector3(0.12f, -0.34f, 0.22f) * s);
    } else {
        low = at.B * E(30.0f + 12.0f * k, -22.0f - 10.0f * k, 0.0f);
        anchorPoint = spec.Butt;
        anchorAt = at.ShR + at.B * (Vector3(-0.03f, -0.075f, 0.07f) * s);
    }
    Vector3 lowPoint = anchorAt - low * anchorPoint;
    const Vector3 aimedPoint = at.ShR + at.Q * (Vector3(-0.025f, -0.035f, 0.05f) * s) - at.Q * spec.Butt;

    _clipCarry =
        at.St.Dt <= 0.0f ? at.St.ClipCarry : MoveTowards(_clipCarry, at.St.ClipCarry, ClipCarryRate * at.St.Dt);
    Vector3 clipPoint;
    Quaternion clipRot;
    if (_clipCarry > 0.001f && spec.Support && !spec.LeftMain && !rocket &&
        ClipCarryPose(spec, at.B, clipPoint, clipRot)) {
        const float c = Ease::InOutSine(_clipCarry);
        low = Quaternion::Slerp(low, clipRot, c);
        lowPoint = Vector3::Lerp(lowPoint, clipPoint, c);
    }

    const float e = Ease::InOutSine(at.St.Aim);
    at.R = Quaternion::Slerp(low, at.Q, e);
    at.P = Vector3::Lerp(lowPoint, aimedPoint, e);
    if (at.St.Reload >= 0.0f) {
        const float t = ReloadHands::ReloadTilt(at.St);
        if (spec.Item == ItemId::Crossbow) {
            at.R = at.R * E(50.0f * t, -8.0f * t, 0.0f);
            at.P += at.B * (Vector3(-0.1f, -0.26f, 0.18f) * (s * t));
        } else {
            at.R = at.R * E(18.0f * t, 0.0f, 30.0f * t);
            at.P += at.B * (Vector3(0.03f, -0.08f, 0.08f) * (s * t));
        }
    }
    const float kick = at.St.Recoil;
    at.R = at.R * E(-5.0f * kick, 0.0f, 0.0f);
    at.P -= (at.R * Vector3::Forward) * (0.03f * kick);

    const Quaternion poles = Quaternion::Slerp(at.B, at.Q, at.St.Aim);
    at.PoleR = poles * Vector3(0.6f, -0.75f, -0.2f);
    if (front) at.PoleL = poles * Vector3(-0.7f, -0.7f, -0.1f);
}

void AvatarHold::SpearTarget(Solving& at) const {
    const float s = at.Scale();
    const float aim = at.St.Aim;
    const Vector3 low = at.ShR + at.B * (Vector3(-0.06f, -0.33f, 0.14f) * s);
    const Vector3 raised = at.ShR + at.Q * (Vector3(0.04f, 0.1f, -0.06f) * s);
    at.P = Vector3::Lerp(low, raised, aim);
    at.R = Quaternion::Slerp(at.B * E(-12.0f, -18.0f, 0.0f), at.Q * E(-4.0f, 0.0f, 0.0f), aim);
    if (at.St.Thrust > 0.0f) {
        const float bump = (1.0f - std::cos(TwoPi * Min(at.St.Thrust, 1.0f))) / 2.0f;
        at.Thrusts = true;
        at.ThrustDir = at.R * Vector3::Forward;
        at.ThrustOut = ThrustReach * s * bump;
        at.P += at.ThrustDir * at.ThrustOut;
    }
    at.PoleR = Vector3::Slerp(at.B * Vector3(0.5f, -0.8f, -0.3f), at.Q * Vector3(0.8f, 0.1f, -0.6f), aim);
}

// The item keeps the turn that the animation gives the main hand. The hold keeps it before the shoulder, where the
// animated arm's swing does not take it: the hand's turn at the wrist is laid on the animated forearm as it lay while
// the body last stood, and eases back onto it as the body comes to stand. Taken whole, that swing turned a walking
// body's satchel against the body by up to 102 degrees a stride.
Quaternion AvatarHold::ClipTurn(const Solving& at, Quaternion fallback) {
    const HandFrame* main = _gear.Main();
    if (!main || !main->Frame) return fallback;
    const Quaternion hand = main->Frame->Rotation() * HandFrame::Basis(at.Spec.Axis, at.Spec.Knuckle).Inverse();
    if (!main->Lower) return hand;
    const Quaternion forearm = at.B.Inverse() * main->Lower->Rotation();
    const bool kept = _standingForearmOf.Get() == at.Holder && at.St.Dt > 0.0f && at.St.Dt < 0.5f;
    const bool standing = at.St.Speed < StillSpeed;
    if (!kept) {
        // Drawn while the body moves, the first frame's forearm lies anywhere in the arm's swing: the one it last
        // stood with serves until it stands again.
        if (standing || !_standingForearmKnown) _standingForearm = forearm;
    } else if (standing) {
        _standingForearm = Quaternion::Slerp(_standingForearm, forearm, 1.0f - std::exp(-StandRate * at.St.Dt));
    }
    _standingForearmKnown = _standingForearmKnown || standing;
    _standingForearmOf = at.Holder;
    return at.B * _standingForearm * (main->Lower->Rotation().Inverse() * hand);
}

// Empty hands hang as the animation has them, as a carried item's hand does: while the body stands, their forearm is
// the one that an item drawn later, while the body moves, is carried on.
void AvatarHold::NoteStandingForearm(const Solving& at) {
    const HandFrame* main = _gear.Main();
    if (!main || !main->Lower || at.St.Speed >= StillSpeed) return;
    _standingForearm = at.B.Inverse() * main->Lower->Rotation();
    _standingForearmKnown = true;
    _standingForearmOf = nullptr;
}

bool AvatarHold::ClipCarryPose(const HoldSpec& spec, Quaternion carry, Vector3& point, Quaternion& rotation) const {
    point = {};
    rotation = Quaternion::Identity;
    const HandFrame* right = _gear.RightHand.get();
    const HandFrame* left = _gear.LeftHand.get();
    if (!right || !left || !right->Frame || !left->Frame || !RifleIdleHand || !_bones.Root) return false;

    const Quaternion relative = *RifleIdleHand * right->Rot;
    Quaternion clip = right->Frame->Rotation() * relative.Inverse() * E(RifleIdlePitch, RifleIdleYaw, 0.0f);
    const Vector3 along = clip * Vector3::Forward;
    const Vector3 up = Vector3::ProjectOnPlane(clip * Vector3::Up, along);
    const Vector3 wanted = Vector3::ProjectOnPlane(carry * Vector3::Up, along);
    if (up.LengthSq() > 1e-6f && wanted.LengthSq() > 1e-6f)
        clip = Quaternion::AngleAxis(Vector3::SignedAngle(up, wanted, along), along) * clip;
    rotation = clip;
    point = right->Frame->Position() - clip * spec.Grip;
    return true;
}

void AvatarHold::StrideSway(Solving& at) const {
    if (!Flex || std::abs(at.St.Stride) <= 0.001f || at.St.Aim >= 0.5f) return;
    float factor = 0.0f;
    if (at.Class() == HoldClass::Handgun) factor = 0.4f;
    if (at.Class() == HoldClass::OneHand || at.Class() == HoldClass::Throwable || at.Class() == HoldClass::Item)
        factor = 1.0f;
    if (at.Spec.LeftMain) factor = -factor;
    const float sway = at.St.Stride * factor;
    at.P += at.B * (Vector3(0.0f, 0.015f * std::abs(sway), 0.09f * sway) * at.Scale());
    at.R = Quaternion::AngleAxis(-10.0f * sway, at.B * Vector3::Right) * at.R;
}

void AvatarHold::StowBlend(Solving& at) const {
    if (at.St.Stow <= 0.001f) return;
    const float s = at.Scale();
    const float side = at.Spec.LeftMain ? -1.0f : 1.0f;
    const Vector3 shoulder = at.Main->Upper->Position();
    const HoldClass hold = at.Class();
    const bool onTheBack = hold == HoldClass::LongGun || hold == HoldClass::Bow || hold == HoldClass::Spear ||
                           hold == HoldClass::TwoHandTool;
    Vector3 stow;
    Vector3 via;
    Quaternion stowRot;
    if (onTheBack) {
        stow = shoulder + at.B * (Vector3(0.02f * side, 0.12f, -0.08f) * s);
        stowRot = at.B * E(-150.0f, 0.0f, -20.0f * side);
        via = shoulder + at.B * (Vector3(0.22f * side, 0.3f, 0.12f) * s);
    } else {
        stow = shoulder + at.B * (Vector3(0.1f * side, -0.52f, 0.02f) * s);
        stowRot = at.B * E(80.0f, 0.0f, 0.0f);
        via = shoulder + at.B * (Vector3(0.24f * side, -0.3f, 0.22f) * s);
    }
    const float t = Ease::InOutSine(Clamp01(at.St.Stow));
    at.P = Vector3::Lerp(Vector3::Lerp(at.P, via, t), Vector3::Lerp(via, stow, t), t);
    at.R = hold == HoldClass::Bow ? OverTheShoulder(at.R, UprightBow(at), stowRot, t)
                                  : Quaternion::Slerp(at.R, stowRot, t);
    if (!at.St.DrawnFrom) return;
    if (hold != HoldClass::Bow) {
        FromWhereTaken(at, *at.St.DrawnFrom);
    } else if (OnTheBowsSide(at, *at.St.DrawnFrom)) {
        at.R = Quaternion::Slerp(UprightBow(at), at.R, OnItsWay(at));
        FromWhereTaken(at, *at.St.DrawnFrom);
    }
}

// Turned the shortest way from low ready onto the back, the bow lay flat across the chest and then the head as it
// went, and the body pushed it out now in front and now behind: its hand leapt 24-56 cm in a frame as it was put away.
// It stands upright at the side instead on its way out past the shoulder, and is turned onto the back from there.
Quaternion AvatarHold::OverTheShoulder(Quaternion held, Quaternion upright, Quaternion stowed, float t) {
    return Quaternion::Slerp(Quaternion::Slerp(held, upright, t), Quaternion::Slerp(upright, stowed, t), t);
}

Quaternion AvatarHold::UprightBow(const Solving& at) {
    return at.B * E(0.0f, BowTurnedOut * (at.Spec.LeftMain ? -1.0f : 1.0f), 0.0f);
}

// Drawn, an item is taken where the hand is, empty or just through putting another away, and not where it lies put
// away: taken there, it brought the hand to the back or the hip within a frame, 63-81 cm. It is turned as on its way
// out all the same: turned as the hand was, a rifle taken at the hip where a pistol was put away pointed down the
// thigh, and the palm's seat on the new grip took it 1.8-2.6 cm into the body. The bow is taken upright, as it stands
// at the side on its way out: turned as it lies on the back, it lay across the thigh and 5 cm in the body.
void AvatarHold::FromWhereTaken(Solving& at, Vector3 grip) {
    const Vector3 origin = grip - at.R * at.Spec.Grip;
    at.P = Vector3::Lerp(origin, at.P, OnItsWay(at));
}

float AvatarHold::OnItsWay(const Solving& at) {
    return Ease::InOutSine(Clamp01((1.0f - at.St.Stow) / TakenOverShare));
}

// The bow's hand can be left across the body by the item before, as the pistol's second hand is at the right hip: the
// bow, upright there with its string behind its grip, was carried up through the belly, 4.6 cm in the body. It is
// taken where it lies put away, as before.
bool AvatarHold::OnTheBowsSide(const Solving& at, Vector3 grip) {
    const float side = at.Spec.LeftMain ? -1.0f : 1.0f;
    return Vector3::Dot(grip - at.M, at.B * Vector3::Right) * side > 0.0f;
}

void AvatarHold::SteadyCarryStep(Solving& at) {
    const HoldState& st = at.St;
    const bool steady = SteadyCarry && _clipCarry < 0.001f && at.Class() == HoldClass::LongGun && st.Dt > 0.0f &&
                        st.Dt < 0.5f && st.Action < 0.5f && st.Stow < 0.001f && st.Reload < 0.0f;
    if (!steady) {
        _carrySet = false;
        _carryAim = st.Aim;
        return;
    }
    const Node* torso = _bones.Torso;
    const Quaternion torsoRot = torso ? torso->Rotation() : at.B;
    const Vector3 torsoPos = torso ? torso->Position() : at.ShR;
    const Vector3 localPos = torsoRot.Inverse() * (at.P - torsoPos);
    const Quaternion localRot = torsoRot.Inverse() * at.R;
    const Quaternion trunk = at.B.Inverse() * torsoRot;
    if (!_carrySet) {
        _carryPos = localPos;
        _carryRot = localRot;
        _carryTrunk = trunk;
        _carrySet = true;
    }
    const float trunkTurn = Quaternion::Angle(_carryTrunk, trunk) * DegToRad / st.Dt;
    _carryTrunk = trunk;
    const float rate = SteadyRate + SteadyAimRate * std::abs(st.Aim - _carryAim) / st.Dt +
                       SteadyTrunkRate * Max(trunkTurn - StridingTrunkTurn, 0.0f);
    const float share = 1.0f - std::exp(-rate * st.Dt);
    _carryPos = Vector3::Lerp(_carryPos, localPos, share);
    _carryRot = Quaternion::Slerp(_carryRot, localRot, share);
    at.P = torsoPos + torsoRot * _carryPos;
    at.R = torsoRot * _carryRot;
    _carryAim = st.Aim;
}

}  // namespace OstrelKethra::Client
