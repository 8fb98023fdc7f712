#include "firstperson/arms/character/ArmIk.h"

#include <cmath>
#include <utility>

#include "firstperson/arms/character/ArmGoals.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

// The shoulder follows the hand by these shares of the way sideways, down and forwards.
constexpr Vector3 ShoulderFollow{0.06f, 0.05f, 0.07f};
constexpr float MostShoulderLean = 0.03f;
constexpr float ShoulderRate = 10.0f;
// For a grip further away than this share of the arm, the shoulder comes forward.
constexpr float EasyReach = 0.97f;
constexpr float MostShoulderReach = 0.16f;
constexpr float FullStretch = 0.999f;
constexpr float ShortestSpan = 0.01f;

constexpr float ElbowBack = 0.08f;
constexpr float ElbowRate = 12.0f;
// An elbow nearer the eye than this, and not this far below it, puts the arm through the camera's near plane.
constexpr float ElbowClearOfEye = 0.2f;
constexpr float ElbowBelowEye = 0.14f;
constexpr int ElbowLowerSteps = 12;

// Degrees.
constexpr float StraightEnough = 2.0f;
constexpr float SettledTurn = 0.5f;
constexpr float RollTarget = 15.0f;
constexpr float HandleRollMax = 25.0f;
constexpr float ForearmRollMax = 150.0f;
constexpr float TurnSpeed = 60.0f;  // A second.

constexpr int WristPasses = 4;
constexpr float LeastRollLeverage = 0.25f;  // Turning about a handle across the forearm does not unroll it.
// Past it, the roll about the handle comes in over so much more leverage. Taken whole at once, a hand whose forearm
// lay at just that leverage rolled 25 degrees in two frames and not in the next two, and the first-person hand at
// rest on every two-handed tool turned a degree a frame about its grip for good, its wrist moving 1.3 mm a frame, its
// fingers closed where it had lain a frame or two before.
constexpr float RollLeverageFade = 0.1f;
constexpr float TurnRate = 20.0f;
constexpr float ForeShare = 0.85f;  // Of the hand's roll, which the forearm takes.

// Turns a bone so that what lies at `from` comes to lie towards `to`.
void AimBone(Node& bone, Vector3 from, Vector3 to) {
    from -= bone.Position();
    to -= bone.Position();
    if (from.LengthSq() >= 1e-8f && to.LengthSq() >= 1e-8f) bone.Rotate(Quaternion::FromTo(from, to));
}

// How much of its roll a hand takes about a handle that lies along its forearm with this leverage.
float RollShare(float leverage) {
    return Clamp01((std::abs(leverage) - LeastRollLeverage) / RollLeverageFade);
}

}  // namespace

void ArmIk::BeginSolve() {
    if (std::exchange(_stepFrame, Time::FrameCount()) != Time::FrameCount()) _lastFrame = _latest;
}

void ArmIk::StartOver() {
    _lastFrame = _latest = {};
    _turnShown.reset();
}

void ArmIk::Reach(const Pose& grip, const ArmManner& manner) {
    const Quaternion wanted = grip.Rotation * _arm.GripRot.Inverse();
    _arm.ResetToBind();
    PlaceHand(grip.Position, wanted, manner);
    StraightenWrist(grip.Position, manner);
    if (manner.MayRollOnHandle) RollOnHandle(grip, manner);
    if (ViewArmsSwitches::SmoothTurn)
        PlaceHand(grip.Position, wanted * SmoothedTurn(wanted.Inverse() * _arm.Hand->Rotation()), manner);
    ShareRoll();
}

