/*
 * Blends the key poses of a swing along its timeline. For picks the table of a style, and Evaluate
 * carries the hand from rest to the wind-up and on to the blow, then into a short bounce or a
 * follow-through, and back to rest. Each phase begins at the pose where the one before it ends, so
 * the hand does not jump between them. Mirror derives the backhand from the same tables, while
 * Impact holds separate blow geometry for some of the styles.
 */
#include "firstperson/swing/SwingPoses.h"

#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

using Key = SwingPoses::Key;
using Swing = SwingPoses::Swing;

Swing Make(Key wind, Key hit, Key through, float draw, float hitStop, float kick, float roll) {
    return {wind, hit, through, draw, hitStop, kick, roll};
}

constexpr float ConnectedRecoil = 0.07f;  // Seconds of bounce back off what was struck.
constexpr float RecoilShare = 0.25f;      // How far back towards the wind-up a blow bounces.
constexpr float MissFollow = 0.14f;       // Seconds of follow-through after a miss.
// Seconds. Floor for the return's divisor, so that a swing with hardly any time left after the
// blow does not divide by zero or a negative number.
constexpr float LeastReturn = 0.05f;
constexpr float LeastStrike = 0.001f;

// A reflection in the plane X = 0 flips the sideways offset and the turns about Y and Z, but keeps
// the turn about X. Slash's wind-up pivot of (-2, 6, -2) becomes (-2, -6, 2).
Key Mirrored(const Key& key) {
    return {{-key.Off.X, key.Off.Y, key.Off.Z},
            {key.Pivot.X, -key.Pivot.Y, -key.Pivot.Z},
            {key.Wrist.X, -key.Wrist.Y, -key.Wrist.Z}};
}

// From the pose after the blow back to rest, once the blow's own phase of `hold` seconds is over.
Key Return(const Key& from, float since, float hold, float remaining, SwingPoses::Weights& weights) {
    // With 0.5 s left after the blow and a hold of 0.14 s, the return lasts 0.36 s. The clamp
    // matters because Key::Lerp would run past rest.
    const float e = Ease::InOutCubic(Clamp01((since - hold) / Max(remaining - hold, LeastReturn)));
    weights.Strike = 1.0f - e;
    return Key::Lerp(from, Key::Rest, e);
}

}  // namespace

using SP = SwingPoses;

const Key Key::Rest{};

// Blending each angle as a number fixes the way round: Slash's wrist Y goes from 42 to -40 through
// 1 at the halfway point. Keys more than half a turn apart would take the long way.
Key Key::Lerp(const Key& a, const Key& b, float t) {
    return {a.Off + (b.Off - a.Off) * t, a.Pivot + (b.Pivot - a.Pivot) * t, a.Wrist + (b.Wrist - a.Wrist) * t};
}

// clang-format off
const Swing SP::Punch = Make(K(0, 0, -0.05f, 0, 0, 0, 0, 0, 0),
                             K(-0.11f, 0.075f, 0.25f, -6, -8, -10, 0, 0, 0),
                             K(-0.12f, 0.08f, 0.29f, -6, -8, -10, 0, 0, 0), 0.4f, 0.04f, 0.8f, 0.0f);
// Pivot and wrist each turn 72 degrees about X between wind-up and blow, so the whole arm swings
// and not just the wrist.
const Swing SP::Bash = Make(K(0.02f, 0.05f, -0.04f, -28, 10, -8, -32, 0, 0),
                            K(-0.06f, -0.03f, 0.08f, 44, -18, 12, 40, 0, 0),
                            K(-0.08f, -0.07f, 0.08f, 62, -24, 16, 52, 0, 0), 0.6f, 0.06f, 1.3f, -0.6f);
