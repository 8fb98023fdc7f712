// One third-person character, driven from a replicated body record: its owner hands it the record, the position and
// the camera every frame; the avatar decides what the animation layers play, and late in the frame re-poses the
// skeleton toward the aim, the ground and the held item. Each concern below keeps its own state; this class only
// orders their steps and answers for them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "avatar/arms/AvatarFace.h"
#include "avatar/arms/AvatarFingers.h"
#include "avatar/arms/AvatarGrip.h"
#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/FingerPose.h"
#include "avatar/arms/HeldArms.h"
#include "avatar/arms/HoldState.h"
#include "avatar/arms/WeaponAfterPose.h"
#include "avatar/body/ArmTwist.h"
#include "avatar/driver/AvatarFootsteps.h"
#include "avatar/driver/AvatarMotion.h"
#include "avatar/driver/AvatarRig.h"
#include "avatar/driver/AvatarThrottle.h"
#include "avatar/driver/BaseLayer.h"
#include "avatar/driver/FeetYaw.h"
#include "avatar/driver/HeldSwitch.h"
#include "avatar/driver/RecordedPose.h"
#include "avatar/driver/SeatedDrive.h"
#include "avatar/driver/ShownHands.h"
#include "avatar/driver/ThirdPersonRack.h"
#include "avatar/driver/UpperLayer.h"
#include "avatar/gear/AvatarEquipment.h"
#include "avatar/interact/AvatarInteraction.h"
#include "avatar/pose/ArmsLetGo.h"
#include "avatar/pose/AvatarSpine.h"
#include "avatar/pose/CrouchedStance.h"
#include "avatar/pose/FeetOnGround.h"
#include "avatar/pose/FootLock.h"
#include "avatar/pose/KneeTurn.h"
#include "avatar/pose/LegAlignment.h"
#include "avatar/pose/LyingItem.h"
#include "avatar/pose/LyingPose.h"
#include "avatar/pose/RisingPose.h"
#include "avatar/pose/SwimmingPose.h"
#include "base/Event.h"
#include "net/client/remote/RemotePlayer.h"
#include "platform/anim/Animator.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::Shared {
class CollisionWorld;
}

namespace OstrelKethra::Client {

struct CharacterEntry;
class InteractPlan;

class PlayerAvatar final : public Component {
public:
    using Spring = AvatarSpine::Spring;

    static constexpr float DetailRange = AvatarThrottle::DetailRange;  // Metres: within it an avatar is near.
    // How the late-frame step tells that the animation wrote a fresh pose: any change of the spine, or a real turn.
    static inline bool ExactEvalCheck = true;
    // Switches of the pose pass: the wrists of free hands, and a swimmer's lift to the water line.
    static inline bool WristFix = true;
    static inline bool SwimSurface = true;
    static inline bool SwimAtLine = true;
    // Bow values forced on instant poses while the first is a number.
    static inline float CheckBowSeq = NaN;
    static inline float CheckBowLoose = 0.0f;

    // When the hands' grip, which only a held item needs, is made: with the body, or by ReadyGrip.
    enum class GripMade { WithBody, Later };

    // Instantiates the entry's model under the parent; null for an unusable entry.
    static PlayerAvatar* Create(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller,
                                Node* parent, int id, GripMade grip = GripMade::WithBody);
    // The first character of an entry makes what every later one shares, its forearms' skins among them; made ahead,
    // the first that a world shows costs no more than any other.
    static void Prepare(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller);

    void Setup(const CharacterEntry& entry, const Platform::AnimatorControllerPtr& controller, int id,
               GripMade grip = GripMade::WithBody);
    // Makes a grip left for later as the body would have made it, from the pose the body was made in; to be called
    // before the body is first driven or given anything to hold. Nothing for a body that has its grip.
    void ReadyGrip();

    // The owner sets it every frame before driving; null outside a world, where falls always have room.
    void SetWorld(const Shared::CollisionWorld* world);
    const Shared::CollisionWorld* World() const { return _world; }

