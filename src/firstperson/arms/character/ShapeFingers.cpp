/*
 * Bends the fingers by writing straight to their bones, either from plain curl amounts or by
 * trying flexes against a simple shape or a trigger point. The trials turn the real joints and
 * measure where the segments land, so each search has to end with a final Set. Joints are settled
 * from the knuckle outwards, because turning one moves all those beyond it. Seat moves nothing: it
 * works out how far the palm should stand back from the grip point.
 */
#include "firstperson/arms/character/ShapeFingers.h"

namespace OstrelKethra::Client::ShapeFingers {
namespace {

using FingerChain = ArmSkeleton::FingerChain;
using Flexes = std::array<float, Phalanx::Count>;  // Degrees, from the knuckle outwards.

// A finger's flex is its curl times a rate that itself rises with the curl.
constexpr Flexes FingerCurlRate{70.0f, 90.0f, 55.0f};
constexpr Flexes FingerCurlRise{18.0f, 10.0f, 12.0f};
constexpr Flexes ThumbCurlRate{18.0f, 32.0f, 30.0f};

constexpr Flexes FingerMax{92.0f, 105.0f, 80.0f};
constexpr Flexes ThumbMax{30.0f, 55.0f, 60.0f};
constexpr Flexes TriggerRest{6.0f, 4.0f, 2.0f};
constexpr Flexes FlatThumb{14.0f, 6.0f, 4.0f};
constexpr Flexes FlatThumbOffsetShare{1.0f, 0.5f, 0.5f};
constexpr float ThumbRootFlex = 20.0f;

// An offset may bend a joint back to this, or this far beyond its limit.
constexpr float LeastFlex = -12.0f;
constexpr float MostOverBend = 15.0f;

constexpr float FingerRadius = 0.09f;  // In palm lengths.
constexpr int ContactSteps = 8;
constexpr int ContactHalvings = 4;

constexpr float LeastPull = 0.01f;
constexpr float TriggerFirstGuess = 25.0f;
constexpr float TriggerLeastFlex = -5.0f;
constexpr float TriggerRefineRange = 12.0f;

constexpr float SeatSearchDepth = 0.1f;
constexpr int SeatHalvings = 12;
constexpr float PalmThickness = 0.012f;
constexpr float PalmGap = 0.002f;
constexpr float LeastSeat = -0.012f;
constexpr float MostSeat = 0.045f;

// The largest flex at which a segment does not touch the shape yet.
float ContactAngle(const FingerChain& finger, int phalanx, float limit, const GripShape& shape, float radius) {
    // Leaves the joint at the last flex tried, not at the one returned; Wrap sets it afterwards.
    const ArmSkeleton::FingerJoint& joint = finger.Joints[phalanx];
    const auto touches = [&](float degrees) {
        joint.Set(degrees);
        const Vector3 start = joint.Bone->Position();
        const Vector3 end = finger.SegEnd(phalanx);
        const auto distanceAt = [&](float along) { return shape.Distance(Vector3::Lerp(start, end, along)); };
        // Only the outer part of the segment is tested, since its root does not move with this
        // joint. The tip may come a little nearer than the rest before it counts as touching.
        return distanceAt(0.6f) < radius || distanceAt(0.8f) < radius || distanceAt(1.0f) < 0.8f * radius;
    };

    // A segment that touches even when straight is not bent back to free it.
    if (touches(0.0f)) return 0.0f;
    float free = 0.0f;
    // Going up from open finds the first contact rather than a free flex beyond the shape. With a
    // limit of 92 the steps are 11.5 degrees, and four halvings narrow the last one to about 0.7.
    // A finger that meets nothing closes to its limit.
    for (int step = 1; step <= ContactSteps; ++step) {
        float next = limit * static_cast<float>(step) / ContactSteps;
        if (!touches(next)) {
            free = next;
            continue;
        }
        for (int i = 0; i < ContactHalvings; ++i) {
            const float middle = (free + next) * 0.5f;
            (touches(middle) ? next : free) = middle;
        }
        break;
    }
    return free;
}

void Wrap(const FingerChain& finger, bool isThumb, float offset, const GripShape& shape, float radius) {
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const float limit = (isThumb ? ThumbMax : FingerMax)[phalanx];
        const float flex = isThumb && phalanx == Phalanx::Proximal
                               ? ThumbRootFlex
                               : ContactAngle(finger, phalanx, limit, shape, radius);
        // The offset is applied before the next segment is searched, so that one meets the shape
        // from where this joint really stands. A knuckle with a limit of 92 can end anywhere from
        // -12 to 107.
        finger.Joints[phalanx].Set(Clamp(offset + flex, LeastFlex, limit + MostOverBend));
    }
}

// Tries evenly spaced flexes of one joint, and leaves it at the one that brings the fingertip's pad nearest.
float AimJoint(const FingerChain& finger, int phalanx, Vector3 trigger, float from, float to, int tries) {
    float best = from;
    float bestSq = Infinity;
    for (int i = 0; i < tries; ++i) {
        // Both ends are tried, which takes at least two tries.
        const float degrees = Lerp(from, to, static_cast<float>(i) / static_cast<float>(tries - 1));
        finger.Joints[phalanx].Set(degrees);
        const Vector3 pad =
            Vector3::Lerp(finger.Joints[Phalanx::Distal].Bone->Position(), finger.SegEnd(Phalanx::Distal), 0.5f);
        const float distanceSq = Vector3::DistanceSq(pad, trigger);
        // Of equally near flexes the first tried, and so the smallest, is kept.
        if (distanceSq >= bestSq) continue;
        best = degrees;
        bestSq = distanceSq;
    }
    finger.Joints[phalanx].Set(best);
    return best;
}

Flexes FindTrigger(const FingerChain& finger, Vector3 trigger) {
    // Each joint is aimed while the others stand still, so they all need a plausible bend to begin
    // with.
    for (const ArmSkeleton::FingerJoint& joint : finger.Joints) joint.Set(TriggerFirstGuess);
    Flexes flex{};
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        flex[phalanx] = AimJoint(finger, phalanx, trigger, TriggerLeastFlex, FingerMax[phalanx], 11);
    // The second round corrects each joint for what the others did since. For the knuckle the
    // first tries lie 9.7 degrees apart, these 4, and they may reach 12 degrees past the first
    // range.
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        flex[phalanx] = AimJoint(finger, phalanx, trigger, flex[phalanx] - TriggerRefineRange,
                                 flex[phalanx] + TriggerRefineRange, 7);
    return flex;
}

void FitTrigger(const FingerChain& finger, Vector3 trigger, float pull, float offset) {
    // At almost no pull the search could hardly show, so it is skipped. Otherwise a joint that
    // rests at 6 and finds the trigger at 40 stands at 23 for half a pull.
    const Flexes pulled = pull > LeastPull ? FindTrigger(finger, trigger) : TriggerRest;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        finger.Joints[phalanx].Set(Lerp(TriggerRest[phalanx], pulled[phalanx], pull) + offset);
}

void LayFlat(const FingerChain& thumb, float offset) {
    // An offset of 10 degrees gives flexes of 24, 11 and 9.
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx)
        thumb.Joints[phalanx].Set(FlatThumb[phalanx] + offset * FlatThumbOffsetShare[phalanx]);
}

}  // namespace

