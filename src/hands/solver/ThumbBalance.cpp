#include "hands/solver/ThumbBalance.h"

#include <algorithm>
#include <array>
#include <utility>

namespace OstrelKethra::Client::HandContact {
namespace {

// Of the coarse fits of a thumb laid along its item that rests nowhere, how many of those nearest resting by the quick
// distances are judged again on the exact surface.
constexpr std::size_t ExactlyJudged = 12;
// Degrees of the middle's flex and the root's spread that a squeezing thumb left off its haft moves by, and how many
// moves of each size it makes at most.
constexpr std::array BalanceSteps{ReachStep / 4.0f, ReachStep / 8.0f};
constexpr int BalanceMoves = 12;

}  // namespace

// Where no fit of a squeezing fist's thumb rests, the one that comes nearest is judged by the quick distances, each
// millimetre in counting three times a millimetre off, and the tip is left off by as much as that allows: round the
// chainsaw's front handle, the body's second thumb lay along it with its root's flex and its tip's at their limits, its
// middle straight and its tip 2.8 mm off where the hand rests and up to 4.5 mm a millimetre away. Bent a few degrees at
// the middle, the tip comes onto the handle while the middle sinks in a millimetre. So the thumb then bends its middle
// and turns its root, a step at a time, for as long as that brings it nearer holding on the exact surface: its tip
// nearer the item or the fingers, and no part of it or the ball of the thumb deeper in.
LaidFit ThumbBalance::Balanced(const LaidFit& nearest) {
    FingerAngles angles = nearest.Angles;
    float off = ExactlyOff(angles);
    for (const float step : BalanceSteps) {
        for (int move = 0; move < BalanceMoves; ++move) {
            const std::optional<FingerAngles> nearer = NearerHolding(angles, step, off);
            if (!nearer) break;
            angles = *nearer;
        }
    }
    return _reach.Judged(_gauge.Pose(angles));
}

// The first of the moves by `step` that brings the thumb nearer holding than `off`, which it then sets.
std::optional<FingerAngles> ThumbBalance::NearerHolding(const FingerAngles& from, float step, float& off) {
    for (const auto& [bend, turn] : {std::pair{step, 0.0f}, {-step, 0.0f}, {0.0f, step}, {0.0f, -step}}) {
        FingerAngles trial = from;
        trial.Flex[Phalanx::Intermediate] =
            Clamp(trial.Flex[Phalanx::Intermediate] + bend, 0.0f, HandRig::ThumbMax[Phalanx::Intermediate]);
        trial.Side = _reach.Spread(trial.Side + turn);
        trial.Flex[Phalanx::Distal] = _reach.Closed(trial.Flex, trial.Side, Phalanx::Distal);
        const float trialOff = ExactlyOff(trial, off);
        if (!(trialOff < off)) continue;
        off = trialOff;
        return trial;
    }
    return std::nullopt;
}

// How far the thumb is from holding on the exact surface: its tip's gap to the item or the fingers it closes over, or
// how deep any segment, or the ball of the thumb, lies in. The exact surface is dear, so the reading stops as soon as
// it comes to `beat`, and is then no nearer than that.
float ThumbBalance::ExactlyOff(const FingerAngles& angles, float beat) {
    _pose.SetFinger(Finger::Thumb, angles.Flex, angles.Side);
    float off = _pose.Nearest(*_pose.Rig().Skin[TipJoint], [&](Vector3 at) {
        return Min(_target.SurfaceDistance(at, RestRange).Distance, _gauge.FingersDistance(at));
    });
    for (int joint = RootJoint; joint <= TipJoint && off < beat; ++joint)
        off = Max(off, -SegContactExact(_pose, _target, joint));
    if (!(off < beat)) return off;
    const float ball = _pose.Nearest(*_pose.Rig().ThumbBall,
                                     [&](Vector3 at) { return _target.SurfaceDistance(at, RestRange).Distance; });
    return Max(off, -ball);
}

// Where no fit of a second hand's thumb laid along its item rests, the quick distances, which count a millimetre in as
// three off, chose a tip that stands off: cupping the first hand on the first-person pistol within its cone, the thumb
// stood with its tip 4.4 mm off where it rests, while one spread to the edge of the cone and lying straight along the
// flank came within 2 mm of holding there. So the refined fit and the coarse fits nearest resting are judged on the
// exact surface, the gap and the depth alike, and the nearest to holding is balanced from there. A gun's first hand
// keeps the quick choice: judged so, the third-person pipe shotgun's first thumb lay 4 mm in its own fingers.
LaidFit ThumbBalance::NearestExactly(const LaidFit& refined, std::span<LaidFit> all) {
    const std::size_t judged = Min(all.size(), ExactlyJudged);
    std::ranges::partial_sort(all, all.begin() + judged, {}, &LaidFit::Misfit);
    LaidFit nearest = refined;
    float nearestOff = ExactlyOff(refined.Angles);
    for (const LaidFit& fit : all.first(judged)) {
        const float off = ExactlyOff(fit.Angles, nearestOff);
        if (off < nearestOff) {
            nearest = fit;
            nearestOff = off;
        }
    }
    return nearest;
}

}  // namespace OstrelKethra::Client::HandContact
