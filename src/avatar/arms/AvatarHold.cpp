#include "avatar/arms/AvatarHold.h"

#include <cmath>

#include "avatar/arms/AvatarHoldSolving.h"
#include "avatar/arms/BodyProbe.h"
#include "avatar/body/AvatarBody.h"
#include "avatar/driver/CharacterLibrary.h"
#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SlideStep = 0.01f;  // Metres, refined by halving.
constexpr int SlideRefinements = 7;
constexpr float LetGoFrom = 1.15f;  // Of the arm's length; the support hand holds fully up to LetGoFrom - LetGoRamp.
constexpr float LetGoRamp = 0.13f;
// While a swing owns the arms, a nearly straight second arm lets go where the line from its shoulder to its wrist's
// place on the item passes this near the trunk: it could only reach there through the body.
constexpr float StraightFrom = 0.9f;  // Of the arm's length, letting go fully from StraightFrom + StraightRamp.
constexpr float StraightRamp = 0.05f;
constexpr float StraightTrunkGap = 0.03f;  // Metres, for a 1.8 m body.
constexpr int StraightSamples = 4;         // Along the line, short of either end.
// Below this cosine between the support hand's handle and the way to the main grip, the two lie on no one shaft.
constexpr float OneShaft = 0.7f;

bool AcrossTheWayToTheGrip(const HoldSpec& spec) {
    const Vector3 towardsGrip = spec.Grip - spec.SupportPoint;
    if (towardsGrip.LengthSq() < 1e-8f || spec.SupportAxis.LengthSq() < 1e-8f) return false;
    return std::abs(Vector3::Dot(towardsGrip.Normalized(), spec.SupportAxis.Normalized())) < OneShaft;
}

// The least slide, within `limit` metres, at which the arm `reaches`: `limit` where none does.
template <typename Reaches>
float LeastSlide(float limit, const Reaches& reaches) {
    float slide = 0.0f;
    while (slide < limit && !reaches(slide)) slide += SlideStep;
    if (slide >= limit) return limit;
    if (slide > 0.0f) {
        float low = slide - SlideStep;
        for (int i = 0; i < SlideRefinements; ++i) {
            const float middle = (low + slide) * 0.5f;
            (reaches(middle) ? slide : low) = middle;
        }
    }
    return Min(slide, limit);
}

}  // namespace

AvatarHold::AvatarHold(const Animator& skeleton, const CharacterEntry* entry, HeldArms& gear)
    : _gear(gear),
      _bones(HoldBones::Of(skeleton)),
      _torso(_bones, Body),
      _look(_bones),
      _reload(_bones),
      _bow(gear, _bones, _torso, _results, skeleton) {
    const Node* root = skeleton.GetNode();
    const float headRadius = (entry ? entry->HeadRadius : 0.11f) * (root ? root->LossyScale().Y : 1.0f);
    _body = std::make_unique<AvatarBody>(skeleton, entry ? entry->Prefab.Get() : nullptr, headRadius);
    Body = _body.get();
    _stockNearArm.reserve(StockPointsRoom);
    const float scale = (entry ? entry->Height : 1.8f) / 1.8f;
    for (HandFrame* arm : {gear.RightHand.get(), gear.LeftHand.get()}) {
        if (!arm) continue;
        arm->Body = Body;
        arm->BodyScale = scale;
    }
}

AvatarHold::~AvatarHold() = default;

float AvatarHold::GripFree(HoldClass hold, bool support) {
    switch (hold) {
        case HoldClass::LongGun: return support ? 45.0f : 12.0f;
        case HoldClass::Handgun: return 10.0f;
        case HoldClass::Bow: return -1.0f;
        case HoldClass::Spear: return 90.0f;
        case HoldClass::TwoHandTool:
        case HoldClass::OneHand: return 45.0f;
        default: return 0.0f;
    }
}

BendWeight AvatarHold::BendFor(HoldClass hold) {
    return HeldByAGrip(hold) ? HandFrame::LooseBend : HandFrame::FirmBend;
}

// A hand slides along its handle. Where a tool's handle runs across the way to the grip, as a chainsaw's front bar
// does, a slide towards the grip would leave the hand on air beside it: it holds on where it is instead.
float AvatarHold::MaxSlide(const HoldSpec& spec, float span) {
    if (!HeldByAGrip(spec.Class) && AcrossTheWayToTheGrip(spec)) return 0.0f;
    float limit = Min(span - 0.08f, spec.SupportSlideMax);
    if (spec.SupportSlide >= 0.0f) limit = Min(limit, spec.SupportSlide);
    return Max(0.0f, limit);
}

