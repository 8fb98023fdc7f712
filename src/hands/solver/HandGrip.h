// Keeps one hand's fingers on what it holds. Each frame it looks the grip up by where the hand lies on the item, has a
// missing one solved in the background, and eases the bones towards the newest answer. It never waits. Main thread
// only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Tasks.h"
#include "hands/rig/HandPose.h"
#include "hands/rig/HandRig.h"
#include "hands/solver/GripPrefill.h"
#include "hands/solver/GripRequest.h"
#include "hands/solver/SurfaceEase.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client {

class HandGrip {
public:
    static constexpr int MaxJobs = 2;  // Over all hands.
    // Workers that the pool needs before a hand fills a newly drawn item's field round itself beside its first solve
    // there: those of the solves, and one more for a fill beside each. With fewer, a fill takes the worker that a solve
    // would have spread onto and the hand waits no less, so it is not started and takes no room.
    static constexpr int WorkersToPrefill = 2 * MaxJobs;

    // Off, grips, palm seats and grip surfaces are worked out on the spot.
    static inline bool Async = true;
    // On, as well as Async, every hand poses alike however busy the machine is, as it does in a frame time that each
    // solve finishes within: a grip's solve still runs on a worker, no more than MaxJobs of them starting in one frame,
    // and the hand waits for its answer the next time it asks; the searches made once for each item are waited for.
    static inline bool Lockstep = false;
    // Whether a search made once for each item, a palm seat's, a grip surface's or a fore-end's, is waited for.
    static bool WaitsForSearches() { return !Async || Lockstep; }
    // Seconds to ease into a new grip; 0 snaps.
    static inline float BlendTime = 0.12f;

    // Placements that differ by less share one answer.
    float PosStep = 0.003f;
    float RotStep = 0.03f;
    // On, a hand has its grip solved again where it lies once the answer it shows was solved a little way off or among
    // the other hand's fingers where they no longer lie, or, once it keeps still on its item, solved anywhere else. The
    // placements that share an answer lie millimetres apart, and which of them the answer fits depends on where the
    // hand happened to be when its solve began.
    bool RefinesWhenStill = false;

    explicit HandGrip(HandRig rig = {});

    const HandRig& Rig() const { return *_rig; }
    bool Valid() const { return _rig->Valid; }
    bool Busy() const { return _solving; }
    // The fingers show an answer whole: no solve runs and the ease has arrived.
    bool Settled() const;
    // The hand shows an answer, lacks none for where it lies, none is being solved or waits to be solved again, and
    // none has come in for so many frames and seconds: the fingers have eased onto what they were given. A hand that
    // sways on its item never quite arrives, as it passes between the answers of neighbouring places and the fingers
    // that keep it out of the surface stay a degree or two short.
    bool Holds(int frames, float seconds) const;
    // Whether this frame the hand lacked the grip for where it lies and no solve of it began: it waits on the workers,
    // as it would not on a machine that solves each grip within the frame it is asked for.
    bool KeptWaiting() const;
    const PerJoint<float>& Flex() const { return _applied.Flex; }
    const PerJoint<float>& Side() const { return _applied.Side; }

    // Whether the finger bones were written. Below full weight they are blended with the pose they had.
    bool Apply(GripTarget& target, const GripRequest& request, float weight) {
        return ApplyBlend(target, request, request, 0.0f, weight);
    }
    bool ApplyBlend(GripTarget& target, const GripRequest& from, const GripRequest& to, float blend, float weight);

    // Bends one finger further, until the next Apply.
    void Offset(int finger, float degrees);
    // Forgets every answer, those still being solved too.
    void Clear();

    std::uint64_t Key(const GripTarget& target, const GripRequest& request) const;
    std::size_t CachedAnswers() const { return _cache.size(); }

private:
    // What the background solve reads and writes. One is kept for the hand's life, with its job, so that starting a
    // solve allocates nothing.
    struct SolveWork {
        explicit SolveWork(std::shared_ptr<const HandRig> rig) : Rig(std::move(rig)), Pose(*Rig) {}

        std::shared_ptr<const HandRig> Rig;  // The pose points into it.
        HandPose Pose;
        GripTarget Target;
        GripRequest Request;
        HandAngles Answer;
    };

