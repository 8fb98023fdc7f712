// One finger tried against the target at many angles: the searches that close it until it touches, the fixed lattice
// of angles, and the last polish, among whose answers the fits of single fingers choose.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "hands/solver/FingerFit.h"

namespace OstrelKethra::Client::HandContact {

inline constexpr float SkinRange =
    0.02f;  // Metres from the item beyond which a skin point's distance is not told apart.

// The fixed lattice of angles that every joint is tried at, in degrees.
inline constexpr FingerFlex LatticeStep{6.0f, 7.5f, 7.5f};
// From straight to fully closed.
inline constexpr std::size_t KnuckleAngles =
    static_cast<std::size_t>(HandRig::FingerMax[Phalanx::Proximal] / LatticeStep[Phalanx::Proximal]) + 1;
// Metres beyond resting that a segment still touches the item from, and metres into the item's surface that it may
// sink, each leaving room for the distances' error.
inline constexpr float Reach = 0.0015f;
inline constexpr float ReachDepth = 0.001f;
inline constexpr int RefinePasses = 6;

constexpr FingerFlex WithTip(float proximal, float intermediate) {
    return {proximal, intermediate, DipShare * intermediate};
}

class FingerTrial {
public:
    FingerTrial(HandPose& pose, const GripTarget& target, int finger, float side, float squeeze, bool bendsTip = false)
        : _pose(pose), _target(target), _finger(finger), _side(side), _squeeze(squeeze), _bendsTip(bendsTip) {}

    void Put(const FingerFlex& flex) { _pose.SetFinger(_finger, Bent(flex), _side); }
    bool Squeezes() const { return _squeeze > 0.0f; }

    // The finger as it lies when put: where the tip bends with the middle joint, at least as far as that takes it.
    FingerFlex Bent(FingerFlex flex) const;

    // From resting, in the pose that was last put.
    float Gap(int phalanx) const { return SegContact(_pose, _target, HandRig::Id(_finger, phalanx)) - Stop + _squeeze; }
    float LeastGap(int firstPhalanx) const { return FingerNear(_pose, _target, _finger, firstPhalanx) + _squeeze; }

    // How deep the finger's skin lies in the item itself, read exactly: the quick distances round off a blade's thin
    // edge, where a bent tip read 0.6 mm in lay 4 mm in.
    float DepthOnTheItem(const FingerFlex& flex);

    float Penetration(const FingerFlex& flex);

    float Cost(const FingerFlex& flex);

    // Closes the knuckle further, until its own segment touches or, with `wholeFinger`, any does. With `mayOpen`, a
    // knuckle that starts in too deep opens as far as straight; otherwise no further than where it starts.
    FingerFlex CloseProximal(FingerFlex from, bool wholeFinger, bool mayOpen = false);

    FingerFlex CloseIntermediate(FingerFlex from, bool mayOpen = false);

    FingerFlex CloseDistal(FingerFlex flex);

    // All joints together, as a hand closes on nothing.
    FingerFlex CloseEvenly();

    // Each joint in turn closes until the finger beyond it touches, with the joints beyond it straight. The tip is
    // not tied to the joint before it, so on a grip thicker than the finger's curl the middle segment still comes down
    // onto it instead of hanging while the tip touches.
    // Skin that is already in the item where the joint is straight, as at a knuckle pressed onto a thick grip, hardly
    // moves as the joint bends: it may stay as deep as it was, and only the rest of the finger is closed onto the item.
    FingerFlex LayDown();

    void RememberDepths(int firstPhalanx);

    float GapBeyondStart(int firstPhalanx) const;

    const std::vector<SkinPoint>& SkinOf(int phalanx) const;

    // A resting finger whose curve stops short of the item closes at the knuckle until some of it rests there.
    // Its middle segment is the one that rests: the knuckle closes until that segment lies on the item, with the tip
    // straight so that it does not touch first, and the tip then bends no further than its curve until it rests too.
    FingerFlex LayOnto(const FingerFlex& flex);

    // Where neither lays the middle segment on the item, as on a receiver whose edge the tip meets first, the knuckle
    // is swept through a resting finger's range, the middle segment closing at each until it rests and the tip
    // following it no further than its curve.
    FingerFlex RestAlong(const FingerFlex& curve);

    FingerFlex MiddleOnto(FingerFlex flex);

    // How far the middle segment is from resting, or any segment too deep, counting for more.
    float RestingMisfit(const FingerFlex& flex);

    // How far the worst segment is from resting: a gap, or a depth that counts for more.
    float Misfit(const FingerFlex& flex);

    // How far one segment is from resting, a depth counting for more, as does a gap beyond reach while a fit that
    // reaches is sought; 0 when it rests. Beyond the reach of the distances, all gaps are alike.
    float SegmentMisfit(int phalanx) const;

    struct Candidate {
        FingerFlex Flex{};
        float Score = Infinity;
    };
    // The best of the lattice at each of its knuckle angles, the best first.
    using LatticeRows = std::array<Candidate, KnuckleAngles>;

    // Every knuckle and middle angle of the lattice, each with the tip that rests best beyond them, and the best of
    // them, made finer. Unlike a finger that closes until it touches, a fixed search answers alike for places a hair
    // apart.
    FingerFlex SearchLattice();

    LatticeRows SearchRows();

    static float KnuckleAngle(std::size_t row) { return LatticeStep[Phalanx::Proximal] * static_cast<float>(row); }

    // The better of `best` and the lattice's fits at one knuckle angle.
    Candidate BestAtKnuckle(float knuckleAngle, Candidate best);

    // The lattice made finer about a point of it, twice.
    FingerFlex Refined(const FingerFlex& start);

    // Of the lattice's best few knuckle angles, each made finer, the best fit that reaches the item with every segment.
    std::optional<FingerFlex> BestReaching();

    // Of the whole lattice searched again with a little more depth taken as resting, the best fit that reaches the item
    // with every segment, pressing in no further than that. Where none reaches, the one that presses in no further
    // and leaves the narrowest widest gap.
    std::optional<FingerFlex> BestPressed();

    // Whether no segment sinks into the item further than a holding finger may press.
    bool PressesNoDeeper(const FingerFlex& flex);

    // Whether every segment lies near enough to resting to touch the item, neither short of it nor sunk in further
    // than `depth`.
    bool Reaches(const FingerFlex& flex, float depth = ReachDepth);

    // By the worst segment, the others deciding between equals.
    static float Score(float knuckle, float middle, float tip);

    // How far the segment that stands furthest off the item is from resting.
    float WidestGap(const FingerFlex& flex);

    float Score(const FingerFlex& flex);

    // With the knuckle and middle joint where `flex` has them.
    std::pair<float, float> BestTip(FingerFlex flex);

    // Every neighbour of `centre` on a lattice this share of the coarse one.
    FingerFlex RefineAbout(const FingerFlex& centre, float share);

    // Lets each joint give a little, for the best contact of all three segments.
    FingerAngles Nudge3(const FingerFlex& start);

private:
    HandPose& _pose;
    const GripTarget& _target;
    int _finger;
    float _side;
    float _squeeze;
    bool _seeksReach = false;
    float _freeDepth = 0.0f;  // Of depth beyond the touching tolerance that counts as resting, in metres.
    bool _bendsTip;
    std::vector<float>& _startDepths = KeptStartDepths();

    // How deep each skin point of a finger starts as it lays down. Solves run on the workers again and again, so each
    // thread keeps this room from one to the next; only a lay-down uses it, and lay-downs do not nest.
    static std::vector<float>& KeptStartDepths();
};

}  // namespace OstrelKethra::Client::HandContact