Vector3 AvatarHold::ChestForward(Vector3 shoulderR, Vector3 shoulderL, Quaternion fallback) {
    const Vector3 across = (shoulderR - shoulderL).Flat();
    if (across.LengthSq() < 1e-6f) return (fallback * Vector3::Forward).Flat().Normalized();
    return Vector3::Cross(across.Normalized(), Vector3::Up).Normalized();
}

Quaternion AvatarHold::ItemRot(const HoldSpec& spec, Vector3 axis, Vector3 knuckle) {
    return HandFrame::Basis(axis, knuckle) * HandFrame::Basis(spec.Axis, spec.Knuckle).Inverse();
}

void AvatarHold::Solve(const HoldState& state, bool dead) {
    _results.SupportUsed = false;
    _results.MainError = _results.SupportError = _results.MainWeight = _results.SupportWeight = 0.0f;
    _results.LastYawOffChest = _results.LastFrontFix = 0.0f;
    _bowHandPole.reset();
    BodyProbe::RefreshCapsules(Body);
    if (dead || !_gear.RightHand || !_gear.LeftHand) return;

    Solving at;
    at.St = state;
    at.Spec = _gear.HeldSpec;
    at.Holder = _gear.HeldObject;
    at.Held = at.Holder && at.Spec.Class != HoldClass::Unarmed;
    at.Main = _gear.Main();
    at.Support = _gear.Support();
    at.ShR = _gear.RightHand->Upper->Position();
    at.ShL = _gear.LeftHand->Upper->Position();
    at.M = (at.ShR + at.ShL) * 0.5f;
    at.C = ChestForward(at.ShR, at.ShL, at.St.Yaw);
    LimitFacing(at);
    Frames(at);
    Target(at);

    if (at.Held) {
        StrideSway(at);
        StowBlend(at);
        WallCheck(at);
    } else {
        _results.WallBlock = 0.0f;
        ForgetTheWall();
    }
    ShrugAndFollow(at);
    if (at.Held) {
        BodyClearance(at);
        if (at.St.Action < 0.5f || at.St.Stow > 0.001f) {
            ReachPasses(at);
        } else {
            _reachedOf = nullptr;
        }
        SteadyCarryStep(at);
        FrontGuardStep(at);
    } else {
        _carrySet = false;
        _clearedOf = nullptr;
        _reachedOf = nullptr;
        NoteStandingForearm(at);
    }

    if (at.Held) {
        at.Main->Bend = at.Support->Bend = BendFor(at.Class());
        MainHand(at);
        _reloadCurl = -1.0f;
        if (at.Class() == HoldClass::Bow) {
            _bow.BowHand(at.St, at.Spec, *at.Holder, at.ShR, at.B, at.Scale());
            if (at.St.Stow > 0.001f) _bowHandPole = at.MainPole();
        } else if (at.Spec.Support) {
            SupportHand(at);
        }
        at.Main->Bend = at.Support->Bend = HandFrame::LooseBend;  // Other reaches keep their own weighing.
    }
    _results.SupportCurl = _reloadCurl;
}

// On its way to the back or out of it the bow swings past the head, the drawing arm and the hips, and what moves after
// the clearance can bring the two together again: the drawing hand's moves, and the legs, bent over the feet held where
// they stand once the arms are posed. Taken out of the body before the legs were, the bow's lower limb lay 1.0-1.2 cm
// in the front of the hips a third of the way through a put-away or a draw. The bow hand takes it out once more, of
// the body as it now stands.
bool AvatarHold::ClearTheBowOnceMore() {
    const std::optional<Vector3> pole = std::exchange(_bowHandPole, std::nullopt);
    if (!Body || !pole || !_gear.HeldObject) return false;
    Node& bow = *_gear.HeldObject;
    BodyProbe::Refresh(Body);
    const Vector3 step =
        Clear(_gear.HeldSpec, bow, false, bow.Position(), bow.Rotation(), Quaternion::Identity, 0.0f) - bow.Position();
    if (step.LengthSq() < 1e-8f) return false;
    HandFrame& main = *_gear.Main();
    main.Reach(main.Frame->Position() + step, main.Frame->Rotation(), *pole, 1.0f, 0.0f);
    _results.MainTarget += step;
    return true;
}

void AvatarHold::LimitFacing(Solving& at) {
    Vector3 facing = (at.St.Yaw * Vector3::Forward).Flat();
    if (facing.LengthSq() <= 1e-6f) return;
    facing = facing.Normalized();
    const float off = Vector3::SignedAngle(at.C, facing, Vector3::Up);
    _results.LastYawOffChest = off;
    if (!FrontGuard) return;
    const float limit = LowReadyYawOffChest + (MaxHoldYawOffChest - LowReadyYawOffChest) * Clamp01(at.St.Aim);
    if (std::abs(off) > limit) {
        at.St.Yaw = Quaternion::AngleAxis(off > 0.0f ? limit : -limit, Vector3::Up) *
                    Quaternion::LookRotation(at.C, Vector3::Up);
    }
}