// Each turn moves the wrist and so the forearm, which is why it takes several.
void ArmIk::StraightenWrist(Vector3 gripPoint, const ArmManner& manner) {
    float deviation = 0.0f;
    float flexion = 0.0f;
    for (int pass = 0; pass < WristPasses; ++pass) {
        const WristTurn wrist = _arm.Wrist();
        if (std::abs(wrist.Flexion) <= StraightEnough && std::abs(wrist.Deviation) <= StraightEnough) return;
        const float deviationStep =
            Clamp(deviation + wrist.Deviation, -manner.DeviationLimit, manner.DeviationLimit) - deviation;
        const float flexionStep = Clamp(flexion - wrist.Flexion, -manner.FlexionLimit, manner.FlexionLimit) - flexion;
        if (std::abs(deviationStep) < SettledTurn && std::abs(flexionStep) < SettledTurn) return;

        const Quaternion turn =
            Quaternion::AngleAxis(deviationStep, wrist.PalmNormal) * Quaternion::AngleAxis(flexionStep, wrist.Across);
        PlaceHand(gripPoint, turn * _arm.Hand->Rotation(), manner);
        deviation += deviationStep;
        flexion += flexionStep;
    }
}

void ArmIk::RollOnHandle(const Pose& grip, const ArmManner& manner) {
    const float roll = _arm.Roll();
    const Vector3 handle = grip.Rotation.Forward();
    const float leverage = Vector3::Dot(_arm.ForearmDirection(), handle);
    if (std::abs(roll) <= RollTarget || std::abs(leverage) <= LeastRollLeverage) return;

    const float excess = roll - SignOrOne(roll) * RollTarget;
    const float degrees = Clamp(-excess / leverage, -HandleRollMax, HandleRollMax) * RollShare(leverage);
    PlaceHand(grip.Position, Quaternion::AngleAxis(degrees, handle) * _arm.Hand->Rotation(), manner);
}

Quaternion ArmIk::SmoothedTurn(Quaternion turn) {
    const bool firstThisFrame = std::exchange(_turnFrame, Time::FrameCount()) != Time::FrameCount();
    if (!_turnShown) {
        _turnShown = turn;
    } else if (firstThisFrame) {
        const float dt = Time::DeltaTime();
        const Quaternion eased = Quaternion::Damp(*_turnShown, turn, TurnRate, dt);
        const bool settled = Quaternion::Approximately(*_turnShown, eased);
        _turnShown = (settled ? eased : Quaternion::RotateTowards(*_turnShown, eased, TurnSpeed * dt)).Normalized();
    }
    return *_turnShown;
}

// The model has no twist bones, so a wrist that took all the roll would be wrung thin.
void ArmIk::ShareRoll() {
    _rollTotal = _arm.Roll();
    const Quaternion hand = _arm.Hand->Rotation();
    _arm.Lower->Rotate(
        Quaternion::AngleAxis(Clamp(_rollTotal * ForeShare, -ForearmRollMax, ForearmRollMax), _arm.ForearmDirection()));
    _arm.Hand->SetRotation(hand);
    _rollWrist = _arm.Roll();
}

void ArmIk::PlaceHand(Vector3 gripPoint, Quaternion hand, const ArmManner& manner) {
    const Vector3 wrist = gripPoint - hand * Vector3::Scale(_arm.GripPos, _arm.Hand->LossyScale());
    LeanShoulder(wrist);
    const Span span = SpanTo(wrist);
    _short = Vector3::Distance(wrist, span.Shoulder) - span.Length;

    const Vector3 straightElbow = wrist - hand * _arm.ForeRest * _arm.LowerLen;
    const Vector3 elbow = span.ElbowFoot + ElbowDirection(span, straightElbow, manner) * span.ElbowHeight;
    AimBone(*_arm.Upper, _arm.Lower->Position(), elbow);
    AimBone(*_arm.Lower, _arm.Hand->Position(), span.Shoulder + span.Direction * span.Length);
    _arm.Hand->SetRotation(hand);
}

