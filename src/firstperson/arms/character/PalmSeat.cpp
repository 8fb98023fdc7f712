#include "firstperson/arms/character/PalmSeat.h"

#include <utility>

#include "hands/solver/GripKey.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Press = 0.001f;
constexpr float LeastDepth = -0.03f;
constexpr float NoticeableDepth = 0.0002f;
constexpr float GlideRate = 25.0f;
constexpr float SeatSpeed = 0.04f;  // Metres a second, at most.

constexpr std::size_t MostDepths = 64;
constexpr float PositionStep = 0.001f;
constexpr float DirectionStep = 0.01f;

// A grip that moves less than this from frame to frame, for so many frames, keeps still; a depth worked out this near
// to it fits it. A depth is worked out again only so often, so that a grip that creeps along keeps no worker busy.
constexpr float StillMetres = 0.00005f;
constexpr float StillDegrees = 0.05f;
constexpr int StillFrames = 6;
constexpr int MostSeatings = 4;

std::uint64_t KeyOf(const Pose& grip, const MeshFitRequest& fit) {
    GripKey key(23);
    key.AddItem(fit.Surface.get());
    key.AddPlacement(grip, fit.Space, PositionStep, DirectionStep);
    key.Add(fit.WrapOther ? 1 : 0);
    key.Add(RoundToInt(fit.Along * 100.0f));
    return key.Value();
}

}  // namespace

Vector3 PalmSeat::Step(const Pose& grip, const MeshFitRequest& fit) {
    const std::optional<float> depth = DepthFor(grip, fit);
    if (!ViewArmsSwitches::SmoothSeat) {
        _shown = depth.value_or(0.0f);
    } else if (depth) {
        const float dt = Time::DeltaTime();
        _shown = MoveTowards(_shown, Damp(_shown, *depth, GlideRate, dt), SeatSpeed * dt);
    }

    const Vector3 shift = AlongShift(fit);
    if (std::abs(_shown) <= NoticeableDepth && shift.LengthSq() <= 1e-8f) return {};
    return -(_rig.PalmNormalW() * _shown + shift);
}

// Keyed by the grip frame that the hand really has, which is what the depth is measured with: the hand may still be
// easing its turn towards the wanted grip, or be turned off it to spare the wrist, while the wanted grip stays the
// same.
std::optional<float> PalmSeat::DepthFor(const Pose& grip, const MeshFitRequest& fit) {
    const Pose seatedAt{grip.Position, _arm.Hand->Rotation() * _arm.GripRot};
    Follow(GripKey::OnItem(seatedAt, fit.Space));
    const std::uint64_t key = KeyOf(seatedAt, fit);
    Collect();
    const auto known = _depths.find(key);
    if ((known == _depths.end() || WantsAgain(known->second)) && !_job) {
        _jobKey = key;
        _jobAt = _grip;
        StartJob(grip.Position, fit);
        Collect();
    }
    const auto found = _depths.find(key);
    return found != _depths.end() ? std::optional(found->second.Depth) : std::nullopt;
}

void PalmSeat::Follow(const Pose& onItem) {
    if (std::exchange(_followedFrame, Time::FrameCount()) == Time::FrameCount()) return;
    const bool still = GripKey::LieNear(onItem, _grip, StillMetres, StillDegrees);
    _stillFrames = still ? _stillFrames + 1 : 0;
    _grip = onItem;
}

bool PalmSeat::WantsAgain(const KnownDepth& known) const {
    return _stillFrames >= StillFrames && known.Seatings < MostSeatings &&
           !GripKey::LieNear(known.SeatedAt, _grip, StillMetres, StillDegrees);
}

// The other hand stops this one's fingers, but not its palm: the job sees the item alone.
void PalmSeat::StartJob(Vector3 gripPoint, const MeshFitRequest& fit) {
    std::vector<Vector3> palm;
    for (const Vector3 point : _rig.PalmSkin)
        palm.push_back(gripPoint + _arm.Hand->TransformVector(point - _arm.GripPos));

    GripTarget item;
    item.Surface = fit.Surface;
    item.Space = fit.Space;
    const HandContact::SeatQuery query{_rig.PalmNormalW(), AlongShift(fit), Press, LeastDepth, fit.SeatMax};
    _job = RunTask(
        [palm = std::move(palm), item = item.Snapshot(), query] { return HandContact::SeatPoints(palm, item, query); });
}

void PalmSeat::Collect() {
    if (!_job || (!HandGrip::WaitsForSearches() && !_job.IsDone())) return;
    try {
        const float depth = std::exchange(_job, {}).Get();
        const auto known = _depths.find(_jobKey);
        const int seatings = known != _depths.end() ? known->second.Seatings + 1 : 1;
        if (known == _depths.end() && _depths.size() > MostDepths) _depths.clear();
        _depths[_jobKey] = {depth, _jobAt, seatings};
    } catch (const std::exception&) {
        // A fit that failed leaves no depth behind: the next fit of that key asks again.
    }
}

// From the hand's own grip point to the place along the palm where the item is wanted.
Vector3 PalmSeat::AlongShift(const MeshFitRequest& fit) const {
    return fit.Along > 0.0f ? _rig.AlongW() * (_rig.PalmLengthW() * (fit.Along - ArmSkeleton::GripAlong))
                            : Vector3::Zero;
}

}  // namespace OstrelKethra::Client