void AvatarHold::Frames(Solving& at) const {
    at.Q = at.St.Yaw * Quaternion::Euler(at.St.Pitch, 0.0f, 0.0f);
    at.B = at.St.Yaw * Quaternion::Euler(0.45f * at.St.Pitch, 0.0f, 0.0f);
    at.Sprint = Clamp01((at.St.Speed - 3.5f) / 2.5f);
    at.PoleR = at.B * Vector3(0.55f, -0.8f, -0.25f);
    at.PoleL = at.B * Vector3(-0.55f, -0.8f, -0.25f);
}

void AvatarHold::MainHand(Solving& at) {
    HandFrame& main = *at.Main;
    const HoldSpec& spec = at.Spec;
    const Quaternion grip = HandFrame::Basis(spec.Axis, spec.Knuckle);
    _results.MainTarget = at.P + at.R * spec.Grip;
    at.MainWeight = at.St.Stow > 0.001f ? 1.0f : 1.0f - at.St.Action;
    _results.MainWeight = at.MainWeight;
    // The elbow keeps the holding arm off the stock: aimed, where the wrist no longer turns the item off the body, and
    // at the hip, where the wrist's turn left the stock in the arm whenever the trunk or the second hand stopped it.
    main.UpperArmOff = StockOffTheArm(at);
    // An item without a handle lies against the palm, off the grip's axis: turned about it, the item would swing
    // into the fingers or away from them.
    const float free = _gear.FillsFist ? 0.0f : GripFree(at.Class(), false);
    if (HasStock(at) && WristClears(at)) main.SwivelSpeed = HipSwivelSpeed;
    // Given back from a swing or a throw, the hand goes back to the turns it held the item with; let go, it leaves them
    // as the clip takes it.
    if (_fullTurnsOf.Get() == at.Holder) {
        main.FullTurns = _fullTurns;
        main.TakingBack = at.MainWeight > _mainWeightWas;
    }
    _mainWeightWas = at.MainWeight;
    _results.MainError = main.Reach(_results.MainTarget, at.R * grip, at.MainPole(), at.MainWeight, free);
    main.UpperArmOff.reset();
    main.SwivelSpeed = MaxFloat;
    main.FullTurns.reset();
    if (at.MainWeight >= HandFrame::FullWeight) {
        _fullTurns = {main.GripTurn, main.Swivel};
        _fullTurnsOf = at.Holder;
    }

    // The item hangs from the main grip frame, turned with the hand about the handle.
    const Quaternion local = Quaternion::AngleAxis(-main.GripTurn, Vector3::Up) * grip.Inverse();
    at.Holder->SetLocalPose(-(local * spec.Grip), local);

    if (at.St.Reload >= 0.0f && spec.Item == ItemId::Crossbow && at.St.Clip) {
        const auto& keys = spec.LeftMain ? at.St.Clip->Left : at.St.Clip->Right;
        if (const std::optional<ClipGoal> goal = _reload.ClipHand(at.St, spec, *at.Holder, keys)) {
            main.Reach(goal->Pos, goal->Rot, at.MainPole(), goal->Weight, 0.0f);
            _results.MainWeight *= 1.0f - goal->Weight;  // The clip's hand carries the item.
        }
    }

    if (WristClears(at)) ClearOfTheBody(at);
    if (HasStock(at)) RememberWhereTheHandLeft(at);
}

bool AvatarHold::WristClears(const Solving& at) const {
    const bool aimedGun = IsGun(at.Class()) && at.St.Aim > 0.5f;
    const bool thrusting = at.Class() == HoldClass::Spear && at.St.Thrust > 0.0f;
    return WristClearOn && at.MainWeight > WristClearsFrom && Body && !aimedGun && at.Class() != HoldClass::Bow &&
           !thrusting;
}

// Turned whole from half weight on, the wrist turned the item off the body by up to its whole turn in the frame the
// hand came to hold it by half, and dropped it in the frame it no longer did; and where the partly weighted hand takes
// the item through the body, the point deepest in it can change sides from one frame to the next, and the whole turn
// goes round one way and then the other: a spear taken back from a throw, crouched, turned 50 degrees about one axis
// and 41 about nearly the opposite one in the next frame, the hand 92.6 degrees in a frame.
float AvatarHold::WristTurnAtMost(const Solving& at) {
    return WristMostTurn * Clamp01((at.MainWeight - WristClearsFrom) / (1.0f - WristClearsFrom));
}

