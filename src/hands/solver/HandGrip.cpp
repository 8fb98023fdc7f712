#include "hands/solver/HandGrip.h"

#include <array>
#include <atomic>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "hands/solver/GripKey.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/OwnSegments.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::size_t MostAnswers = 96;  // Before the next one is stored; the cache is then emptied.
constexpr float MaxSpeed = 300.0f;       // Degrees a second,
constexpr float MaxStep = 5.0f;          // and in any one frame.
constexpr float PointStep = 0.002f;
constexpr float ArrivedDegrees = 0.01f;

// A hand that moves less than this from frame to frame, for so many frames, keeps still.
constexpr float StillMetres = 0.00005f;
constexpr float StillDegrees = 0.05f;
constexpr int StillFrames = 6;
// An answer solved this near to where a still hand lies fits it; further off, it is solved again, but only so often,
// so that a hand that creeps along its item does not keep the workers busy.
constexpr float SolvedNearMetres = 0.00005f;
constexpr float SolvedNearDegrees = 0.05f;
constexpr int MostSolvesOfAnAnswer = 4;
// A hand that never keeps still, as one that sways on its item, is solved again whenever it has come this far from
// where its answer was solved, however often it comes back: a third of a millimetre off, a thumb that rested on a
// hatchet's handle sank 6 mm into it.
constexpr float DriftedMetres = 0.0002f;
constexpr float DriftedDegrees = 0.1f;
// Answers are kept by where the hand lies on the item, not by where the other hand's fingers lie. Once those have moved
// on this far from where the answer was solved among them, a hand that refines its grip has it solved again, whether or
// not it keeps still.
constexpr float BlockersMovedMetres = 0.001f;
// Where answers are weighed by how far from the hand they were solved, a degree of turn counts as a millimetre.
constexpr float MetresPerDegree = 0.001f;

// Frames that a moving hand's solve is put off for at most, and the share of each answer's frames that the hand's
// reckoning of how long answers take moves by.
constexpr int MostDeferredFrames = 12;
constexpr float AnswerFramesEase = 0.3f;

// Weights and blends beyond these count as 0 and 1.
constexpr float NextToNothing = 0.001f;
constexpr float NextToAll = 0.999f;

std::atomic<int> runningJobs = 0;
// In lockstep, the solves started in the frame counted.
int startsFrame = -1;
int startsInFrame = 0;

// A job gives its place back itself, so that a hand that is destroyed meanwhile cannot keep it for good.
struct JobSlotRelease {
    ~JobSlotRelease() { --runningJobs; }
};

}  // namespace

HandGrip::HandGrip(HandRig rig) : _rig(std::make_shared<const HandRig>(std::move(rig))), _surfaceEase(*_rig) {
    if (!Valid()) return;
    _cache.reserve(MostAnswers + 1);
    _work = std::make_shared<SolveWork>(_rig);
    if (WorkerCount() >= WorkersToPrefill) _prefill = GripPrefill(_rig);
    // The other hand's bones, the most a target holds, and this hand's own, which the solve lays among them.
    _work->Target.Capsules.reserve(2 * HandRig::Count);
    _job = Job::Idle([work = _work] {
        const JobSlotRelease release;
        work->Answer = HandContact::Solve(work->Pose, work->Target, work->Request);
    });
}

bool HandGrip::ApplyBlend(GripTarget& target, const GripRequest& from, const GripRequest& to, float blend,
                          float weight) {
    if (!Valid() || !target.Valid() || weight <= NextToNothing) {
        Collect();
        return false;
    }

    target.Refresh();
    Follow(target);
    Track(target);
    const bool needsFrom = blend < NextToAll;
    const bool needsTo = blend > NextToNothing;
    const std::optional<CachedAnswer> first = Get(target, needsFrom ? from : to);
    const std::optional<CachedAnswer> second = needsFrom && needsTo ? Get(target, to) : first;
    // The item counts as shown only once both ends have a grip for it: marked at the first, the second would find no
    // stand-in, nothing would be mixed, and the last item's fingers would stay on this one.
    if (first && second) {
        Mix(*first, *second, blend);
        _shownItem = target.Surface.get();
    }
    if (!_hasAnswer) return false;

    const HandAngles before = _applied;
    if (const std::optional<float> limit = StepLimit()) {
        Ease(*limit);
        const GripRequest& answered = blend < 0.5f ? from : to;
        _surfaceEase.Keep(before, _applied, _goal, target, *limit, HandContact::ThumbPresses(answered));
    }
    WriteBones(weight);
    return true;
}