void Curl(const ArmSkeleton& arm, const FingerValues& curls) {
    for (int finger = 0; finger < Finger::Count; ++finger) {
        const float curl = curls[finger];
        for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
            const ArmSkeleton::FingerJoint& joint = arm.Fingers[finger].Joints[phalanx];
            // Half a curl bends a finger's knuckle by 0.5 * (70 + 18 * 0.5) = 39.5 degrees, and a
            // full one by 88.
            const float rate = finger == Finger::Thumb ? ThumbCurlRate[phalanx]
                                                       : FingerCurlRate[phalanx] + FingerCurlRise[phalanx] * curl;
            // Missing bones are passed over one by one, so an incomplete finger still curls with
            // the joints it has.
            if (joint.Bone) joint.Set(curl * rate);
        }
    }
}

void FitFingers(const ArmSkeleton& arm, const ShapeFitRequest& fit) {
    for (int finger = 0; finger < Finger::Count; ++finger) {
        const FingerChain& chain = arm.Fingers[finger];
        // SegEnd needs all three bones; a finger that lacks one keeps the pose it is in.
        if (!chain.IsComplete()) continue;
        const float offset = fit.Offsets[finger] * OffsetDegrees;
        if (finger == Finger::Thumb && fit.ThumbFlat) {
            LayFlat(chain, offset);
        } else if (finger == Finger::Index && fit.Trigger) {
            FitTrigger(chain, *fit.Trigger, fit.Pull, offset);
        } else {
            Wrap(chain, finger == Finger::Thumb, offset, fit.Shape, FingerRadius * arm.PalmLen);
        }
    }
}

std::optional<float> Seat(const ArmSkeleton& arm, const GripShape& shape, Vector3 gripPoint, Vector3 palmNormal) {
    // The distance is negative inside the shape, and the search below needs a start inside to
    // close in on the surface.
    if (shape.Distance(gripPoint) >= 0.0f) return std::nullopt;
    float inside = 0.0f;
    float outside = SeatSearchDepth;
    for (int i = 0; i < SeatHalvings; ++i) {
        // Halves the way back out of the palm until the surface is pinned down. If it lies deeper
        // than the search goes, the result stays near that depth and is clamped below.
        const float middle = (inside + outside) * 0.5f;
        (shape.Distance(gripPoint - palmNormal * middle) < 0.0f ? inside : outside) = middle;
    }
    const float gripPointToSkin = ArmSkeleton::GripOut * arm.PalmLen - PalmThickness;
    // With a palm 0.1 long the skin lies 0.026 behind the grip point; a surface found at 0.03 then
    // moves the hand back by 0.006, gap included. A negative result brings the palm closer
    // instead.
    return Clamp(outside - gripPointToSkin + PalmGap, LeastSeat, MostSeat);
}

}  // namespace OstrelKethra::Client::ShapeFingers