    // Once a frame while the body is shown and on foot. `position` is the body's feet.
    void Drive(const RemotePlayer& body, Vector3 position, float dt, Vector3 camera, bool mobile);
    // Instead, while the body sits in a vehicle seat; seat 0 is the driver's.
    void DriveSeated(const RemotePlayer& body, Node& seat, int seatIndex, float dt, Vector3 camera, bool mobile) {
        _seat.Drive(body, seat, seatIndex, dt, camera, mobile);
    }
    void LeaveSeat() { _seat.Leave(); }
    void SetVisible(bool visible);
    void Throttle(float distance, bool mobile);

    // Effects of the body's player, from the world view's handlers.
    void OnAttack(int swingIndex = -1) { _upper.OnAttack(swingIndex); }
    void OnStrikeContact() { _upper.OnStrikeContact(); }
    void OnShot() { _upper.OnShot(); }
    void CountShot() { _upper.CountShot(); }
    void OnLaunch() { _upper.OnLaunch(); }
    void OnReload() { _upper.OnReload(); }
    void OnHit(Vector3 at, bool head, bool heavy) { _upper.OnHit(at, head, heavy); }
    void OnHit();
    void OnUse(Shared::FxKind kind) { _upper.OnUse(kind); }
    void OnInteract(const InteractPlan& plan) { _interaction.OnInteract(plan); }
    // Makes what the item's first switch, reload or draw would otherwise build: its held model and its clips.
    void KeepReady(ItemId item);
    // Sets a kept body up for another character of the same look: hidden, and started afresh with what the id
    // decides (its blinks, sway, gait and death pose).
    void TakeOver(int id);

    // Read by the owners and by the other avatar parts.
    ItemId HeldItem() const { return _switch.Held; }
    HoldClass Hold() const { return _switch.Hold; }
    int BaseState() const { return _base.Base; }
    float AimAmount() const { return _motion.Aim; }
    Vector3 Velocity() const { return _motion.Vel; }
    float BodyYaw() const { return _motion.BodyYaw; }
    bool IsSwimming() const { return _motion.Swimming; }
    float GaitPhase() const { return _base.GaitPhase(); }
    Node* Model() const { return GetNode(); }
    const CharacterEntry* Entry() const { return _entry; }
    Platform::Animator* Animator() const { return _animator.Get(); }
    Node* Head() const { return _rig.Head; }
    Node* RightHand() const { return _rig.RightHand; }
    Vector3 LabelPoint() const;
    bool AnyVisible() const;
    // The own record's id from the last drive; -2 before one.
    int AvatarId() const { return _avatarId; }
    int Id() const { return _id; }
    // What a body's id decides of its walk: which of the `Gaits` gaits it walks with, and where in that gait's cycle it
    // starts, 0..1, spread over the ids so that players side by side do not walk alike and in step.
    static constexpr int Gaits = 3;
    static int GaitOf(int id);
    static float GaitStartOf(int id);
    float Height() const;
    float Scale() const { return Height() / 1.8f; }
    bool Near() const { return _throttle.Near; }
    float CameraDistance() const { return _throttle.Dist; }
    double Now() const;