bool HandGrip::KeptWaiting() const {
    return _waitedFrame == Time::FrameCount();
}

bool HandGrip::Settled() const {
    if (!_hasAnswer || _solving) return false;
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        if (std::abs(_applied.Flex[joint] - _goal.Flex[joint]) > ArrivedDegrees ||
            std::abs(_applied.Side[joint] - _goal.Side[joint]) > ArrivedDegrees)
            return false;
    }
    return true;
}

bool HandGrip::Holds(int frames, float seconds) const {
    return _hasAnswer && !_solving && !KeptWaiting() && _outdatedFrame != Time::FrameCount() &&
           Time::FrameCount() - _storedFrame >= frames && Time::Now() - _storedTime >= seconds;
}

void HandGrip::Offset(int finger, float degrees) {
    if (degrees == 0.0f || !_hasAnswer) return;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        _rig->Set(joint, _applied.Flex[joint] + degrees, _applied.Side[joint]);
    }
}

void HandGrip::Clear() {
    _cache.clear();
    _hasAnswer = false;
    _goalSolvedAt.reset();
    _shownItem = nullptr;
    ++_generation;
}

std::uint64_t HandGrip::Key(const GripTarget& target, const GripRequest& request) const {
    GripKey key(Kind(target, request));
    key.AddPlacement(_rig->Hand->WorldPose(), target.Space, PosStep, RotStep);
    return key.Value();
}

std::uint64_t HandGrip::Kind(const GripTarget& target, const GripRequest& request) {
    GripKey key(17);
    key.AddItem(target.Surface.get());
    key.Add(static_cast<int>(request.Index));
    key.Add(static_cast<int>(request.Thumb));
    key.Add(request.Version);
    key.Add(RoundToInt(request.Fan));
    key.Add(RoundToInt(request.Squeeze * 10000.0f));
    key.Add(request.Corner ? 1 : 0);
    key.Add(request.CurlsTips ? 1 : 0);
    key.Add(request.LaysThumb ? 1 : 0);
    key.Add(static_cast<int>(target.Capsules.size()));
    if (target.Space && request.Index != IndexMode::Wrap)
        key.Add(target.Space->InverseTransformPoint(request.Point), PointStep);
    return key.Value();
}

std::optional<HandGrip::CachedAnswer> HandGrip::Get(GripTarget& target, const GripRequest& request) {
    Collect();
    const std::uint64_t kind = Kind(target, request);
    const std::uint64_t key = Key(target, request);
    const CachedAnswer* cached = Find(key);
    std::optional<CachedAnswer> known = cached ? std::optional(*cached) : StandIn(kind, target);
    if (cached && !WantsAgain(*cached)) return known;

    if (Async) {
        // The grip that stands in, or the one the hand shows on this item meanwhile.
        const bool shows = known || (_hasAnswer && target.Surface.get() == _shownItem);
        if (!Busy() && JobSlotFree() && MayBeginSolve(shows)) StartJob(key, target, request);
        if (_jobFrame != Time::FrameCount()) {
            // No solve of this place began: the hand waits for its first answer here, or for a fresher one.
            int& waitedFrame = cached ? _outdatedFrame : _waitedFrame;
            waitedFrame = Time::FrameCount();
        }
        return known;
    }
    HandPose pose(*_rig);
    pose.Snapshot();
    const HandAngles answer = HandContact::Solve(pose, target, request);
    Store(key, kind, answer, GripKey::OnItem(_rig->Hand->WorldPose(), target.Space), Blockers::Of(target));
    return *Find(key);
}