void ArmIk::LeanShoulder(Vector3 wrist) {
    const Vector3 rest = _arm.Upper->Parent()->TransformPoint(_arm.UpperPos);
    const Vector3 way = _arm.View().InverseTransformVector(wrist - rest);
    const Vector3 lean = Vector3::Scale(ShoulderFollow, {way.X, Min(way.Y, 0.0f), Max(way.Z, 0.0f)});
    _latest.Shoulder = Vector3::Damp(_lastFrame.Shoulder, Vector3::ClampLength(lean, MostShoulderLean), ShoulderRate,
                                     Time::DeltaTime());

    const Vector3 leaning = rest + _arm.View().TransformVector(_latest.Shoulder);
    const float overReach = Vector3::Distance(wrist, leaning) - EasyReach * _arm.Length();
    _arm.Upper->SetPosition(Vector3::MoveTowards(leaning, wrist, Clamp(overReach, 0.0f, MostShoulderReach)));
}

ArmIk::Span ArmIk::SpanTo(Vector3 wrist) const {
    const Vector3 shoulder = _arm.Upper->Position();
    const Vector3 direction = (wrist - shoulder).Normalized();
    const float length = Clamp(Vector3::Distance(wrist, shoulder), ShortestSpan, FullStretch * _arm.Length());
    const float toFoot = (Square(length) + Square(_arm.UpperLen) - Square(_arm.LowerLen)) / (2.0f * length);
    return {shoulder, direction, length, shoulder + direction * toFoot,
            std::sqrt(Max(Square(_arm.UpperLen) - Square(toFoot), 0.0f))};
}

// `straightElbow` is where the elbow would be if the wrist did not bend at all.
Vector3 ArmIk::ElbowDirection(const Span& span, Vector3 straightElbow, const ArmManner& manner) {
    const Node& view = _arm.View();
    const auto offTheLine = [&](Vector3 way, float shortestSq, Vector3 fallback) {
        const Vector3 off = Vector3::ProjectOnPlane(way, span.Direction);
        return off.LengthSq() > shortestSq ? off.Normalized() : fallback;
    };

    const Vector3 hanging =
        offTheLine(view.TransformDirection({manner.ElbowOut * _arm.Side(), -1.0f, -ElbowBack}), 0.0f, {});
    Vector3 pole =
        manner.ElbowHint ? offTheLine(view.TransformPoint(*manner.ElbowHint) - span.Shoulder, 1e-6f, hanging) : hanging;
    if (span.ElbowHeight > 0.001f * _arm.UpperLen)
        pole = Vector3::Slerp(pole, offTheLine(straightElbow - span.ElbowFoot, 1e-8f, pole), manner.WristNeutral)
                   .Normalized();

    pole = view.InverseTransformDirection(pole);
    if (_lastFrame.Pole)
        pole = Vector3::Slerp(*_lastFrame.Pole, pole, DampFactor(ElbowRate, Time::DeltaTime())).Normalized();
    _latest.Pole = pole;
    return ClearOfEye(span, offTheLine(view.TransformDirection(pole), 1e-8f, hanging), hanging);
}

// Swings the elbow back towards the hanging one, as little as will keep the arm out of the camera. A hand raised close
// in front of the face leaves no elbow clear; the hanging one then still keeps it the farther from the eye, where the
// near plane does not cut the forearm open.
Vector3 ArmIk::ClearOfEye(const Span& span, Vector3 pole, Vector3 hanging) const {
    const Node& view = _arm.View();
    const auto elbowOf = [&](Vector3 way) {
        return view.InverseTransformPoint(span.ElbowFoot + way * span.ElbowHeight);
    };
    const auto clear = [&](Vector3 way) {
        const Vector3 elbow = elbowOf(way);
        return elbow.Y <= -ElbowBelowEye || elbow.Length() >= ElbowClearOfEye;
    };
    if (clear(pole)) return pole;
    if (!clear(hanging)) return elbowOf(hanging).Length() > elbowOf(pole).Length() ? hanging : pole;
    float keep = 0.0f, lose = 1.0f;  // Shares of the way from the hanging elbow to the wanted one.
    for (int step = 0; step < ElbowLowerSteps; ++step) {
        const float mid = 0.5f * (keep + lose);
        (clear(Vector3::Slerp(hanging, pole, mid).Normalized()) ? keep : lose) = mid;
    }
    return Vector3::Slerp(hanging, pole, keep).Normalized();
}

}  // namespace OstrelKethra::Client
