// Motions of held tools taken from baked hand clips instead of keys: melee swings and throws, eating and drinking, the
// raise of a tool, and elbow hints for the character's arms. Each turns the clip hand's way from a reference moment
// into a move and a turn, scaled per axis and partly applied, on top of the grip point and item rotation that the keyed
// animation computed. Positions are in the view model's root space. A missing clip or events out of order give nothing,
// and the keyed motion stays.
#pragma once

#include <optional>
#include <string_view>

#include "firstperson/ViewModelMotion.h"
#include "firstperson/arms/ViewPoses.h"
#include "firstperson/swing/SwingPoses.h"
#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {

class ClipMotion {
public:
    struct Tuning {
        Vector3 Axes{1.0f, 0.85f, 0.35f};  // How much of the clip's travel each axis keeps.
        float SwingScale = 0.55f;
        float UseScale = 0.6f;
        float DrawScale = 0.5f;
        float Turn = 0.6f;           // Share of the clip's turn that a swing or a use keeps,
        float DrawTurn = 0.35f;      // and that a raise keeps.
        float FollowShare = 0.25f;   // Of the time after a missed blow spent following through,
        float FollowTravel = 0.35f;  // and how far of the clip's way and turn it goes.
        float FollowTurn = 0.2f;
        Vector3 Mouth{0.0f, -0.12f, 0.17f};  // Where the hand brings food and drink.
    };

    // The keyed hit pose that a swing's clip is bent onto at the blow.
    struct HitTarget {
        const SwingPoses::Swing* Keys = nullptr;
        Vector3 Pivot;  // The hold pose's.
    };

    explicit ClipMotion(const Tuning& tuning) : _tuning(tuning) {}

    static std::string_view SwingTrack(SwingStyle style, ViewPoses::Act act);
    // Names a loaded clip.
    static bool DrawsByClip(const ViewPoses::HoldPose& pose);
    // The hand's move and turn from `rest` to `t`, the turn applied before.
    static Pose Delta(const FpClip& clip, float t, float rest, bool mirror, bool left);

    Vector3 Travel(Vector3 move, float scale) const;
    Quaternion Turn(Quaternion turn) const;

    // Each gives the grip point and item rotation when the clip acts.
    std::optional<Pose> Swing(const FpClip& clip, const ViewModelMotion& motion, ViewPoses::Act act,
                              const HitTarget& hit, const Pose& held) const;
    std::optional<Pose> Use(const FpClip& clip, float progress, const Pose& held) const;
    std::optional<Pose> Draw(const FpClip& clip, float progress, const Pose& held) const;

    // An elbow hint for one arm that swings the elbow out of its hanging place as far as the clip's does.
    static std::optional<Vector3> Elbow(const FpClip& clip, float t, bool left, Vector3 shoulder, Vector3 hand);

private:
    struct SwingPath;
    std::optional<Pose> AfterBlow(const SwingPath& path, const ViewModelMotion& motion, const Pose& held) const;

    Tuning _tuning;
};

}  // namespace OstrelKethra::Client