// Until the answer for where the hand lies comes in, the answer solved nearest to there stands in for it. A hand that
// has just taken another item would otherwise go on showing the fingers as they closed on the last one: on a busy
// machine for a second or more, a cupping hand's fingers standing open a few centimetres off the new gun and sunk into
// it elsewhere. And a hand that sways on its item would show whichever answer came in last, solved wherever the hand
// was when its solve began: a body's second hand rolls 11 degrees round the chainsaw's front handle at each step, its
// answers came in 5 to 16 frames after they were asked for on a loaded machine, and its thumb was drawn up to 14 mm
// from where its answer was solved, 3.0 mm into the handle, where answers solved within a frame of where they are
// drawn lie at most 2.3 mm in. So an answer solved nearer than the one shown takes its place; one solved further off
// does not, nor does one for another request while the goal is of this one.
std::optional<HandGrip::CachedAnswer> HandGrip::StandIn(std::uint64_t kind, const GripTarget& target) const {
    const Pose now = GripKey::OnItem(_rig->Hand->WorldPose(), target.Space);
    const CachedAnswer* nearest = NearestSolved(kind, now);
    if (!nearest) return std::nullopt;
    if (target.Surface.get() != _shownItem) return *nearest;
    if (!_goalSolvedAt || _goalKind != kind) return std::nullopt;
    if (!(Off(nearest->SolvedAt, now) < Off(*_goalSolvedAt, now))) return std::nullopt;
    return *nearest;
}

const HandGrip::CachedAnswer* HandGrip::NearestSolved(std::uint64_t kind, const Pose& now) const {
    const CachedAnswer* nearest = nullptr;
    float nearestOff = Infinity;
    for (const CachedAnswer& cached : _cache) {
        if (cached.Kind != kind) continue;
        const float off = Off(cached.SolvedAt, now);
        if (off >= nearestOff) continue;
        nearest = &cached;
        nearestOff = off;
    }
    return nearest;
}

float HandGrip::Off(const Pose& solvedAt, const Pose& now) {
    return Vector3::Distance(solvedAt.Position, now.Position) +
           Quaternion::Angle(solvedAt.Rotation, now.Rotation) * MetresPerDegree;
}

const HandGrip::CachedAnswer* HandGrip::Find(std::uint64_t key) const {
    for (const CachedAnswer& cached : _cache)
        if (cached.Key == key) return &cached;
    return nullptr;
}

void HandGrip::Follow(const GripTarget& target) {
    if (!RefinesWhenStill || std::exchange(_placement.Frame, Time::FrameCount()) == Time::FrameCount()) return;
    const Pose now = GripKey::OnItem(_rig->Hand->WorldPose(), target.Space);
    const bool still = GripKey::LieNear(now, _placement.OnItem, StillMetres, StillDegrees);
    _placement.StillFrames = still ? _placement.StillFrames + 1 : 0;
    _placement.OnItem = now;
    const Blockers among = Blockers::Of(target);
    const bool blockersStill = among.Apart(_placement.Among) <= StillMetres;
    _placement.BlockersStillFrames = blockersStill ? _placement.BlockersStillFrames + 1 : 0;
    _placement.Among = among;
}

void HandGrip::Track(const GripTarget& target) {
    if (_trackedFrame == Time::FrameCount()) return;
    const Pose now = GripKey::OnItem(_rig->Hand->WorldPose(), target.Space);
    _moving = _trackedFrame == Time::FrameCount() - 1 ? Off(_trackedAt, now) : 0.0f;
    _trackedAt = now;
    _trackedFrame = Time::FrameCount();
}

// Whether a solve begun where the hand lies now would come in after the hand has moved on by more than a key's step.
bool HandGrip::MovesOnTooFast() const {
    return _moving * _answerFrames > PosStep;
}

