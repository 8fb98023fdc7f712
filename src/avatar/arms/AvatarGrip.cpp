#include "avatar/arms/AvatarGrip.h"

#include <cmath>

#include "avatar/body/PointGroups.h"
#include "hands/hold/GripDefs.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FadeRate = 16.0f;            // Of the finger grips' weights, per second.
constexpr float StrikeDegrees = 7.0f;        // Of extra flex at a full strike; half for the thumb.
constexpr float ReseatDistanceSq = 0.0036f;  // Six centimetres.
constexpr float RestAlong = 0.024f;          // Metres up the grip from the trigger.
constexpr Vector3 RestAside{0.015f, 0.0f, 0.0f};
constexpr Vector3 RestProbe{0.06f, 0.0f, 0.012f};
constexpr float RestRange = 0.1f;
constexpr float RestStep = 0.003f;  // Metres, sideways out of the receiver.
constexpr float SameRestDegrees = 0.5f;

float Fade(float weight, float rate) {
    return MoveTowards(weight, 1.0f, Max(rate, 1e-4f));
}

}  // namespace

AvatarGrip::AvatarGrip(const Animator& skeleton, HeldArms& gear)
    : GripL(HandRig(skeleton, true)), GripR(HandRig(skeleton, false)), _gear(gear) {
    for (HandFrame* arm : {gear.RightHand.get(), gear.LeftHand.get()}) {
        if (!arm) continue;
        // Member by member: a braced assignment through the conditional lost the position here.
        Creation& made = arm->Left ? _defL : _defR;
        made.Local = arm->Frame->LocalPosition();
        made.Offset = arm->Offset;
        made.Palm = arm->Palm;
    }
    ReserveRoom();
}

// The grips, the seat searches and the other hand's capsules take their room with the body, not in a frame.
void AvatarGrip::ReserveRoom() {
    if (!GripL.Valid() && !GripR.Valid()) return;
    const auto seatPoints = [](const HandRig& rig) { return rig.PalmSkin.size() + rig.RootPads.size(); };
    const std::size_t palmPoints = Max(seatPoints(GripL.Rig()), seatPoints(GripR.Rig()));
    _support.Capsules.reserve(HandRig::Count);
    _groupCentres.reserve(PointGroups::MostGroups);
    _groupMost.reserve(PointGroups::MostGroups);
    _mainJob.Reserve(palmPoints, HandRig::Count);
    _supJob.Reserve(palmPoints, HandRig::Count);
}

float AvatarGrip::AlongFor(HoldClass hold, bool support) {
    switch (hold) {
        case HoldClass::LongGun: return support ? 0.92f : 0.88f;
        case HoldClass::Handgun: return 0.88f;
        case HoldClass::Throwable:
        case HoldClass::Item: return support ? 0.82f : 0.80f;
        // A haft as thick as a two-handed tool's lies further into the palm, or the fingers that close round it
        // cannot all lie on it with their tips curled: gripped at 0.82 of the palm, a pickaxe's fingertips stood
        // straight out past its haft.
        case HoldClass::TwoHandTool: return 0.76f;
        default: return 0.82f;
    }
}

float AvatarGrip::FirmSqueeze(HoldClass hold) {
    const bool melee = hold == HoldClass::Spear || hold == HoldClass::TwoHandTool || hold == HoldClass::OneHand;
    return melee ? 0.0015f : 0.0f;
}

float AvatarGrip::HaftSlide(ItemId item) {
    if (item == ItemId::Pickaxe || item == ItemId::MetalPickaxe) return 0.035f;
    if (item == ItemId::HeavyAxe || item == ItemId::StoneCrusher) return 0.05f;
    return 0.0f;
}

bool AvatarGrip::Seats(HoldClass hold) {
    return hold != HoldClass::Bow;
}

bool AvatarGrip::IsTriggerGun(ItemId item) {
    if (!WeaponModels::Has(item) || !(Shared::Weapons::IsFirearm(item) || item == ItemId::Crossbow)) return false;
    return WeaponModels::Get(item).Rig.TriggerPoint.LengthSq() >= 1e-10f;
}

Vector3 AvatarGrip::RestPointOf(const GripSurface* surface, const WeaponRig& rig) {
    const Vector3 axis = rig.GripAxis.LengthSq() <= 1e-6f ? Vector3::Up : rig.GripAxis.Normalized();
    const Vector3 point = GripDefs::TriggerOf(rig.Id, rig) + axis * RestAlong;
    if (!surface) return point + RestAside;
    // The finger lies on the receiver's own side: the face where a line out of it sideways leaves it, not whatever
    // juts out nearest to a point beside the gun, such as a charging handle.
    bool wasInside = false;
    for (float out = 0.0f; out < RestRange; out += RestStep) {
        const Vector3 probe = point + Vector3(out, 0.0f, RestProbe.Z);
        const bool inside = surface->Inside(probe, RestRange);
        if (wasInside && !inside) return surface->Nearest(probe, RestRange).Closest;
        wasInside = wasInside || inside;
    }
    const GripSurfaceHit hit = surface->Nearest(point + RestProbe, RestRange);
    return hit.Distance < RestRange - 0.001f ? hit.Closest : point + RestAside;
}

