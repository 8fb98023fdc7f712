#include "hands/solver/GripPrefill.h"

#include <array>
#include <cmath>
#include <span>

namespace OstrelKethra::Client {
namespace {

constexpr int BendSteps = 8;  // From the least bend to the most, all joints of a finger alike.
// Degrees aside at the knuckle, as far as a finger fans or aims, and at the thumb's root, as far as it swings: round
// a fist, and out to the open side where nothing else fits.
constexpr std::array FingerSides{-8.0f, 0.0f, 8.0f};
constexpr std::array ThumbSides{-35.0f, -15.0f, 5.0f, 25.0f, 45.0f};
constexpr float SkinReach = 0.02f;  // Metres from a segment's bone to where the solve reads the field.
// Capsules in a sweep: each segment at each bend and side.
constexpr std::size_t SweepSize =
    (BendSteps + 1) * ((Finger::Count - 1) * FingerSides.size() + ThumbSides.size()) * Phalanx::Count;
// A sample reads the corners of the lattice's cell that holds it, up to a cell's diagonal away.
const float CellReach = std::sqrt(3.0f) * DistanceLattice::FieldStep;

// The finger's joints bent alike, this share of the way from their least bend to their most.
std::array<float, Phalanx::Count> Bent(int finger, float share) {
    std::array<float, Phalanx::Count> flex{};
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        flex[phalanx] = Lerp(HandRig::MinOf(joint), HandRig::MaxOf(joint), share);
    }
    return flex;
}

void AddSegments(const HandPose& pose, const GripTarget& target, int finger, std::vector<GripCapsule>& sweep) {
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        GripCapsule segment = target.InItem({pose.A(joint), pose.B(joint), SkinReach});
        segment.Radius += CellReach;
        sweep.push_back(segment);
    }
}

void SweepFinger(HandPose& pose, const GripTarget& target, int finger, std::vector<GripCapsule>& sweep) {
    const std::span<const float> sides = finger == Finger::Thumb ? std::span<const float>(ThumbSides) : FingerSides;
    for (int step = 0; step <= BendSteps; ++step) {
        for (const float side : sides) {
            pose.SetFinger(finger, Bent(finger, static_cast<float>(step) / BendSteps), side);
            AddSegments(pose, target, finger, sweep);
        }
    }
}

}  // namespace

void GripPrefill::Sweep(HandPose& pose, const GripTarget& target, std::vector<GripCapsule>& sweep) {
    sweep.clear();
    for (int finger = 0; finger < Finger::Count; ++finger) SweepFinger(pose, target, finger, sweep);
}

void GripPrefill::Fill(HandPose& pose, const GripTarget& target, std::vector<GripCapsule>& sweep) {
    if (!target.Placed()) return;
    Sweep(pose, target, sweep);
    target.Surface->FillFastWithin(sweep);
}

GripPrefill::GripPrefill(std::shared_ptr<const HandRig> rig) : _work(std::make_shared<FillWork>(std::move(rig))) {
    _work->Sweep.reserve(SweepSize);
    _work->Target.Capsules.reserve(2 * HandRig::Count);
    _job = Job::Idle([work = _work] { Fill(work->Pose, work->Target, work->Sweep); });
}

void GripPrefill::Start(const HandPose& pose, GripTarget& target) {
    if (!_work || !target.Placed() || target.Surface.get() == _filled || !_job.IsDone()) return;
    _filled = target.Surface.get();
    _work->Pose = HandPose(*_work->Rig, pose);  // The hand's own rig may go before the fill ends.
    target.SnapshotInto(_work->Target);
    _job.Rerun();
}

}  // namespace OstrelKethra::Client
