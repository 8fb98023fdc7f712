// Brings a hand to a grip: two-bone inverse kinematics with a shoulder that leans after it, and a hand that turns a
// little on the handle rather than break its wrist. What it adds of its own is smoothed over time.
#pragma once

#include <optional>

#include "firstperson/arms/character/ArmSkeleton.h"

namespace OstrelKethra::Client {

// How much freedom one solve has.
struct ArmManner {
    float DeviationLimit = 30.0f;  // Degrees that the hand may turn about the grip point to straighten the wrist.
    float FlexionLimit = 30.0f;
    bool MayRollOnHandle = true;
    float ElbowOut = 0.22f;            // The sideways part of an elbow that hangs down by 1.
    float WristNeutral = 0.9f;         // How far the elbow leaves its hint for where it would keep the wrist straight.
    std::optional<Vector3> ElbowHint;  // A point in the view, in place of the hanging elbow.
};

class ArmIk {
public:
    explicit ArmIk(const ArmSkeleton& arm) : _arm(arm) {}

    // Before each solve. However often that is, the smoothing advances once a frame, from the last solve of the frame
    // before.
    void BeginSolve();
    // After it, the next grip starts as it would in a fresh arm. Eased from where the last item left them, the elbow
    // and the hand's turn on the grip may settle in another of the ways that the arm can hold the same grip.
    void StartOver();
    // `grip` is in the world.
    void Reach(const Pose& grip, const ArmManner& manner);

    // How far the wrist's target lay beyond the arm.
    float Short() const { return _short; }
    Vector3 ShoulderOff() const { return _lastFrame.Shoulder; }
    Quaternion TurnShown() const { return _turnShown.value_or(Quaternion::Identity); }
    float RollTotal() const { return _rollTotal; }
    float RollWrist() const { return _rollWrist; }

private:
    // In the view.
    struct Smoothed {
        Vector3 Shoulder;             // Its shift.
        std::optional<Vector3> Pole;  // The way the elbow points.
    };

    // The triangle of shoulder, elbow and wrist, before the elbow's way is chosen.
    struct Span {
        Vector3 Shoulder;
        Vector3 Direction;  // To the wrist.
        float Length = 0.0f;
        Vector3 ElbowFoot;         // On the line to the wrist,
        float ElbowHeight = 0.0f;  // and this far from it.
    };

    void StraightenWrist(Vector3 gripPoint, const ArmManner& manner);
    void RollOnHandle(const Pose& grip, const ArmManner& manner);
    Quaternion SmoothedTurn(Quaternion turn);
    void ShareRoll();

    void PlaceHand(Vector3 gripPoint, Quaternion hand, const ArmManner& manner);
    void LeanShoulder(Vector3 wrist);
    Span SpanTo(Vector3 wrist) const;
    Vector3 ElbowDirection(const Span& span, Vector3 straightElbow, const ArmManner& manner);
    Vector3 ClearOfEye(const Span& span, Vector3 pole, Vector3 hanging) const;

    const ArmSkeleton& _arm;
    Smoothed _lastFrame;
    Smoothed _latest;
    int _stepFrame = -1;
    std::optional<Quaternion> _turnShown;
    int _turnFrame = -1;
    float _short = 0.0f;
    float _rollTotal = 0.0f;
    float _rollWrist = 0.0f;
};

}  // namespace OstrelKethra::Client
