/*
 * Samples an avatar at the end of each frame while the script's cue lasts, and keeps only the
 * worst of each kind of error with a label of the moment. A sample first passes the checks for a
 * shown avatar, a held item and a newly posed body, then measures the main hand, the second hand,
 * the own body and the walls. These figures gather in the watch itself, and the report at the end
 * reads them without changing them and sets them against their limits.
 */
#include "runner/checks/HoldWatch.h"

#include <algorithm>

#include "avatar/body/AvatarBody.h"
#include "avatar/driver/PlayerAvatar.h"
#include "platform/scene/Time.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "settings/Convert.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SlideSlack = 0.01f;       // Beyond the hold's own free way.
constexpr float MachineGunSlide = 0.30f;  // Free way of a long gun whose hold does not say.
constexpr float LongGunSlide = 0.14f;
constexpr float ShortestWallTest = 0.05f;

// The body part the held item may touch: both hands for a two-handed item, else the main hand.
int SkippedPart(const HoldSpec& spec) {
    // The parts are bits: 1 is the left hand, 2 the right, and 3 both together.
    if (spec.Support) return 3;
    return spec.LeftMain ? 1 : 2;
}

}  // namespace

// The first sample is taken even at 0, so that a report whose worst is 0 still says where it was measured.
bool HoldWatch::Worst::Take(float value, const std::string& label) {
    // An equal value does not displace the older one, so the label names the first moment the
    // worst was reached. An empty label marks a worst that has no sample yet, so callers must pass
    // a label with text in it. The result tells whether the sample was taken.
    if (value <= Value && !Label.empty()) return false;
    Value = value;
    Label = label;
    return true;
}

// The stage and the cue are held by reference across the waits and must outlive the routine, while
// the two names are its own copies. The cue is read before the wait, so a cue dropped during a
// frame still gets that frame's sample.
Routine HoldWatch::Run(const Stage& stage, const Cue& cue, std::string name, std::string who) {
    HoldWatch watch(name, who);
    while (cue.Watching) {
        co_await EndOfFrame();
        watch.Sample(WatchedAvatar(stage, who), cue.Mark);
    }
    stage.Log("{}", watch.Report());
}

std::string HoldWatch::Label(const PlayerAvatar& avatar, const std::string& mark) const {
    const AvatarHold* hold = avatar.HoldPose();
    return fmt::format("{} ({}, t={}, {}, wall {})", mark, NameOf(avatar.Arms().HeldSpec.Item),
                       Fixed(Platform::Time::Now(), 2), avatar.DebugState(),
                       Fixed(hold ? hold->Results().WallBlock : 0.0f, 2));
}

void HoldWatch::Sample(const PlayerAvatar* avatar, const std::string& mark) {
    if (!avatar || !avatar->Model()->ActiveInHierarchy() || !avatar->Enabled()) return;
    // The counters come before the later exits on purpose: the report can then show how many
    // frames had an avatar, and in how many of them it held something.
    ++_frames;
    const HeldArms& arms = avatar->Arms();
    Node* holder = arms.HeldObject.Get();
    if (!holder || arms.HeldSpec.Class == HoldClass::Unarmed) return;
    ++_holding;
    // An unchanged counter means that the body has not been posed again since the last
    // measurement, so the frame counts as holding but is not measured twice.
    if (avatar->PostPoses == _lastPostPoses) return;
    _lastPostPoses = avatar->PostPoses;

    const std::string label = Label(*avatar, mark);
    if (const HandFrame* main = arms.Main(); main && main->Frame)
        _grip.Take((main->Frame->Position() - holder->TransformPoint(arms.HeldSpec.Grip)).Length(), label);
    MeasureSecondHand(*avatar, mark, label);

    // `points` only looks into the list that `held` owns, so `held` has to stay alive until the
    // walls are measured. Without held points the span is empty and the wall test leaves at once.
    const SharedHeldPoints held = AvatarBody::HeldPointsOf(holder, static_cast<std::int64_t>(holder->InstanceId()));
    const std::span<const Vector3> points = held ? std::span<const Vector3>(held->Points) : std::span<const Vector3>{};
    const AvatarHold* hold = avatar->HoldPose();
    if (hold && hold->Body)
        _body.Take(hold->Body->Deepest(holder->Position(), holder->Rotation(), points, SkippedPart(arms.HeldSpec)),
                   label);
    MeasureWalls(*avatar, points, label);
}