void AvatarGrip::Restore(HandFrame* arm) const {
    if (!arm) return;
    const Creation& made = CreationOf(*arm);
    arm->Frame->SetLocalPosition(made.Local);
    arm->Offset = made.Offset;
    arm->Palm = made.Palm;
}

// A new item forgets the old one's seats here, before the arms are solved for it: the solve places the item by the
// grip frames, and frames still seated for the item before would leave it where the solve did not put it.
void AvatarGrip::BeforeHold(float action, float dt) {
    Node* holder = _gear.HeldObject;
    if (ItemChanged(holder)) {
        Forget(holder);
    } else {
        ApplySeatShare(dt);
        ApplyPendingSeat();
    }
    if (!holder) {
        Slide = 0.0f;
        return;
    }
    const HoldSpec& spec = _gear.HeldSpec;
    const float haft = Enabled && spec.Class == HoldClass::TwoHandTool ? HaftSlide(_gear.HeldItem) : 0.0f;
    const float slide = haft * Clamp01(1.0f - 1.6f * action);
    if (haft > 0.0f || _outOfFist.LengthSq() > 0.0f) {
        const HoldSpec own = HoldSpec::ForBody(_gear.HeldItem);
        const Vector3 grip = own.Grip + own.Axis.Normalized() * slide + _outOfFist;
        _gear.HeldSpec.Grip = grip;
        holder->SetLocalPosition(-(HandFrame::Basis(own.Axis, own.Knuckle).Inverse() * grip));
    }
    Slide = haft > 0.0f ? slide : 0.0f;
}

// A seat just measured lands whole, as the fingers are still opening then. Afterwards the share that keeps the item
// out of the body may change from one frame to the next as a swing brings the item past the body; the hand then slides
// to it over the re-seat time, since a whole seat is one or two centimetres of palm and would jump there in a frame.
void AvatarGrip::ApplySeatShare(float dt) {
    HandFrame* main = MainChain();
    if (!_seatSet || _seatWant == _seatK || !main) return;
    const float step = _seatFresh || dt <= 0.0f ? 1.0f : dt / ReseatEase;
    _seatK = MoveTowards(_seatK, _seatWant, step);
    _seatFresh = false;
    const Creation& made = CreationOf(*main);
    main->Frame->SetLocalPosition(Vector3::Lerp(made.Local, _seatLocal, _seatK));
    main->Offset = Vector3::Lerp(made.Offset, _seatOff, _seatK);
    main->Palm = Lerp(made.Palm, _seatPalm, _seatK);
}

bool AvatarGrip::ItemChanged(Node* holder) const {
    return _gear.HeldItem != _item || holder != _holder.Get() || _hadHolder != (holder != nullptr);
}

void AvatarGrip::Forget(Node* holder) {
    Restore(_gear.RightHand.get());
    Restore(_gear.LeftHand.get());
    _item = _gear.HeldItem;
    _holder = holder;
    _hadHolder = holder != nullptr;
    GripL.Clear();
    GripR.Clear();
    _seatSet = _seatFresh = _restSet = _mainSeated = _supSeated = _gear.FillsFist = false;
    _supPending.reset();
    _reseating = false;
    _supEase = 1.0f;
    _supFarFor = 0.0f;
    _supWaited = 0.0f;
    _mainAtRest = {};
    _mainRests = 0;
    _seatWant = _seatK = 1.0f;
    _outOfFist = Vector3::Zero;
    _mainJob.Drop();
    _supJob.Drop();
    _wMain = _wSup = 0.0f;
    for (GripTarget* target : {&_main, &_support}) {
        target->Surface = nullptr;
        target->Space = nullptr;
    }
}

bool AvatarGrip::BindSurface(const State& st, Node* holder) {
    if (holder && !_main.Surface && Enabled && st.Distance <= Range) {
        if (const GripSurfacePtr& surface = GripSurface::For(_gear.HeldItem)) {
            Node* space = GripSurface::SpaceOf(holder, _gear.HeldItem);
            for (GripTarget* target : {&_main, &_support}) {
                target->Surface = surface;
                target->Space = space;
            }
        }
    }
    return Enabled && !st.Down && holder && st.Hold != HoldClass::Unarmed && _main.Surface && _main.Space &&
           st.Distance <= Range;
}

