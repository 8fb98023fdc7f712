// The local player's gun in first person: drawn and holstered on a switch, posed between hip and sights with sway,
// bob and recoil, cycled by each shot, racked after a draw and reloaded by clips that move the hands and the parts.
// It also predicts the magazine ahead of the server and shows the gun effects that the server announces.
//
// The world view makes one with the world, sets WallBlock, calls Update once a frame, then copies the view model's
// over-reach into OverReach. The root calls Fire, DryFire, StartReload and TakeAimKick. Main thread only.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "effects/DrawnMuzzle.h"
#include "firstperson/fidget/GunFidgetPlayer.h"
#include "firstperson/gun/GunKick.h"
#include "firstperson/gun/GunObject.h"
#include "firstperson/gun/MagPrediction.h"
#include "platform/math/Vector2.h"
#include "shared/combat/FxKind.h"
#include "shared/combat/GunLooks.h"
#include "shared/combat/RackState.h"
#include "shared/world/view/BodyImpulse.h"
#include "shared/world/view/Gait.h"
#include "shared/world/view/LookSway.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Shared {
class GameClient;
struct ProjectileInfo;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class WeaponFx;

// Where a remote shooter's muzzle is, if its gun can be placed.
using LocateMuzzle = std::function<std::optional<DrawnMuzzle>(int shooter)>;

class WeaponView {
public:
    // Tunables that scripts overwrite while the game runs; -1 is off.
    static inline float DrawFreeze = -1.0f;
    static inline float DrawMoveScale = 0.35f;
    static inline float DrawTurnScale = 0.4f;
    static inline float DrawLowerShare = 0.45f;
    static inline Vector3 PouchLeft{-0.16f, -0.46f, 0.16f};
    static inline Vector3 PouchRight{0.2f, -0.46f, 0.12f};

    static constexpr float HolsterTime = 0.16f;
    static constexpr float EquipRate = 2.8f;

    // The effects are shared with the rest of the world, which steps them.
    WeaponView(Camera* camera, GameClient& client, WeaponFx& fx, const MaterialPtr& lit, bool highQuality);
    ~WeaponView();
    WeaponView(const WeaponView&) = delete;
    WeaponView& operator=(const WeaponView&) = delete;

    // `hide` asks that no gun be shown at all.
    void Update(float dt, ItemId item, int slot, bool aiming, float speed, bool grounded, bool hide);
    void HideGun();

    // Inputs
    bool SprintHeld = false;
    float OverReach = -1.0f;  // Of the view model's arms, last frame.
    float WallBlock = 0.0f;
    float ReloadFreeze = -1.0f;             // From 0 up, holds the reload at that share.
    std::function<void()> ThirdPersonShot;  // A shot while no first-person gun is shown.

    // Outputs
    float Spread = 0.0f;
    float DryFireFlash = 0.0f;
    HandTarget LeftHand, RightHand;  // In the gun's space.
    // The server confirmed that the own attack struck a player or an animal here; true for a head hit.
    Event<Vector3, bool> OwnHit;
    WeaponFx& Fx() { return *_fx; }

    bool Active() const { return _cur != nullptr; }
    ItemId Item() const { return _cur ? _cur->Item : ItemId::None; }
    Node* GunRoot() const { return _cur ? _cur->Root.Get() : nullptr; }
    const WeaponRig* GunRig() const { return _cur ? &_cur->M->Rig : nullptr; }
    float AimBlend() const { return _aim; }
    float Lowered() const { return _sprint; }
    ItemId Mod() const { return _cur ? _cur->Mod : ItemId::None; }
    float TriggerPull() const;
    std::optional<Vector3> MuzzleOf(ItemId item) const;
    bool Reloading() const { return _reloadT >= 0.0f; }
    float ReloadProgress() const;
    // A reload has taken the magazine off its seat, or hidden it.
    bool MagAway() const;
    bool SlideHeld() const { return _slideHeld; }

    // Sights and the camera
    float AdsFov(ItemId item, float fallback) const;
    bool ScopedIn() const;
    bool HoloIn() const;
    Quaternion CamPunch() const;
    float SightDeviation() const;

    // Firing and the magazine
    int Mag(int slot);
    void SetPredicted(int slot, int rounds);
    void Fire(int slot, bool aiming, bool moving, bool crouched);
    void DryFire();
    // Degrees: x pitch up, y yaw right.
    Vector2 TakeAimKick(float dt) { return _kick.TakeAimKick(dt); }
    bool Racking() const { return _rack.Pending(); }
    float RackProgress() const { return _rack.Running() ? _rack.Progress() : -1.0f; }

    void StartReload(float seconds);

    // From the server; true when the effect was shown here.
    bool OnFx(FxKind kind, Vector3 at, int source, bool mine, const LocateMuzzle& remoteMuzzle);

    // The baked draw, or null.
    static const FpClip* DrawClip();