void HoldWatch::MeasureSecondHand(const PlayerAvatar& avatar, const std::string& mark, const std::string& label) {
    const AvatarHold* hold = avatar.HoldPose();
    const HandFrame* second = avatar.Arms().Support();
    if (!avatar.SupportExpected() || !hold || !hold->Results().SupportHolder) return;
    // Counted as due even when the hand has no frame to measure; its distance then stands at 0.
    ++_due;
    const HoldResults& results = hold->Results();
    const Vector3 target = results.SupportHolder->TransformPoint(results.SupportLocal);
    const float off = second && second->Frame ? (second->Frame->Position() - target).Length() : 0.0f;
    // The long text is built only for a new worst. It splits the miss in two: how far the hand is
    // from the target it was given, and how far that target is from the hold as it stands now. A
    // large first part points at the reach, a large second one at an item that moved afterwards.
    if (second && second->Frame && off > _second.Value) {
        _second.Take(
            off, label + fmt::format("{} stretch {} speed {} aim {} hips {}; reach error {} cm, hand to target "
                                     "{} cm, target moved {} cm, frame {}",
                                     results.SupportUsed ? "" : " let go", Fixed(results.SupportStretch, 2),
                                     Fixed(avatar.Velocity().Length(), 1), Fixed(avatar.AimAmount(), 2),
                                     Fixed(avatar.BodyYaw(), 0), Fixed(results.SupportError * 100.0f, 1),
                                     Fixed((second->Frame->Position() - results.SupportTarget).Length() * 100.0f, 1),
                                     Fixed((results.SupportTarget - target).Length() * 100.0f, 1),
                                     Platform::Time::FrameCount()));
    }
    // A mark that comes back later in the script joins its earlier entry, keeping the greater
    // distance.
    const auto step =
        std::find_if(_byStep.begin(), _byStep.end(), [&](const auto& entry) { return entry.first == mark; });
    if (step == _byStep.end()) {
        _byStep.emplace_back(mark, off);
    } else {
        step->second = std::max(step->second, off);
    }

    const HoldSpec& spec = avatar.Arms().HeldSpec;
    if (spec.Class != HoldClass::LongGun || !_slide.Take((results.SupportLocal - spec.SupportPoint).Length(), label))
        return;
    // Set only along with a new worst slide, so the limit belongs to the gun that slid furthest. A
    // spec that allows 0.10 m gives 0.11 m; a negative one says nothing and falls back on the
    // fixed ways.
    _slideLimit = spec.SupportSlide >= 0.0f         ? spec.SupportSlide + SlideSlack
                  : spec.Item == ItemId::MachineGun ? MachineGunSlide
                                                    : LongGunSlide;
}

void HoldWatch::MeasureWalls(const PlayerAvatar& avatar, std::span<const Vector3> points, const std::string& label) {
    const CollisionWorld* world = avatar.World();
    const HeldArms& arms = avatar.Arms();
    if (!world || points.empty() || !arms.LeftHand || !arms.RightHand) return;
    const Vector3 shoulders = (arms.LeftHand->Upper->Position() + arms.RightHand->Upper->Position()) / 2.0f;
    const Node& holder = *arms.HeldObject;
    // Starts from the item's origin and ends at whichever point lies furthest from the middle
    // between the shoulders, the likeliest to have gone through a wall.
    Vector3 far = holder.Position();
    for (const Vector3 point : points) {
        const Vector3 world = holder.TransformPoint(point);
        if ((world - shoulders).Length() > (far - shoulders).Length()) far = world;
    }
    const Vector3 reach = far - shoulders;
    // Too short a reach gives no dependable direction for the ray.
    if (reach.Length() <= ShortestWallTest) return;
    const std::optional<RayHit> hit =
        world->Raycast(ToVec3(shoulders), ToVec3(reach.Normalized()), reach.Length(), RayFilter::BlockersOnly);
    // What remains of the reach behind the hit is the depth in the wall: a reach of 1.20 m with a
    // hit at 1.15 m gives 5 cm.
    if (hit && hit->Solid) _wall.Take(reach.Length() - hit->Distance, label);
}

std::string HoldWatch::Report() const {
    std::string text = fmt::format("holdwatch {} ({}, {} frames, {} holding, {} with the second hand due):\n", _name,
                                   _who, _frames, _holding, _due);
    text +=
        fmt::format("  grip: main fist worst {} cm off the grip at {}", Fixed(_grip.Value * 100.0f, 1), _grip.Label);
    text +=
        fmt::format("\n  second hand: worst {} cm off its hold at {}", Fixed(_second.Value * 100.0f, 1), _second.Label);
    text += "\n  second hand by step (cm):";
    for (const auto& [mark, worst] : _byStep) text += fmt::format(" {} {}", mark, Fixed(worst * 100.0f, 1));
    text += fmt::format("\n  second hand on the fore end: slid back at most {} cm at {}",
                        Fixed(_slide.Value * 100.0f, 1), _slide.Label);
    // The limit stays 0 until a long gun's slide has been measured, and without one there is no
    // verdict on it.
    if (_slideLimit > 0.0f && _slide.Value > _slideLimit)
        text += fmt::format("\n  FAIL {}: the second hand slid {} cm back off the fore end (onto the magazine)", _name,
                            Fixed(_slide.Value * 100.0f, 0));
    text += fmt::format("\n  body: the item worst {} cm into it at {}", Fixed(_body.Value * 100.0f, 1), _body.Label);
    // Exactly at the limit still passes. The judgements are independent, so one report can carry
    // several failures.
    if (_grip.Value > OffLimit)
        text += fmt::format("\n  FAIL {}: the item off the main hand ({} cm)", _name, Fixed(_grip.Value * 100.0f, 1));
    if (_second.Value > OffLimit)
        text +=
            fmt::format("\n  FAIL {}: the second hand off its hold ({} cm)", _name, Fixed(_second.Value * 100.0f, 1));
    if (_body.Value > OffLimit)
        text += fmt::format("\n  FAIL {}: the item in the body ({} cm)", _name, Fixed(_body.Value * 100.0f, 1));
    text += fmt::format("\n  walls: the item worst {} cm into one at {}", Fixed(_wall.Value * 100.0f, 1), _wall.Label);
    if (_wall.Value > OffLimit)
        text += fmt::format("\n  FAIL {}: the item through a wall ({} cm)", _name, Fixed(_wall.Value * 100.0f, 1));
    return text;
}

}  // namespace OstrelKethra::Client