// How far along the item, towards the grip, the support hand must slide before its arm reaches: the least slide that
// reaches, or `kept` metres where that is more and reaches too.
float AvatarHold::SlideToReach(const HoldSpec& spec, Vector3 support, Vector3 grip, Quaternion rot, float kept) const {
    const HandFrame& arm = *_gear.Support();
    const float span = Vector3::Distance(grip, support);
    if (span <= 0.1f) return 0.0f;
    const float limit = MaxSlide(spec, span);
    if (limit <= 0.0f) return 0.0f;
    const Vector3 dir = (grip - support) / span;
    const Vector3 handOffset = (rot * arm.Rot.Inverse()) * arm.Offset;
    const Vector3 shoulder = arm.Upper->Position();
    const float reach = (arm.L1 + arm.L2) * SlideReachShare;
    const auto reaches = [&](float slide) {
        return Vector3::Distance(shoulder, support + dir * slide - handOffset) <= reach;
    };
    const float least = LeastSlide(limit, reaches);
    return kept > least && kept <= limit && reaches(kept) ? kept : least;
}

// A swing or a thrust carries the item faster than a kept slide eases: the hand keeps none through it or after it,
// where kept it took the second arm through the trunk as the item came back.
bool AvatarHold::KeepsTheSlide(const Solving& at) {
    return at.St.Action <= 0.0f && at.St.Thrust <= 0.0f;
}

float AvatarHold::SupportSlide(const Solving& at, Vector3 support, Vector3 grip, Quaternion rot) const {
    const float kept = KeepsTheSlide(at) ? _slide.Eased(*at.Holder, at.St.Dt) : 0.0f;
    return SlideToReach(at.Spec, support, grip, rot, kept);
}

// How far, 0 to 1, the second arm must let go because its straight reach would pass through the trunk.
float AvatarHold::StraightThroughTrunk(Vector3 shoulder, Vector3 wrist, float bodyScale) const {
    if (!Body) return 0.0f;
    const float straight = Clamp01((_results.SupportStretch - StraightFrom) / StraightRamp);
    if (straight <= 0.0f) return 0.0f;
    float gap = MaxFloat;
    Vector3 away;
    for (int i = 1; i <= StraightSamples; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(StraightSamples + 1);
        gap = Min(gap, Body->TrunkGap(Vector3::Lerp(shoulder, wrist, along), away));
    }
    return straight * (1.0f - Clamp01(gap / (StraightTrunkGap * bodyScale)));
}

void AvatarHold::SupportHand(Solving& at) {
    HandFrame& support = *at.Support;
    const HoldSpec& spec = at.Spec;
    Node& holder = *at.Holder;
    Vector3 point = holder.TransformPoint(spec.SupportPoint);
    Quaternion rot = holder.Rotation() * HandFrame::Basis(spec.SupportAxis, spec.SupportKnuckle);
    const Vector3 grip = holder.TransformPoint(spec.Grip);
    const float slide = SupportSlide(at, point, grip, rot);
    if (KeepsTheSlide(at))
        _slide.Took(holder, slide);
    else
        _slide.Forget();
    if (slide > 0.0f) point += (grip - point).Normalized() * slide;

    const bool reloading = at.St.Reload >= 0.0f;
    if (reloading && IsGun(at.Class())) _reloadCurl = _reload.ReloadHand(at.St, spec, holder, point, rot);

    const Vector3 wrist = point - (rot * support.Rot.Inverse()) * support.Offset;
    _results.SupportStretch = Vector3::Distance(support.Upper->Position(), wrist) / Max(support.L1 + support.L2, 0.01f);
    const float stretch = reloading ? 1.0f : Clamp01((LetGoFrom - _results.SupportStretch) / LetGoRamp);
    const float aimed = at.Class() == HoldClass::Spear ? 1.0f - at.St.Aim : 1.0f;
    float weight = stretch * aimed * Clamp01(1.0f - 3.0f * at.St.Stow);
    // While the swing's clip carries a two-handed tool, the second hand lets go wherever the swing leaves it no way to
    // the haft but through the body.
    if (at.Class() == HoldClass::TwoHandTool && at.St.Action > 0.0f)
        weight *= 1.0f - StraightThroughTrunk(support.Upper->Position(), wrist, support.BodyScale);

    _results.SupportHolder = &holder;
    _results.SupportTarget = point;
    _results.SupportWeight = weight;
    _results.SupportUsed = weight > 0.99f;
    _results.SupportLocal = holder.InverseTransformPoint(point);
    _results.SupportError =
        support.Reach(point, rot, at.SupportPole(), weight, reloading ? -1.0f : GripFree(at.Class(), true));
}

}  // namespace OstrelKethra::Client