    // The parts, for one another and for read-only views.
    const AvatarRig& Rig() const { return _rig; }
    // Null without a skeleton.
    AvatarEquipment* Gear() const { return _gear.get(); }
    HeldArms& Arms() { return _arms; }
    const HeldArms& Arms() const { return _arms; }
    // Null without a skeleton.
    AvatarHold* HoldPose() const { return _holdPose.get(); }
    AvatarFingers* Fingers() const { return _fingers.get(); }
    AvatarGrip* Grip() const { return _grip.get(); }
    ArmTwist* Twist() const { return _twist.get(); }
    AvatarMotion& Motion() { return _motion; }
    const AvatarMotion& Motion() const { return _motion; }
    BaseLayer& Base() { return _base; }
    const BaseLayer& Base() const { return _base; }
    UpperLayer& Upper() { return _upper; }
    const UpperLayer& Upper() const { return _upper; }
    HeldSwitch& Switch() { return _switch; }
    const HeldSwitch& Switch() const { return _switch; }
    const ShownHands& Shown() const { return _shown; }
    ThirdPersonRack& Rack() { return _rack; }
    const ThirdPersonRack& Rack() const { return _rack; }
    AvatarSpine& Spine() { return _spine; }
    const AvatarSpine& Spine() const { return _spine; }
    FeetYaw& Facing() { return _feetYaw; }
    const FeetYaw& Facing() const { return _feetYaw; }
    FeetOnGround& Feet() { return _feet; }
    const FeetOnGround& Feet() const { return _feet; }
    const FootLock& FootLocks() const { return _footLock; }
    Shared::SeededRandom& Random() { return *_rng; }
    SeatedDrive& Seat() { return _seat; }
    const SeatedDrive& Seat() const { return _seat; }
    LyingPose& Lying() { return _lying; }
    // Getting up after a knock-down.
    void RiseFromLying();
    // The get-up was cut short: the body is to stand within that many seconds.
    void StandUpWithin(float seconds);
    // The item put away leaves the hands empty: the arms go over from where they put it away within that many seconds.
    void LeaveHandsEmptyWithin(float seconds);
    // The hand that held the last item, left free by the next, goes over from where it put that item away.
    void FreeHandWithin(bool left, float seconds);
    // From a knock-down's end, or from the moment the body stands out of a seat or the water, until the pass has the
    // body and the arms have the item again.
    bool TakingBack() const { return _rising && _rising->Rising(); }
    AvatarInteraction& Interaction() { return _interaction; }
    const AvatarInteraction& Interaction() const { return _interaction; }
    const AvatarFootsteps& Footsteps() const { return _footsteps; }
    bool Seated() const { return _seat.Seated(); }
    bool DeadOrDown() const { return _base.Dead || _base.Knocked; }

    // Footsteps: 0 left, 1 right, 2 a landing; the loudness is 0..1.
    static constexpr int LandingFoot = AvatarFootsteps::Landing;
    void Footstep(int foot, float loudness) const { _footsteps.Raise(foot, loudness); }

    // A state in one call, for tools: the pass runs at once with every smoother settled.
    struct InstantPose {
        ItemId Item = ItemId::None;
        float Aim = 0.0f, Pitch = 0.0f, Action = 0.0f, Thrust = 0.0f, FeetYaw = 0.0f;
        float Reload = -1.0f;  // Progress 0..1 of a reload, or negative for none.
        float Speed = 0.0f;
    };
    void PoseNow(const InstantPose& pose);
    // Settles the feet at once, each of its steps starting from the same leg pose.
    void FeetNow();
    struct LegPose {
        std::array<Quaternion, 7> Rotations{};  // Hips, left thigh, shin, foot, right thigh, shin, foot; local.
        Vector3 HipsPosition;
    };
    LegPose Save() const;
    void Load(const LegPose& pose);
    bool Posing = false;  // An instant pose is being computed.
    // The finger targets of this pass, which the finger curls ease toward.
    FingerPose FingersL = FingerPose::Relaxed.WithWeight(0.0f);
    FingerPose FingersR = FingerPose::Relaxed.WithWeight(0.0f);

    // For the scenario runner's checks.
    // In the frame an interaction plan passes its grab time, with each hand's miss in metres (-1 for a hand the plan
    // does not use); and when a plan ends, with the least clearance of the head and of the chest from the door and
    // the walls over the plan.
    static inline Event<const PlayerAvatar&, const InteractPlan&, float, float> GrabMeasured;
    static inline Event<const PlayerAvatar&, const InteractPlan&, float, float> ClearanceMeasured;
    std::string DebugState() const;
    bool SupportExpected() const;
    Vector3 FootPosition(int foot) const;
    float HeadOverWater() const { return _seat.HeadOverWater(); }
    static float SwimBob(float time, int id, float move) { return SeatedDrive::SwimBob(time, id, move); }
    // The mean height of the upper arms.
    float ShoulderHeight() const;
    // Whether both arm chains exist.
    bool HasArmChains() const { return _arms.RightHand && _arms.LeftHand; }
    // The seated drive's part of the ordinary drive: no motion, nothing in hand.
    void SitStill(const RemotePlayer& body);
    // Steps the animation as far as the throttle allows; `culling` skips a completely culled, unseen model.
    void EvaluateAnimation(float dt, bool culling = true);

    // Diagnostics.
    int LateFrames = 0;
    int PostPoses = 0;
    Vector3 LookDir = Vector3::Forward;