    // Where the other hand's fingers that this one closes among lie, on the item.
    struct Blockers {
        std::array<Vector3, 2 * HandRig::Count> Ends{};
        int Count = 0;

        static Blockers Of(const GripTarget& target);
        // The most that any end lies apart; infinite when the two are not the same fingers.
        float Apart(const Blockers& other) const;
    };

    // Where the hand lies on the item, and since how many frames it and the fingers it closes among have kept there.
    struct Placement {
        Pose OnItem;
        Blockers Among;
        int StillFrames = 0;
        int BlockersStillFrames = 0;
        int Frame = -1;
    };

    // An answer, by the key of where it was solved.
    struct CachedAnswer {
        std::uint64_t Key = 0;
        std::uint64_t Kind = 0;
        HandAngles Angles;
        Pose SolvedAt;  // On the item.
        Blockers SolvedAmong;
        int Solves = 0;
    };

    // The same for every placement of the hand: which item, and what the hand was asked to do with it.
    static std::uint64_t Kind(const GripTarget& target, const GripRequest& request);
    std::optional<CachedAnswer> Get(GripTarget& target, const GripRequest& request);
    void Follow(const GripTarget& target);
    void Track(const GripTarget& target);
    bool MovesOnTooFast() const;
    bool MayBeginSolve(bool shows);
    static bool JobSlotFree();
    void StartJob(std::uint64_t key, GripTarget& target, const GripRequest& request);
    void Collect();
    std::optional<CachedAnswer> StandIn(std::uint64_t kind, const GripTarget& target) const;
    const CachedAnswer* NearestSolved(std::uint64_t kind, const Pose& now) const;
    static float Off(const Pose& solvedAt, const Pose& now);
    void Store(std::uint64_t key, std::uint64_t kind, const HandAngles& answer, const Pose& solvedAt,
               const Blockers& solvedAmong);
    void Mix(const CachedAnswer& from, const CachedAnswer& to, float blend);
    std::optional<float> StepLimit();
    void Ease(float limit);
    void EaseFinger(int finger, float share, float limit);
    void WriteBones(float weight) const;

    std::shared_ptr<const HandRig> _rig;  // Shared with the job, which may outlive the hand.
    // Answers by key, emptied at once when a new one would go past the bound. A hand that can grip takes its room
    // when it is made.
    const CachedAnswer* Find(std::uint64_t key) const;
    bool WantsAgain(const CachedAnswer& cached) const;

    std::vector<CachedAnswer> _cache;
    std::shared_ptr<SolveWork> _work;  // Shared with the job, which may outlive the hand.
    Job _job;
    GripPrefill _prefill;
    std::uint64_t _jobKey = 0;
    std::uint64_t _jobKind = 0;
    Pose _jobPlacement;
    Blockers _jobBlockers;
    int _jobGeneration = 0;
    int _jobFrame = -1;       // The frame in which the last solve began,
    int _waitedFrame = -1;    // and the last in which the hand lacked its grip and began no solve,
    int _outdatedFrame = -1;  // or had one that wanted solving again and began no solve.
    bool _solving = false;
    HandAngles _applied;
    HandAngles _goal;
    // Where the goal's answer was solved, and of what kind it is; a blend of two answers has no place.
    std::optional<Pose> _goalSolvedAt;
    std::uint64_t _goalKind = 0;
    SurfaceEase _surfaceEase;  // Keeps the eased fingers out of the item.
    bool _hasAnswer = false;
    int _storedFrame = -1;  // When the last answer came in.
    float _storedTime = 0.0f;
    // The item whose grip the hand last showed; only ever compared, as that item may since have gone.
    const GripSurface* _shownItem = nullptr;
    int _generation = 0;
    int _easedFrame = -1;
    Placement _placement;
    // How far the hand moves on its item in a frame, and how many frames its answers take to come in: a solve begun
    // where the hand is on its way elsewhere would come in where the hand no longer is.
    Pose _trackedAt;
    int _trackedFrame = -1;
    float _moving = 0.0f;        // Metres a frame, a degree counting as a millimetre.
    float _answerFrames = 1.0f;  // Eased over the answers that came in.
    int _deferredSince = -1;     // The first frame of the run in which the solve has been put off, or -1.
};

}  // namespace OstrelKethra::Client