const Swing SP::Chop = Make(K(0.015f, 0.035f, -0.035f, -5, 2, -1.5f, -30, 10, -9),
                            K(-0.04f, -0.01f, 0.05f, 6, -3, 2, 56, -15, 10),
                            K(-0.075f, -0.07f, 0.04f, 10, -5, 3, 92, -26, 16), 0.6f, 0.075f, 2.0f, -1.2f);
const Swing SP::Pick = Make(K(0, 0.08f, -0.06f, -8, 1, -1, -48, 5, -5),
                            K(-0.03f, -0.02f, 0.06f, 7, -2, 1, 60, -8, 6),
                            K(-0.04f, -0.09f, 0.05f, 11, -3, 2, 96, -12, 8), 0.62f, 0.085f, 2.4f, -0.5f);
const Swing SP::Tap = Make(K(0.005f, 0.02f, -0.02f, -2, 1, -1, -20, 5, -5),
                           K(-0.02f, 0, 0.04f, 3, -1, 1, 40, -8, 6),
                           K(-0.03f, -0.03f, 0.04f, 5, -2, 1, 62, -12, 8), 0.55f, 0.05f, 1.1f, -0.4f);
const Swing SP::Slash = Make(K(0.09f, 0.03f, -0.04f, -2, 6, -2, -10, 42, -58),
                             K(-0.09f, -0.01f, 0.06f, 2, -6, 2, 26, -40, -68),
                             K(-0.22f, -0.04f, 0.03f, 3, -10, 3, 34, -86, -72), 0.55f, 0.05f, 1.1f, -2.0f);
const Swing SP::Heavy = Make(K(0.08f, 0.11f, -0.07f, -6, 5, -3, -48, 32, -18),
                             K(-0.08f, -0.06f, 0.07f, 6, -5, 3, 52, -30, -36),
                             K(-0.17f, -0.15f, 0.04f, 9, -8, 4, 88, -52, -42), 0.68f, 0.08f, 1.8f, -2.4f);
// Nearly all of the motion is along Z, 0.53 m from wind-up to blow, with the angles kept within 3
// degrees so that the point stays on its line.
const Swing SP::Thrust = Make(K(0.02f, 0.025f, -0.13f, -3, 2, 0, -3, 2, 0),
                              K(-0.03f, 0, 0.4f, 2, -2, 0, 2, -2, 0),
                              K(-0.04f, -0.01f, 0.5f, 3, -3, 0, 3, -3, 0), 0.62f, 0.06f, 1.2f, 0.0f);
const Swing SP::Overhead = Make(K(0, 0.11f, -0.07f, -9, 0, -1, -58, 2, -4),
                                K(-0.02f, -0.05f, 0.07f, 8, -1, 1, 66, -4, 2),
                                K(-0.03f, -0.11f, 0.05f, 12, -2, 1, 98, -6, 2), 0.66f, 0.09f, 2.6f, 0.0f);
const Swing SP::Stab = Make(K(0.02f, 0, -0.06f, -2, 1, 0, -8, 0, 0),
                            K(-0.04f, 0.02f, 0.2f, 2, -2, 0, 12, -6, 0),
                            K(-0.05f, 0.02f, 0.26f, 3, -3, 0, 14, -8, 0), 0.45f, 0.04f, 0.8f, 0.0f);
const Swing SP::Saw = Make(K(0, 0.005f, -0.015f, -1, 0, 0, -3, 0, 0),
                           K(-0.005f, -0.005f, 0.03f, 1, 0, 0, 4, 0, 1),
                           K(-0.008f, -0.01f, 0.035f, 1.5f, 0, 0, 6, 0, 1), 0.4f, 0.015f, 0.35f, -0.2f);
// clang-format on

const Swing& SwingPoses::For(SwingStyle style) {
    switch (style) {
        case SwingStyle::Bash: return Bash;
        case SwingStyle::Chop: return Chop;
        case SwingStyle::Pick: return Pick;
        case SwingStyle::Tap: return Tap;
        case SwingStyle::Slash: return Slash;
        case SwingStyle::Heavy: return Heavy;
        case SwingStyle::Thrust: return Thrust;
        case SwingStyle::Overhead: return Overhead;
        case SwingStyle::Stab: return Stab;
        case SwingStyle::Saw: return Saw;
        // Punch has no case of its own, so it shares this branch with any style that is not
        // listed.
        default: return Punch;
    }
}