    // Idle fidgets
    // Too busy for one to begin.
    bool IdleBusy() const;
    bool IdleFits(const IdleFidgets::Fidget& fidget);
    // The fidget player of the shown gun, kept while that gun is shown; null without one.
    GunFidgetPlayer* IdlePlayer();
    // A new player for any spawned model of a gun; null when the item has no model.
    static std::unique_ptr<GunFidgetPlayer> IdlePlayerFor(ItemId item, Node* root);

private:
    struct Dropped {
        Handle<Node> Go;
        Vector3 V;     // In the camera's space.
        Vector3 Spin;  // Degrees a second.
        float Age = 0.0f;
    };

    // Switching
    bool Switch(float dt, ItemId item, int slot, bool hide, const WeaponStats*& stats, ItemId& poseItem, int& poseSlot);
    void Show(ItemId item, int slot);
    Gun& GetGun(ItemId item);

    // Posing
    void StepClocks(float dt);
    void StepMotion(float dt, bool aiming, float speed, bool grounded, bool reloading, const WeaponStats* stats);
    Pose ComposePose(const WeaponRig& rig, ItemId poseItem, float dt, bool reloading);
    void StepReachPull(const WeaponRig& rig, const Pose& hip, Vector3 aimed, float relief, float eased, float dt);
    float ClipShare(bool reloading) const;
    void ClipPose(const WeaponRig& rig, bool reloading, Pose& pose) const;
    void DrawMotion(Pose& pose);
    void KeepClearOfEye(const WeaponRig& rig, float aim, Pose& pose) const;
    float DrawLowerKeep() const;
    void UpdateSight(int slot);
    void ShowStyleParts(const WeaponRig& rig, bool reloading, int slot);
    void ShowScoped(bool reloading);

    // Firing
    void StepShotCycle(float dt);
    void StepCylinder(float dt);
    void CycleAfterShot(const WeaponRig& rig, const WeaponStats& stats, int slot);
    void ShotEffects(const WeaponRig& rig, const WeaponStats& stats, bool aiming, bool moving, bool crouched);
    void Tracers(const WeaponStats& stats, Vector3 muzzle);
    void BeginRack(ItemId item, float drawStart);
    void StepRack(float dt, bool aiming, bool reloading);
    void CancelRack();
    float RackSpin() const;
    float CycleTiltScale() const;
    int NextRound(int shooter) { return _rounds[shooter]++; }
    int LastRound(int shooter) const;

    // Reloading
    void FinishReload();
    std::optional<ReloadClip> BakedReload(const WeaponRig& rig, bool handgun, bool fromEmpty) const;
    ReloadClip::AnchorOf Anchors(const WeaponRig& rig, const Vector3& pouch, float slide) const;
    void PlayClip(const WeaponRig& rig, float share);
    void PlayMag(const WeaponRig& rig, float share, float slide);
    void ResetParts(const WeaponRig& rig);
    void Drop(Node& mag, Vector3 direction, float speed);
    void UpdateDropped(float dt);

    // Idle fidgets
    void IdleGunPose(Pose& pose);
    void IdleGunHands();
    void ReleaseIdle();

    // Effects
    MuzzleClass RemoteClass(int source) const;
    void OnProjectile(const ProjectileInfo& info);

    GameClient& _client;
    Camera* _cam = nullptr;
    Handle<Node> _root;
    MaterialPtr _template;
    bool _hq = false;
    WeaponFx* _fx;
    Subscription _projectiles;

    std::map<ItemId, std::unique_ptr<Gun>> _guns;
    Gun* _cur = nullptr;
    ItemId _item = ItemId::Count;
    int _slot = -1;
    ItemId _seen = ItemId::None;
    float _aim = 0.0f;
    float _equip = 1.0f;  // Below 0 the draw waits.
    float _holster = -1.0f;
    float _sprint = 0.0f;
    float _crouch = 0.0f;
    LookSway _look;
    Gait _gait;
    BodyImpulse _impulse;
    float _strafe = 0.0f;
    float _bodyX = 0.0f, _bodyZ = 0.0f;
    bool _hasBody = false;
    float _reachPull = 0.0f;

    GunKick _kick;
    float _slide = 0.0f;
    bool _slideHeld = false;  // Locked open on an empty magazine.
    float _cycleShot = 10.0f;
    float _cycleShotDur = 0.1f;
    RackState _rack;
    std::optional<ReloadClip> _rackClip;

    float _reloadT = -1.0f;
    float _reloadDur = 1.0f;
    bool _reloadFromEmpty = false;
    std::optional<ReloadClip> _clip;
    bool _clipIsRack = false;
    float _cycleT = -1.0f;
    float _cycleDur = 1.0f;
    float _clipPrevT = 0.0f;

    MagPrediction _mags;
    std::map<int, int> _rounds;  // Fired by each shooter, for the tracer cadence.
    std::vector<Dropped> _dropped;
    int _beltShown = std::numeric_limits<int>::max();

    std::unique_ptr<GunFidgetPlayer> _idle;
    bool _idleOn = false;  // The current fidget moved the gun this frame.
};

}  // namespace OstrelKethra::Client
