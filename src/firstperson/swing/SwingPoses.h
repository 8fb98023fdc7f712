// The key poses of every melee swing in first person: drawn back, at the blow and after a miss. A swing is played by
// evaluating its keys along its timeline; the styles whose head or blade must meet the aim line also give where the
// hand and the striking face are at the blow.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/combat/Melee.h"

namespace OstrelKethra::Client {

using Shared::SwingStyle;

class SwingPoses {
public:
    // Added to the wrist under the pivot joint, in view-model space.
    struct Key {
        Vector3 Off;    // Metres.
        Vector3 Pivot;  // Euler degrees added to the pivot joint.
        Vector3 Wrist;  // Euler degrees of the wrist.

        static const Key Rest;

        // Unclamped, and angles as plain numbers.
        static Key Lerp(const Key& a, const Key& b, float t);
    };

    struct Swing {
        Key Wind;
        Key Hit;
        Key Through;
        float Draw = 0.6f;  // Share of the wind-up spent drawing back; the rest is the strike.
        float HitStop = 0.06f;
        float Kick = 1.4f;
        float Roll = 0.0f;  // Degrees of camera roll at the strike.
    };

    // Where the blow lands, in view-model space with the eye at the origin.
    struct ImpactGeometry {
        Vector3 Grip;        // The right hand's grip point at the blow.
        Vector3 Ray;         // From the eye towards the struck point; not normalised.
        Vector3 Strike;      // The way the striking face points; not normalised.
        float Along = 0.0f;  // Share of the item's length from the grip at which it strikes.
    };

    // How far into the blow a moment of the swing is, for the view's own effects.
    struct Weights {
        float Wind = 0.0f;
        float Strike = 0.0f;
    };

    static const Swing Punch, Bash, Chop, Pick, Tap, Slash, Heavy, Thrust, Overhead, Stab, Saw;

    static Key K(float ox, float oy, float oz, float px, float py, float pz, float wx, float wy, float wz) {
        return {{ox, oy, oz}, {px, py, pz}, {wx, wy, wz}};
    }

    static const Swing& For(SwingStyle style);

    // `t` seconds since the start, `windup` from the start to the blow, `length` the whole swing.
    static Key Evaluate(const Swing& swing, float t, float windup, float length, bool connected, Weights& weights);
    static Key Evaluate(const Swing& swing, float t, float windup, float length, bool connected) {
        Weights ignored;
        return Evaluate(swing, t, windup, length, connected, ignored);
    }

    // False, with all zero, for the styles that need not meet the aim line.
    static bool Impact(SwingStyle style, ImpactGeometry& impact);

    // The backhand stroke: reflected across the view's vertical plane.
    static Swing Mirror(const Swing& swing);
};

}  // namespace OstrelKethra::Client