void AvatarGrip::Update(const State& st, float dt) {
    MainOn = SupportOn = false;
    Node* holder = _gear.HeldObject;
    if (ItemChanged(holder)) Forget(holder);
    if (!BindSurface(st, holder)) {
        _wMain = _wSup = 0.0f;
        return;
    }
    _fadeStep = dt <= 0.0f ? 1.0f : 1.0f - std::exp(-FadeRate * dt);
    HandFrame* main = MainChain();
    if (!main || !MainGrip().Valid()) return;
    _main.Capsules.clear();
    if (!MainSeatReady(st)) {
        _wMain = _wSup = 0.0f;
        return;
    }
    // The share is judged again only once the hand has reached the last one: halfway there, the item lies where no
    // share puts it, and the judgement would mostly answer the hand's own slide and send it back the way it came.
    if (_seatSet && _seatK == _seatWant) KeepOutOfBody(*holder, st.Placed);
    GripMain(st);
    GripSupport(st, *holder, dt);
}

void AvatarGrip::GripMain(const State& st) {
    GripRequest request;
    request.Squeeze = FirmSqueeze(st.Hold);
    request.CurlsTips = CurlsTips(st.Hold);
    if (IsTriggerGun(_gear.HeldItem)) {
        const WeaponRig& rig = WeaponModels::Get(_gear.HeldItem).Rig;
        Vector3 point;
        if (st.Aim > 0.5f || st.Recoil > 0.01f) {
            request.Index = IndexMode::Trigger;
            point = GripDefs::TriggerOf(_gear.HeldItem, rig);
        } else {
            request.Index = IndexMode::Rest;
            if (!_restSet) {
                _restModel = RestPointOf(_main.Surface.get(), rig);
                _restSet = true;
            }
            point = _restModel;
        }
        request.Point = _main.Space->TransformPoint(point);
    }
    if (st.Hold == HoldClass::Handgun) request.Thumb = ThumbMode::Along;
    MainReq = request;
    _wMain = Fade(_wMain, _fadeStep);
    MainOn = WrapFingers && MainGrip().Apply(_main, request, _wMain);

    const bool melee =
        st.Hold == HoldClass::Spear || st.Hold == HoldClass::TwoHandTool || st.Hold == HoldClass::OneHand;
    if (MainOn && st.Strike > 0.01f && melee) {
        for (const int finger : {Finger::Index, Finger::Middle, Finger::Ring, Finger::Little})
            MainGrip().Offset(finger, st.Strike * StrikeDegrees);
        MainGrip().Offset(Finger::Thumb, st.Strike * StrikeDegrees / 2.0f);
    }
}

void AvatarGrip::GripSupport(const State& st, Node& holder, float dt) {
    HandFrame* support = SupportChain();
    const bool wanted = _gear.HeldSpec.Support && st.Hold != HoldClass::Bow && st.SupportUsed &&
                        st.SupportCurl < 0.0f && support && st.Stow < 0.3f && SupportGrip().Valid();
    if (!wanted) {
        _wSup = 0.0f;
        return;
    }
    _support.Capsules.clear();
    _support.BlockWith(MainGrip().Rig());
    WatchReseat(st, holder, dt);
    if (!SupportSeatReady(st, holder, dt)) return;

    GripRequest request;
    request.Thumb = st.Hold == HoldClass::Handgun ? ThumbMode::Along : ThumbMode::Wrap;
    request.Squeeze = FirmSqueeze(st.Hold);
    request.CurlsTips = CurlsTips(st.Hold);
    request.Version = MainRests();
    SupportReq = request;
    _wSup = Fade(_wSup, _fadeStep);
    SupportOn = WrapFingers && SupportGrip().Apply(_support, request, _wSup);
}

// The second hand closes round the first one's fingers as they lie, but its answers are kept by where it lies on the
// item alone. Once the first hand's fingers come to rest otherwise, as when its own answer was solved again, the second
// hand's answer is solved again against them; until it comes, the one before stays on.
int AvatarGrip::MainRests() {
    const HandGrip& main = MainGrip();
    if (!main.Settled()) return _mainRests;
    const auto moved = [](const PerJoint<float>& now, const PerJoint<float>& before) {
        for (int joint = 0; joint < HandRig::Count; ++joint) {
            if (std::abs(now[joint] - before[joint]) > SameRestDegrees) return true;
        }
        return false;
    };
    if (moved(main.Flex(), _mainAtRest.Flex) || moved(main.Side(), _mainAtRest.Side)) {
        _mainAtRest = {main.Flex(), main.Side()};
        ++_mainRests;
    }
    return _mainRests;
}

void AvatarGrip::WatchReseat(const State& st, Node& holder, float dt) {
    const Vector3 at = holder.InverseTransformPoint(st.SupportAt);
    if (Vector3::DistanceSq(at, _supAt) <= ReseatDistanceSq) {
        _supFarFor = 0.0f;
        return;
    }
    _supFarFor += dt;
    if (!_supSeated || _supFarFor <= ReseatDelay) return;
    HandFrame& support = *SupportChain();
    _supEaseFrom = support.Frame->LocalPosition();
    _supEaseOffFrom = support.Offset;
    _supEase = 0.0f;
    Restore(&support);
    _supSeated = false;
    _supPending.reset();
    _supJob.Drop();
    _supFarFor = 0.0f;
    _reseating = true;
}

}  // namespace OstrelKethra::Client