// A solve begun on the hand's way across its item would keep the hand's worker, and the solve of where the hand comes
// to, from beginning until it came in: a body's second hand that rolls round the chainsaw's handle at each step was
// drawn for 20 frames or more with an answer solved where it set out from. So a hand that has something to show puts
// its solve off while it moves on too fast for it, though not for ever.
bool HandGrip::MayBeginSolve(bool shows) {
    if (!shows || !MovesOnTooFast()) {
        _deferredSince = -1;
        return true;
    }
    if (_deferredSince < 0) _deferredSince = Time::FrameCount();
    return Time::FrameCount() - _deferredSince >= MostDeferredFrames;
}

// An answer solved among the other hand's fingers where they no longer lie would keep passing into them, or keep
// clear of where they were. And the answer is solved again when the hand has moved on from where it was solved, or
// once the hand keeps still, if it was solved elsewhere on the item or among those fingers as they lay before they
// came to rest.
bool HandGrip::WantsAgain(const CachedAnswer& cached) const {
    if (!RefinesWhenStill) return false;
    if (cached.SolvedAmong.Apart(_placement.Among) > BlockersMovedMetres) return true;
    if (!GripKey::LieNear(cached.SolvedAt, _placement.OnItem, DriftedMetres, DriftedDegrees)) return true;
    if (cached.Solves >= MostSolvesOfAnAnswer) return false;
    if (_placement.StillFrames < StillFrames) return false;
    if (!GripKey::LieNear(cached.SolvedAt, _placement.OnItem, SolvedNearMetres, SolvedNearDegrees)) return true;
    return _placement.BlockersStillFrames >= StillFrames &&
           cached.SolvedAmong.Apart(_placement.Among) > SolvedNearMetres;
}

// Both ends of each capsule: the other hand blocks with one to each of its segments, as many as there is room for.
HandGrip::Blockers HandGrip::Blockers::Of(const GripTarget& target) {
    Blockers blockers;
    for (const GripCapsule& capsule : target.Capsules) {
        for (const Vector3 end : {capsule.A, capsule.B}) {
            if (blockers.Count == static_cast<int>(blockers.Ends.size())) return blockers;
            blockers.Ends[static_cast<std::size_t>(blockers.Count++)] =
                target.Space ? GripKey::OnItem({end, Quaternion::Identity}, target.Space).Position : end;
        }
    }
    return blockers;
}

float HandGrip::Blockers::Apart(const Blockers& other) const {
    if (Count != other.Count) return Infinity;
    float most = 0.0f;
    for (std::size_t end = 0; end < static_cast<std::size_t>(Count); ++end)
        most = Max(most, Vector3::Distance(Ends[end], other.Ends[end]));
    return most;
}

bool HandGrip::JobSlotFree() {
    if (!Lockstep) return runningJobs < MaxJobs;
    if (std::exchange(startsFrame, Time::FrameCount()) != Time::FrameCount()) startsInFrame = 0;
    return startsInFrame < MaxJobs;
}

// Only a hand that can grip gets here, and it has had its work and its job since it was made.
void HandGrip::StartJob(std::uint64_t key, GripTarget& target, const GripRequest& request) {
    _work->Pose.Snapshot();
    target.SnapshotInto(_work->Target);
    _prefill.Start(_work->Pose, target);
    _work->Request = request;
    _jobKey = key;
    _jobKind = Kind(target, request);
    _jobPlacement = GripKey::OnItem(_rig->Hand->WorldPose(), target.Space);
    _jobBlockers = Blockers::Of(target);
    _jobGeneration = _generation;
    _jobFrame = Time::FrameCount();
    _deferredSince = -1;
    _solving = true;
    ++runningJobs;
    ++startsInFrame;
    _job.Rerun();
}

void HandGrip::Collect() {
    if (!Busy() || (!Lockstep && !_job.IsDone())) return;
    _solving = false;
    _answerFrames = Lerp(_answerFrames, static_cast<float>(Time::FrameCount() - _jobFrame), AnswerFramesEase);
    try {
        _job.Wait();
        if (_jobGeneration == _generation) Store(_jobKey, _jobKind, _work->Answer, _jobPlacement, _jobBlockers);
    } catch (const std::exception& error) {
        Log::Warning("Hand contact solve: {}", error.what());
    }
}