Key SwingPoses::Evaluate(const Swing& swing, float t, float windup, float length, bool connected, Weights& weights) {
    // Cleared first, so that the rest poses report no effect and a caller's old values never
    // linger.
    weights = {};
    if (t <= 0.0f || t >= length) return Key::Rest;

    const float drawn = swing.Draw * windup;
    // With a wind-up of 0 this test fails for every t that gets here, so the division by `drawn`
    // is never by zero.
    if (t < drawn) {
        const float e = Ease::OutCubic(t / drawn);
        weights.Wind = e;
        return Key::Lerp(Key::Rest, swing.Wind, e);
    }
    if (t < windup) {
        // Wind fades exactly as Strike grows, so the two add up to 1 throughout the strike.
        const float e = Ease::InQuad((t - drawn) / Max(windup - drawn, LeastStrike));
        weights = {1.0f - e, e};
        return Key::Lerp(swing.Wind, swing.Hit, e);
    }

    // Zero at the moment of the blow, where both branches below start from the Hit key.
    const float since = t - windup;
    const float remaining = Max(length - windup, LeastReturn);
    if (connected) {
        // A quarter of the way back to the wind-up: Thrust's Z of 0.4 with a wind-up at -0.13
        // recoils to 0.2675.
        const Key recoil = Key::Lerp(swing.Hit, swing.Wind, RecoilShare);
        if (since < ConnectedRecoil) {
            weights.Strike = 1.0f;
            return Key::Lerp(swing.Hit, recoil, Ease::OutQuad(since / ConnectedRecoil));
        }
        return Return(recoil, since, ConnectedRecoil, remaining, weights);
    }
    if (since < MissFollow) {
        weights.Strike = 1.0f;
        return Key::Lerp(swing.Hit, swing.Through, Ease::OutCubic(since / MissFollow));
    }
    return Return(swing.Through, since, MissFollow, remaining, weights);
}

// Callers must heed the result, since a false answer leaves no usable directions in `impact`, only
// cleared values.
bool SwingPoses::Impact(SwingStyle style, ImpactGeometry& impact) {
    switch (style) {
        case SwingStyle::Chop:
        case SwingStyle::Pick:
        // These three come down from above, so they share one geometry: the face points forward
        // and down, and strikes at 90% of the item's length.
        case SwingStyle::Overhead: impact = {{0.26f, -0.26f, 0.32f}, {-0.01f, -0.13f, 1}, {0, -0.55f, 1}, 0.9f}; break;
        case SwingStyle::Tap: impact = {{0.24f, -0.25f, 0.32f}, {-0.01f, -0.12f, 1}, {0, -0.5f, 1}, 0.92f}; break;
        case SwingStyle::Slash: impact = {{0.24f, -0.25f, 0.33f}, {0, -0.11f, 1}, {-0.6f, -0.25f, 0.75f}, 0.62f}; break;
        case SwingStyle::Heavy:
            impact = {{0.25f, -0.24f, 0.34f}, {0, -0.11f, 1}, {-0.45f, -0.45f, 0.75f}, 0.62f};
            break;
        default: impact = {}; return false;
    }
    return true;
}

// Timing, hit stop and kick have no side and stay as they are; the camera roll changes sign with
// the poses. Mirroring twice gives back the original swing.
SwingPoses::Swing SwingPoses::Mirror(const Swing& swing) {
    return {Mirrored(swing.Wind), Mirrored(swing.Hit), Mirrored(swing.Through), swing.Draw, swing.HitStop,
            swing.Kick,           -swing.Roll};
}

}  // namespace OstrelKethra::Client
