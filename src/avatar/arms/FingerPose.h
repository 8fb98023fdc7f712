// The common shape of a hand's fingers: one curl per finger and how strongly it replaces the animated fingers. Grips,
// gestures, seats and reaches all say what a hand should do in these terms.
#pragma once

#include "base/Math.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct FingerPose {
    // 0 is the finger's rest rotation, 1 bent by its whole range.
    float Index = 0.0f;
    float Middle = 0.0f;
    float Ring = 0.0f;
    float Little = 0.0f;
    float Thumb = 0.0f;
    float Weight = 0.0f;  // 0..1.

    static constexpr FingerPose Of(float index, float middle, float ring, float little, float thumb, float weight) {
        return {index, middle, ring, little, thumb, weight};
    }

    // Every value blends, the weight too; t is clamped to 0..1.
    static constexpr FingerPose Lerp(const FingerPose& a, const FingerPose& b, float t) {
        t = Clamp01(t);
        const auto mix = [t](float from, float to) { return from + (to - from) * t; };
        return {mix(a.Index, b.Index),   mix(a.Middle, b.Middle), mix(a.Ring, b.Ring),
                mix(a.Little, b.Little), mix(a.Thumb, b.Thumb),   mix(a.Weight, b.Weight)};
    }

    // Finger 0..3 index to little, 4 the thumb.
    constexpr float Curl(int finger) const {
        switch (finger) {
            case 0: return Index;
            case 1: return Middle;
            case 2: return Ring;
            case 3: return Little;
            default: return Thumb;
        }
    }

    constexpr FingerPose WithWeight(float weight) const {
        FingerPose pose = *this;
        pose.Weight = weight;
        return pose;
    }

    constexpr bool operator==(const FingerPose&) const = default;

    static const FingerPose Power, Trigger, Cup, Hook, Fist, Relaxed, Open, Pinch;
};

inline constexpr FingerPose FingerPose::Power{0.82f, 0.88f, 0.90f, 0.92f, 0.70f, 1.0f};
inline constexpr FingerPose FingerPose::Trigger{0.32f, 0.90f, 0.92f, 0.94f, 0.65f, 1.0f};
inline constexpr FingerPose FingerPose::Cup{0.50f, 0.55f, 0.58f, 0.60f, 0.45f, 1.0f};
inline constexpr FingerPose FingerPose::Hook{0.55f, 0.62f, 0.60f, 0.90f, 0.80f, 1.0f};
inline constexpr FingerPose FingerPose::Fist{1.0f, 1.0f, 1.0f, 1.0f, 0.85f, 1.0f};
inline constexpr FingerPose FingerPose::Relaxed{0.18f, 0.24f, 0.28f, 0.34f, 0.15f, 0.5f};
inline constexpr FingerPose FingerPose::Open{0.12f, 0.12f, 0.14f, 0.16f, 0.08f, 1.0f};
inline constexpr FingerPose FingerPose::Pinch{0.55f, 0.60f, 0.70f, 0.75f, 0.60f, 1.0f};

}  // namespace OstrelKethra::Client