    // The procedural pass over a fresh animation pose; dt 0 settles every smoother at once. It is the body's pass,
    // which touches nothing but this body's own nodes and the collision world, then the hands' pass on the held item.
    void PostPose(float dt);
    void BodyPass(float dt);
    void HandsPass(float dt);
    // The held-item solver's input of this pass.
    HoldState FillHoldState(float dt) const;
    // The rack's progress and clip while it runs without a reload; -1 and none otherwise.
    float RackHoldT() const;
    const ReloadClip* RackHoldClip() const;

    // A body that stands, swims or lies takes its late step on the worker pool with the others, up to its hands' pass,
    // which follows on the main thread. A seated body reads its vehicle, and one in an interaction reads the target
    // and raises the runner's events: their whole late step stays on the main thread.
    void ConcurrentLateUpdate() override;
    void LateUpdate() override;

private:
    // What hiding forgets: the place, the states that played, the lying pose and the item in hand.
    void StartClean();
    void BornAgain();
    float PassDt() const;
    // Lays the item in the hand of a body lying down, or on its way up, along the ground; false for a standing one.
    bool LayHeldItem();
    // Whether the pass meets a body that is down, seated or swimming, and whether it poses the fingers; the hands' pass
    // reads what the body's pass found.
    struct PassState {
        bool Down = false;
        bool Seated = false;
        bool Swimming = false;
        bool Fingers = false;
    };

    bool PosesConcurrently() const;
    // The lying pose and the test for a fresh pose: whether the pass is due.
    bool LateStep();
    void SetParameters(Vector3 localVelocity, float dt);
    float LocomotionRate(Vector3 localVelocity) const;
    bool FreshPose() const;
    void SetupArms(const CharacterEntry& entry, GripMade grip);
    void StartAs(int id);
    void StandingBody(float dt);
    void HoldFeet(float dt, bool setDown, bool aligned);
    void GripFingers();
    void WoundedPose();
    void Wrists();
    void AfterFingers(bool down);

    const CharacterEntry* _entry = nullptr;
    Handle<Platform::Animator> _animator;
    const Shared::CollisionWorld* _world = nullptr;
    int _id = 0;
    int _avatarId = -2;
    std::optional<Shared::SeededRandom> _rng;
    Quaternion _lastSpine;
    bool _needPose = true;
    PassState _pass;
    bool _posedConcurrently = false;  // This frame's body pass ran on the worker pool.
    bool _handsDue = false;           // It did, and the hands' pass is still to run.

    AvatarRig _rig;
    HeldArms _arms;
    std::unique_ptr<AvatarHold> _holdPose;
    std::unique_ptr<AvatarFingers> _fingers;
    std::unique_ptr<AvatarFace> _face;
    std::unique_ptr<AvatarEquipment> _gear;
    std::unique_ptr<AvatarGrip> _grip;
    std::unique_ptr<RecordedPose> _madePose;  // Of a body whose grip is made later, until it is.
    std::unique_ptr<WeaponAfterPose> _weaponPose;
    std::unique_ptr<ArmsLetGo> _armsLetGo;
    std::unique_ptr<RisingPose> _rising;
    bool _settlePass = false;
    bool _awayLastPass = false;        // The last pass posed the body seated or swimming, not standing.
    std::unique_ptr<ArmTwist> _twist;  // Without twist bones of its own, the one made at run time.
    bool _bakedTwist = false;          // The model has forearm twist bones of its own.
    AvatarMotion _motion;
    AvatarThrottle _throttle;
    HeldSwitch _switch{*this};
    ShownHands _shown;
    ThirdPersonRack _rack{*this};
    BaseLayer _base{*this};
    FeetYaw _feetYaw{*this};
    UpperLayer _upper{*this};
    AvatarSpine _spine{*this};
    FeetOnGround _feet{*this};
    CrouchedStance _stance{*this};
    LegAlignment _legs{*this};
    FootLock _footLock{*this};
    KneeTurn _kneeTurn;
    SeatedDrive _seat{*this};
    SwimmingPose _swimPose{*this};
    LyingPose _lying{*this};
    LyingItem _lyingItem;
    AvatarFootsteps _footsteps{*this};
    AvatarInteraction _interaction{*this};
    Subscription _animationEvents;
};

}  // namespace OstrelKethra::Client
