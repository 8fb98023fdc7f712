#include "avatar/driver/PlayerAvatar.h"

#include <utility>

#include "avatar/body/ForearmTwist.h"
#include "avatar/driver/AvatarStates.h"
#include "avatar/driver/CharacterLibrary.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"

namespace OstrelKethra::Client {

using namespace AvatarStates;

namespace {

constexpr float LabelAboveHead = 0.32f;  // For a 1.8 m body.
constexpr float LabelWithoutHead = 2.0f;
constexpr float ClipHeight = 1.77f;  // The figure the locomotion clips were made for.
constexpr float MaxPitch = 70.0f;

// The clip speeds of the controller, in m/s.
constexpr float SprintFwd = 6.8f;
constexpr float JogSide = 3.6f;
constexpr float JogBack = 2.7f;
constexpr float CrouchFwd = 1.4f;
constexpr float RifleSprintFwd = 5.5f;
constexpr float RifleSprintSide = 6.2f;
constexpr float RifleSprintBack = 6.6f;
constexpr float RifleCrouchFwd = 1.2f;

}  // namespace

// Knuth's multiplicative hash.
int PlayerAvatar::GaitOf(int id) {
    const std::uint32_t hashed = static_cast<std::uint32_t>(id) * 2654435761u;
    return static_cast<int>((hashed >> 16) % static_cast<std::uint32_t>(Gaits));
}

float PlayerAvatar::GaitStartOf(int id) {
    return Frac(static_cast<float>(id) * 0.618f);
}

PlayerAvatar* PlayerAvatar::Create(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller,
                                   Node* parent, int id, GripMade grip) {
    if (!CharacterLibrary::Usable(&entry)) return nullptr;
    Node* model = entry.Prefab->Clone(parent);
    model->SetLocalPose({}, Quaternion::Identity);
    model->SetName(entry.Name);
    auto* avatar = model->AddComponent<PlayerAvatar>();
    avatar->Setup(entry, controller, id, grip);
    return avatar;
}

void PlayerAvatar::Prepare(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller) {
    Node* holder = Node::Create("Prepared character");
    holder->SetActive(false);
    Create(entry, controller, holder, 0);
    holder->DestroyNow();
}

void PlayerAvatar::Setup(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller, int id,
                         GripMade grip) {
    _entry = &entry;
    _id = id;

    Node& model = *GetNode();
    _animator = model.GetComponent<Platform::Animator>();
    if (_animator) {
        _animator->SetController(controller);
        _animator->Culling = Platform::AnimatorCulling::SkipBones;
        // Stepped at the start of the body's late step, on the worker pool with the other bodies.
        _animator->OwnerSteps = true;
        _rig.Find(*_animator, model);
        _animationEvents = _animator->Events.Subscribe([this](const Platform::AnimationEvent& event, float weight) {
            _footsteps.OnAnimationEvent(event, weight);
        });
    }
    SetupArms(entry, grip);
    if (_holdPose) _holdPose->RifleIdleHand = WeaponAfterPose::RifleIdleHand(&entry, controller);
    _feet.MeasureFeet();
    _feet.StandingFeet(entry, controller);
    _spine.ClipChestTurn(0.0f, false);
    ClipLengths(controller);
    StartAs(id);
}

// What the id decides: the stream of chance, the gait and its phase, and the first idle look.
void PlayerAvatar::StartAs(int id) {
    _id = id;
    _rng.emplace(WrapAdd(WrapMul(id, 7919), 13));
    int loco = H("Locomotion");
    const std::array<int, Gaits> variants{H("Locomotion"), H("LocomotionB"), H("LocomotionC")};
    const int chosen = variants[static_cast<std::size_t>(GaitOf(id))];
    if (_animator && _animator->HasState(LBase, chosen)) loco = chosen;
    _base.Start(loco, GaitStartOf(id));
    _needPose = true;
    _base.ScheduleIdleLook(10.0f + 14.0f * static_cast<float>(_rng->NextUnit()));
}

void PlayerAvatar::TakeOver(int id) {
    SetVisible(false);
    _upper.CancelReload();
    if (_face) _face->Reseed(id);
    StartAs(id);
}

void PlayerAvatar::SetupArms(const CharacterEntry& entry, GripMade grip) {
    if (!_animator) return;
    _fingers = std::make_unique<AvatarFingers>(*_animator);
    _bakedTwist = ForearmTwist::HasTwistBones(*GetNode());
    std::vector<Platform::SkinnedMeshRenderer*> renderers;
    for (const auto& renderer : _rig.Renderers) {
        if (renderer) renderers.push_back(renderer.Get());
    }
    if (!_bakedTwist) _twist = std::make_unique<ArmTwist>(*_animator, renderers);
    _face = std::make_unique<AvatarFace>(renderers, _id);
    _arms.RightHand = HandFrame::Make(*_animator, false);
    _arms.LeftHand = HandFrame::Make(*_animator, true);
    _gear = std::make_unique<AvatarEquipment>(*GetNode(), *_animator, entry, _arms);
    _holdPose = std::make_unique<AvatarHold>(*_animator, &entry, _arms);
    if (grip == GripMade::WithBody) {
        _grip = std::make_unique<AvatarGrip>(*_animator, _arms);
    } else {
        _madePose = std::make_unique<RecordedPose>(*GetNode());
    }
    _weaponPose = std::make_unique<WeaponAfterPose>(*_animator);
    _armsLetGo = std::make_unique<ArmsLetGo>(*_animator);
    _rising = std::make_unique<RisingPose>(*_animator);
}

// The grip measures the hands' bones and skin where they stand, so it is measured from the pose it would have been
// made in, and the body is put back as the animation left it.
void PlayerAvatar::ReadyGrip() {
    if (_grip || !_madePose) return;
    _madePose->Within([this] { _grip = std::make_unique<AvatarGrip>(*_animator, _arms); });
    _madePose.reset();
}

void PlayerAvatar::SetWorld(const Shared::CollisionWorld* world) {
    _world = world;
    if (_holdPose) _holdPose->SetWorld(world);
}

float PlayerAvatar::Height() const {
    return _entry ? _entry->Height : 1.8f;
}

double PlayerAvatar::Now() const {
    return Platform::Time::NowPrecise();
}

void PlayerAvatar::Drive(const RemotePlayer& body, Vector3 position, float dt, Vector3 camera, bool mobile) {
    if (dt <= 0.0f || !_animator) return;
    _avatarId = body.Id;
    if (Seated()) LeaveSeat();
    Throttle(Vector3::Distance(camera, position), mobile);
    if (_base.Dead && !body.Dead) BornAgain();

    _motion.Estimate(position, dt, body.Motion ? std::optional(ToVector3(*body.Motion)) : std::nullopt);
    _motion.StepSwim(body, dt);
    const ItemId wanted = _motion.Swimming ? ItemId::None : body.Held;
    if (wanted != _switch.WantHeld) _switch.BeginSwitch(wanted);
    _switch.UpdateSwitch(dt);
    if (_gear && body.GearVersion != _gear->Version) _gear->SetWorn(body.Wear, body.GearVersion);
    _motion.StepFlags(body, dt);
    _motion.StepLeans(body.Dead, dt);
    _motion.StepAim(body, Hold(), static_cast<float>(Now() - _upper.ShotAt), dt);
    const bool bowAiming = body.Aiming && !body.Dead && !_motion.Swimming;
    _motion.Aim = _upper.UpdateBow(dt, bowAiming, _motion.Aim);
    _upper.UpdateReload(dt);

    const bool knocked = body.Knocked && !body.Dead;
    _feetYaw.UpdateFeetYaw(body, body.Yaw, _motion.Speed, dt, knocked);
    _motion.BodyYaw = DeltaAngle(body.Yaw, _feetYaw.Yaw);
    GetNode()->SetLocalRotation(Quaternion::FromYaw(_motion.BodyYaw));
    Vector3 localVelocity = Quaternion::FromYaw(-(body.Yaw + _motion.BodyYaw)) * _motion.Vel;
    _motion.Pitch = Damp(_motion.Pitch, Clamp(body.Pitch, -MaxPitch, MaxPitch), 12.0f, dt);
    _base.UpdateBase(body, dt, _motion.Speed, knocked);
    if (_motion.Swimming) {
        localVelocity = {};
        _motion.BodyYaw = Damp(_motion.BodyYaw, 0.0f, 6.0f, dt);
    }
    SetParameters(localVelocity, dt);

    // Getting up or out of the water, the arms keep to the clips until the pass has them again: the upper layer's idle
    // aim, fading in over a few frames, would show on them unheld.
    _upper.UpdateUpper(dt, knocked || body.Dead || TakingBack() || _motion.InSwimPose());
    _upper.UpdateFlinch(dt);
    _upper.UpdateGesture(dt);
    _interaction.Update(dt);
    EvaluateAnimation(dt);
}

// The clips stride over flat ground and the feet are lifted onto a hillside after them, so the stride keeps pace with
// the ground passing under the body, not with the body's climb: on the steepest hillside that counts half again.
float PlayerAvatar::LocomotionRate(Vector3 localVelocity) const {
    const float speed = _motion.Vel.Flat().Length();
    const bool rifle = _base.RifleClips();
    float reference = 0.0f;
    if (_motion.Crouched) {
        reference = rifle ? RifleCrouchFwd : CrouchFwd;
    } else {
        const float along = Max(speed, 0.01f);
        const float backward = localVelocity.Z < 0.0f ? Min(-localVelocity.Z / along, 1.0f) : 0.0f;
        const float sideways = Min(Square(std::abs(localVelocity.X) / along), 1.0f);
        const float forward = rifle ? RifleSprintFwd + (RifleSprintBack - RifleSprintFwd) * backward
                                    : SprintFwd - (SprintFwd - JogBack) * backward;
        const float side = rifle ? RifleSprintSide : JogSide;
        reference = forward + sideways * (side - forward);
    }
    return ClipHeight / Max(Height(), 1.0f) * Clamp(speed / reference, 1.0f, 1.8f);
}

void PlayerAvatar::Throttle(float distance, bool mobile) {
    if (!_animator) return;
    const bool shadows = _throttle.Apply(distance, mobile, *_animator, _rig.Renderers);
    if (_gear) _gear->SetShadows(shadows ? Platform::ShadowMode::On : Platform::ShadowMode::Off);
}

void PlayerAvatar::SitStill(const RemotePlayer& body) {
    _motion.HasPos = false;
    _motion.Vy = 0.0f;
    _motion.BodyYaw = 0.0f;
    _motion.Vel = {};
    _base.Dead = _base.InAir = _base.Knocked = false;
    GetNode()->SetLocalRotation(Quaternion::Identity);
    if (_switch.HoldsItem()) {
        _switch.WantHeld = ItemId::None;
        _switch.SetHeldItem(ItemId::None);
    }
    _switch.Stow = 0.0f;
    _switch.Now = HeldSwitch::Phase::Idle;
    _upper.GestureNow = Gesture::None;
    _feetYaw.Reset();
    _motion.Aim = 0.0f;
    if (_gear && body.GearVersion != _gear->Version) _gear->SetWorn(body.Wear, body.GearVersion);
    _motion.Pitch = Damp(_motion.Pitch, 0.0f, 6.0f, Platform::Time::DeltaTime());
}

float PlayerAvatar::ShoulderHeight() const {
    const Node* left = _animator ? _animator->Bone(Platform::HumanBone::LeftUpperArm) : nullptr;
    const Node* right = _animator ? _animator->Bone(Platform::HumanBone::RightUpperArm) : nullptr;
    if (!left || !right) return GetNode()->Position().Y;
    return (left->Position().Y + right->Position().Y) * 0.5f;
}

void PlayerAvatar::SetParameters(Vector3 localVelocity, float dt) {
    _animator->SetFloat(SwimMove, _motion.SwimMove, 0.15f, dt);
    _animator->SetFloat(MoveX, localVelocity.X, 0.1f, dt);
    _animator->SetFloat(MoveZ, localVelocity.Z, 0.1f, dt);
    _animator->SetFloat(LocoSpeed, LocomotionRate(localVelocity));
}

void PlayerAvatar::EvaluateAnimation(float dt, bool culling) {
    if (_needPose) {
        _needPose = false;
        _animator->Evaluate(0.0f);
        _throttle.AnimAccum = 0.0f;
        return;
    }
    if (!_throttle.Manual) return;
    _throttle.AnimAccum += dt;
    if (_throttle.AnimAccum < _throttle.AnimInterval) return;
    const bool culled = culling && _animator->Culling == Platform::AnimatorCulling::CullCompletely && !AnyVisible();
    if (!culled) _animator->Evaluate(_throttle.AnimAccum);
    _throttle.AnimAccum = 0.0f;
}

void PlayerAvatar::KeepReady(ItemId item) {
    if (_gear) _gear->KeepReady(item);
    UpperLayer::KeepClipsReady(item);
}

void PlayerAvatar::SetVisible(bool visible) {
    Node& node = *GetNode();
    if (node.ActiveSelf() == visible) return;
    node.SetActive(visible);
    if (visible) return;
    StartClean();
    _throttle.FreshFrames = AvatarThrottle::FreshFramesOnShow;
}

// A body that comes back to life is born again where the server puts it, not raised where it lay: nothing of the dead
// body may show in its first frames there, neither the lying pose fading out nor the way it faced.
void PlayerAvatar::BornAgain() {
    StartClean();
    _motion.BodyYaw = 0.0f;
    _base.Afresh = true;
    _settlePass = true;
}

// The first pass over a body born again settles every smoother at once, as an instant pose does: eased in from the
// dead body's, the rifle clips' hold on the arms moved the hands for a quarter of a second.
float PlayerAvatar::PassDt() const {
    return _settlePass ? 0.0f : Platform::Time::DeltaTime();
}

bool PlayerAvatar::LayHeldItem() {
    if (!(_lying.Weight > 0.0f) || Seated() || !_rig.Hips) return false;
    _lyingItem.Lay(_arms.HeldObject.Get(), _arms.HeldSpec, _rig.Hips->Position(), _lying.Weight, _world);
    return true;
}

void PlayerAvatar::RiseFromLying() {
    _lying.Rise();
    if (_rising) _rising->Begin();
}

void PlayerAvatar::StandUpWithin(float seconds) {
    if (_rising) _rising->Hasten(seconds);
}

void PlayerAvatar::LeaveHandsEmptyWithin(float seconds) {
    if (_armsLetGo) _armsLetGo->EaseStanding(seconds);
}

void PlayerAvatar::FreeHandWithin(bool left, float seconds) {
    if (_armsLetGo) _armsLetGo->EaseStanding(seconds, left ? ArmsLetGo::Arms::Left : ArmsLetGo::Arms::Right);
}

void PlayerAvatar::StartClean() {
    _motion.HasPos = false;
    _base.Reset();
    _feetYaw.Reset();
    _seat.Seat = nullptr;
    _needPose = true;
    _lying.Reset();
    _kneeTurn.Reset();
    _switch.Forget();
    _shown.Forget();
    for (HandFrame* arm : {_arms.RightHand.get(), _arms.LeftHand.get()}) {
        if (arm) arm->Unplaced = true;
    }
    if (_rising) _rising->Stop();
    _awayLastPass = false;
}

void PlayerAvatar::OnHit() {
    const Node& model = *GetNode();
    OnHit(model.Position() + model.Forward() + Vector3::Up, false, false);
}

Vector3 PlayerAvatar::LabelPoint() const {
    if (_rig.Head) return _rig.Head->Position() + Vector3::Up * (Height() * LabelAboveHead / 1.8f);
    return GetNode()->Position() + Vector3::Up * LabelWithoutHead;
}

bool PlayerAvatar::AnyVisible() const {
    for (const auto& renderer : _rig.Renderers) {
        if (renderer && renderer->Enabled() && renderer->IsVisible()) return true;
    }
    return false;
}

bool PlayerAvatar::FreshPose() const {
    const Quaternion spine = _rig.Spine->LocalRotation();
    if (ExactEvalCheck) return !(spine == _lastSpine);
    return Quaternion::Dot(spine, _lastSpine) <= 0.999999f;
}

bool PlayerAvatar::PosesConcurrently() const {
    return _rig.Spine && !Seated() && !_interaction.Plan();
}

bool PlayerAvatar::LateStep() {
    if (Seated()) {
        _seat.Sit();
    } else if (DeadOrDown()) {
        _lying.Step(Platform::Time::DeltaTime());
    } else if (TakingBack()) {
        _rising->Step(Platform::Time::DeltaTime());
        _lying.Fade(1.0f - _rising->Share());
    }
    // On every frame: a body lying still is posed afresh on none, and its item would stand as the fall left it.
    LayHeldItem();
    ++LateFrames;
    if (!FreshPose()) return false;
    ++PostPoses;
    return true;
}

void PlayerAvatar::ConcurrentLateUpdate() {
    // Where the frame's animation step would have run it: a throttled animator is stepped in the drive instead.
    if (_animator && _animator->IsActiveAndEnabled()) _animator->Step(Platform::Time::DeltaTime());
    _posedConcurrently = PosesConcurrently();
    _handsDue = _posedConcurrently && LateStep();
    if (_handsDue) BodyPass(PassDt());
}

void PlayerAvatar::LateUpdate() {
    if (_animator) _animator->RaiseEvents();
    if (std::exchange(_posedConcurrently, false)) {
        if (std::exchange(_handsDue, false)) HandsPass(PassDt());
        return;
    }
    if (_rig.Spine && LateStep()) PostPose(PassDt());
}

}  // namespace OstrelKethra::Client