void HandGrip::Store(std::uint64_t key, std::uint64_t kind, const HandAngles& answer, const Pose& solvedAt,
                     const Blockers& solvedAmong) {
    _storedFrame = Time::FrameCount();
    _storedTime = Time::Now();
    for (CachedAnswer& cached : _cache) {
        if (cached.Key == key) {
            cached = {key, kind, answer, solvedAt, solvedAmong, cached.Solves + 1};
            return;
        }
    }
    if (_cache.size() > MostAnswers) _cache.clear();
    _cache.push_back({key, kind, answer, solvedAt, solvedAmong, 1});
}

void HandGrip::Mix(const CachedAnswer& from, const CachedAnswer& to, float blend) {
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        _goal.Flex[joint] = Lerp(from.Angles.Flex[joint], to.Angles.Flex[joint], blend);
        _goal.Side[joint] = Lerp(from.Angles.Side[joint], to.Angles.Side[joint], blend);
    }
    const bool single = blend <= NextToNothing || blend >= NextToAll || from.Key == to.Key;
    const CachedAnswer& shown = blend < 0.5f ? from : to;
    _goalSolvedAt = single ? std::optional(shown.SolvedAt) : std::nullopt;
    _goalKind = shown.Kind;
    if (!_hasAnswer) _applied = _goal;
    _hasAnswer = true;
}

// Degrees that a joint may turn on its way to the answer: without a limit where grips snap, and no further once the
// fingers have eased in this frame.
std::optional<float> HandGrip::StepLimit() {
    if (BlendTime <= 0.0f) return std::numeric_limits<float>::infinity();
    if (std::exchange(_easedFrame, Time::FrameCount()) == Time::FrameCount()) return std::nullopt;
    return Min(MaxSpeed * Time::DeltaTime(), MaxStep);
}

void HandGrip::Ease(float limit) {
    if (BlendTime <= 0.0f) {
        _applied = _goal;
        return;
    }
    const float share = DampFactor(1.0f / Max(BlendTime / 3.0f, 0.01f), Time::DeltaTime());
    for (int finger = 0; finger < Finger::Count; ++finger) EaseFinger(finger, share, limit);
}

// A joint that bends and spreads at once turns by both: together they keep within the frame's limit, or a knuckle or
// the thumb's root, easing both ways to a hand that slides along the item, turns half as far again. The joints of one
// finger keep in step, slowed alike by the one that turns furthest: were only that one held back, a knuckle would close
// all the way in a long frame while its tip still bent as before, and the finger would sweep into the item on its way
// between two answers that both rest on it.
void HandGrip::EaseFinger(int finger, float share, float limit) {
    std::array<float, Phalanx::Count> bends{}, spreads{};
    float furthest = 0.0f;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        bends[phalanx] = (_goal.Flex[joint] - _applied.Flex[joint]) * share;
        spreads[phalanx] = (_goal.Side[joint] - _applied.Side[joint]) * share;
        furthest = Max(furthest, std::sqrt(Square(bends[phalanx]) + Square(spreads[phalanx])));
    }
    const float kept = furthest > limit ? limit / furthest : 1.0f;
    for (int phalanx = 0; phalanx < Phalanx::Count; ++phalanx) {
        const int joint = HandRig::Id(finger, phalanx);
        _applied.Flex[joint] += bends[phalanx] * kept;
        _applied.Side[joint] += spreads[phalanx] * kept;
    }
}

void HandGrip::WriteBones(float weight) const {
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        Node& bone = *_rig->Bone[joint];
        const Quaternion solved = _rig->RotationOf(joint, _applied.Flex[joint], _applied.Side[joint]);
        bone.SetLocalRotation(weight < NextToAll ? Quaternion::Slerp(bone.LocalRotation(), solved, weight) : solved);
    }
}

}  // namespace OstrelKethra::Client
