/*
 * Runs the first-person gun from frame to frame: which gun is shown, how it is posed and which of
 * its parts are visible. Update first lets Switch settle holstering and drawing, then advances the
 * clocks, springs and damped motions, and only then composes a pose from them. Idle, clip and draw
 * motion are layered on that pose in turn, and the push away from the eye comes last. Several
 * timers share a convention: a negative value means that the motion is not running. Part
 * visibility is settled after the clip has been played.
 */
#include "firstperson/gun/WeaponView.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "effects/WeaponFx.h"
#include "firstperson/ViewModel.h"
#include "firstperson/gun/GunPoses.h"
#include "hands/poses/HandPoses.h"
#include "meshes/motion/Ease.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/combat/Attachments.h"
#include "shared/world/view/GunPose.h"
#include "shared/world/view/ViewMotion.h"
#include "weapons/clips/FpClip.h"

namespace OstrelKethra::Client {
namespace {

// Per second, so a full change between hip and aim takes about 0.18 s.
constexpr float AimRate = 5.5f;
constexpr float DrawFromToolWait = -0.448f;  // The held item needs 0.16 s to go away first.
constexpr float HolsterAfterDraw = 0.3f;
// The most of the draw that is kept when a holster is called off.
constexpr float ResumeShare = 0.7f;
constexpr float TeleportSpeed = 30.0f;
constexpr float StrafeSpeed = 4.5f;
constexpr float HipReachPull = 0.2f;
constexpr float NearestRelief = 0.15f;
constexpr float ScopeHidesAt = 0.92f;
constexpr float HoloShowsAt = 0.8f;
constexpr float CrossbowBoltAt = 0.47f;

}  // namespace

// The view's root hangs under the camera's node, so the poses set on the guns are in camera space.
WeaponView::WeaponView(Camera* camera, GameClient& client, WeaponFx& fx, const MaterialPtr& lit, bool highQuality)
    : _client(client), _cam(camera), _template(lit), _hq(highQuality), _fx(&fx) {
    _root = Node::Create("Weapon view", camera ? camera->GetNode() : nullptr);
    _root->SetLocalScale(1.0f);
    _projectiles = client.Projectile.Subscribe([this](const ProjectileInfo& info) { OnProjectile(info); });
}

WeaponView::~WeaponView() {
    // The callback captures this object, so the subscription ends before the state that it uses is
    // torn down.
    _projectiles.Reset();
    _guns.clear();
    if (Node* root = _root.Get()) root->Destroy();
}

void WeaponView::Update(float dt, ItemId item, int slot, bool aiming, float speed, bool grounded, bool hide) {
    UpdateDropped(dt);
    DryFireFlash = std::max(0.0f, DryFireFlash - 2.5f * dt);

    const WeaponStats* stats = Weapons::Get(item);
    ItemId poseItem = item;
    int poseSlot = slot;
    // While the old gun holsters, Switch replaces the stats, item and slot by the old gun's, so
    // the rest of the update must use these and not the arguments.
    if (!Switch(dt, item, slot, hide, stats, poseItem, poseSlot)) return;
    // Set only after Switch, because Show needs the item of the previous update to tell what was
    // held before.
    _seen = item;
    const WeaponRig& rig = _cur->Rig();
    // Comes before the pose, since the aimed position depends on the fitted sight.
    UpdateSight(poseSlot);

    StepClocks(dt);
    const bool reloading = Reloading();
    StepRack(dt, aiming, reloading);
    // Reloading and holstering both bring the gun back from the sights, even while the aim button
    // is held.
    const float aimTarget = !reloading && aiming && _holster < 0.0f ? 1.0f : 0.0f;
    _aim = MoveTowards(_aim, aimTarget, AimRate * dt);
    _equip = std::min(1.0f, _equip + EquipRate * dt);
    StepMotion(dt, aiming, speed, grounded, reloading, stats);
    _kick.Step(dt, _cur->W ? _cur->W->Cooldown() : 0.1f, Time::Now());
    StepShotCycle(dt);
    StepCylinder(dt);

    Pose pose = ComposePose(rig, poseItem, dt, reloading);
    IdleGunPose(pose);
    ClipPose(rig, reloading, pose);
    DrawMotion(pose);
    // Placed after all other motion, so that the clearance is measured on the pose that will be
    // shown.
    KeepClearOfEye(rig, Ease::InOutCubic(_aim), pose);
    _cur->Root->SetLocalPose(GunPoses::RootOf(rig, pose), pose.Rotation);

    const float share = ClipShare(reloading);
    // Without a running clip the parts are reset, so none is left where the last clip put it.
    if (_clip && share >= 0.0f)
        PlayClip(rig, share);
    else
        ResetParts(rig);
    IdleGunHands();
    ShowStyleParts(rig, reloading, poseSlot);
    ShowScoped(reloading);
}

// False when the update ends here: nothing is shown. While the old gun holsters, it goes on being posed.
bool WeaponView::Switch(float dt, ItemId item, int slot, bool hide, const WeaponStats*& stats, ItemId& poseItem,
                        int& poseSlot) {
    // Hiding drops the gun at once and calls off a running holster.
    if (hide) {
        HideGun();
        _seen = item;
        _holster = -1.0f;
        return false;
    }
    bool due = false;
    if (item == _item && slot == _slot) {
        if (_holster >= 0.0f) {
            // The player went back to the same gun during its holster. The draw resumes from how
            // far the gun had sunk: halfway through the holster it restarts at 0.35.
            _equip = ResumeShare * Clamp01(1.0f - _holster / HolsterTime);
            _holster = -1.0f;
        }
    } else {
        due = true;
        // A gun that is drawn less than 0.3, or hidden behind its scope, skips the holster and is
        // replaced in this same update. The last test keeps a running holster from starting over.
        if (_cur && _cur->Root->ActiveSelf() && _equip >= HolsterAfterDraw && _holster < 0.0f) _holster = 0.0f;
    }
    if (_holster >= 0.0f) {
        _holster += dt;
        if (_holster < HolsterTime) {
            // From here on the caller works with the old gun, including its slot, so its ammo and
            // sight are not read from the newly chosen slot.
            stats = _cur->W;
            poseItem = _cur->Item;
            poseSlot = _slot;
            return true;
        }
        _holster = -1.0f;
    }
    // Reached once any holster is over: an item without weapon stats leaves nothing to show.
    if (!stats) {
        HideGun();
        _seen = item;
        return false;
    }
    // The change is evaluated anew each update, so a different choice made during the holster is
    // the one that gets shown.
    if (due) Show(item, slot);
    return true;
}

void WeaponView::Show(ItemId item, int slot) {
    if (_cur) GunObject::Show(_cur->Root, false);
    _cur = &GetGun(item);
    GunObject::Show(_cur->Root, true);
    // After an item that is not a weapon the draw starts below zero. The gun stays fully lowered
    // until the value has climbed to 0. From another gun or from empty hands it starts at once.
    const float start = _seen != ItemId::None && _seen != _item && !Weapons::Get(_seen) ? DrawFromToolWait : 0.0f;
    _item = item;
    _slot = slot;
    _equip = start;
    // Reload, shot cycle and clip belong to the gun just put away and must not run on with the new
    // one.
    _reloadT = -1.0f;
    _cycleT = -1.0f;
    _clip.reset();
    _clipIsRack = false;
    _slide = 0.0f;
    _reachPull = 0.0f;
    BeginRack(item, start);
    const bool empty = Mag(slot) == 0;
    // A gun that locks open comes up with its slide held back if its magazine is empty.
    _slideHeld = _cur->Rig().LocksOpen && empty;
    // An empty flare gun or launcher shows no shell or rocket in it.
    if (_cur->Mag) GunObject::Show(_cur->Mag, !((_cur->W->Projectile || _cur->W->Flare) && empty));
}

Gun& WeaponView::GetGun(ItemId item) {
    // Each item's model is spawned once and kept. The Gun lives behind a pointer of its own, so
    // _cur stays valid when more guns are added.
    std::unique_ptr<Gun>& kept = _guns[item];
    if (!kept) {
        Node* root = WeaponModels::Spawn(item, _root, _template, _hq, false, true);
        root->ForEachComponent<Renderer>([](Renderer& renderer) { renderer.SetShadows(false, false); });
        kept = std::make_unique<Gun>(GunObject::Describe(item, root));
    }
    return *kept;
}

void WeaponView::HideGun() {
    if (_cur) GunObject::Show(_cur->Root, false);
    _cur = nullptr;
    // Count stands for no gun here, so the next gun asked for differs from it and goes through
    // Show.
    _item = ItemId::Count;
    _reloadT = -1.0f;
    _cycleT = -1.0f;
    _clip.reset();
    _clipIsRack = false;
    _rack.Cancel();
    _rackClip.reset();
    LeftHand = RightHand = HandTarget::None;
}

void WeaponView::StepClocks(float dt) {
    if (_reloadT >= 0.0f) {
        // The reload clock counts seconds. A freeze value is a share of the duration: 0.5 of a 2 s
        // reload holds it at 1 s, and the test below then keeps it from finishing.
        _reloadT = ReloadFreeze >= 0.0f ? ReloadFreeze * _reloadDur : _reloadT + dt;
        if (_reloadT >= _reloadDur && ReloadFreeze < 0.0f) FinishReload();
    } else if (_cycleT >= 0.0f) {
        // The shot cycle counts in shares of its duration, from 0 to 1, and stands still while a
        // reload runs.
        _cycleT += dt / _cycleDur;
        if (_cycleT >= 1.0f) {
            _cycleT = -1.0f;
            _clip.reset();
            _clipIsRack = false;
        }
    }
}

void WeaponView::StepMotion(float dt, bool aiming, float speed, bool grounded, bool reloading,
                            const WeaponStats* stats) {
    // Reloading and aiming both suppress the sprint pose, whatever the key says.
    const float sprintTarget = reloading || !SprintHeld || aiming ? 0.0f : 1.0f;
    _sprint = ViewMotion::Damp(_sprint, sprintTarget, 12.0f, dt);
    const bool crouched = _client.Motor.Crouched;
    _crouch = ViewMotion::Damp(_crouch, crouched ? 1.0f : 0.0f, 9.0f, dt);
    _gait.Step(speed, grounded, dt);
    _impulse.Step(grounded, _client.Motor.VelY, dt);
    // Spread switches to its aimed value once the raw aim share passes one half, not gradually.
    if (stats) Spread = Weapons::Spread(*stats, _aim > 0.5f, speed > 1.0f, crouched);
    _look.Step(_client.Yaw, _client.Pitch, dt, 1.0f);

    // The first update has no earlier body position, and a zero time step would divide by zero.
    if (dt > 0.0f && _hasBody) {
        const float yaw = _client.Yaw * DegToRad;
        // The sideways part of the body's movement, per second. At yaw 0 it is simply the change
        // in X.
        const float lateral =
            ((_client.RenderX - _bodyX) * std::cos(yaw) - std::sin(yaw) * (_client.RenderZ - _bodyZ)) / dt;
        // A faster jump is taken as a change of place, not a step, and leaves the strafe lean as
        // it was.
        if (std::abs(lateral) < TeleportSpeed)
            _strafe =
                ViewMotion::Damp(_strafe, grounded ? std::clamp(lateral / StrafeSpeed, -1.0f, 1.0f) : 0.0f, 8.0f, dt);
    }
    _bodyX = _client.RenderX;
    _bodyZ = _client.RenderZ;
    _hasBody = true;
}

Pose WeaponView::ComposePose(const WeaponRig& rig, ItemId poseItem, float dt, bool reloading) {
    const float eased = Ease::InOutCubic(_aim);
    const HandPoses::Entry* entry = HandPoses::Get(poseItem);
    const GunPoses::EulerPose hip = GunPoses::HipOf(rig, entry);
    const GunPoses::AimedPose aimed = GunPoses::AdsOf(rig, entry, _cur->Mod);
    // The reach pull is held during reloads and clips, so the gun does not shift as the hands
    // leave their holds.
    if (!reloading && !_clip)
        StepReachPull(rig, {hip.Position, Quaternion::Euler(hip.Euler)}, aimed.Position, aimed.Relief, eased, dt);

    const float holsterLower = _holster >= 0.0f ? Ease::InQuad(Clamp01(_holster / HolsterTime)) : 0.0f;
    const RecoilPose recoil = _kick.Springs().Shown(_aim);
    GunPoseInput input;
    input.HipPos = ToVec3(hip.Position);
    input.HipEuler = ToVec3(hip.Euler);
    input.AdsPos = ToVec3(aimed.Position);
    input.Pivot = ToVec3(rig.Grip);
    input.Aim = eased;
    input.Sprint = _sprint;
    input.Crouch = _crouch;
    // The larger of the two lowerings counts, so draw and holster never add up. The holster's
    // share is at least 0, which also keeps the result from going negative when OutBack rises
    // above 1.
    input.Lower = std::max((1.0f - Ease::OutBack(Clamp01(_equip), 1.2f)) * DrawLowerKeep(), holsterLower);
    input.Wall = WallBlock;
    // A full sprint makes the bob 1.8 times as large.
    input.BobX = _gait.X() * (1.0f + 0.8f * _sprint);
    input.BobY = _gait.Y() * (1.0f + 0.8f * _sprint);
    input.BobRoll = _gait.Roll();
    input.SwayYaw = _look.Yaw.X;
    input.SwayPitch = _look.Pitch.X;
    input.Time = Time::Now();
    input.KickBack = _kick.Springs().Back;
    input.KickPitch = recoil.Pitch;
    input.KickYaw = recoil.Yaw;
    input.KickRoll = recoil.Roll;
    input.Impulse = _impulse.Y.X;
    input.ReachPull = _reachPull;
    input.Strafe = _strafe;
    const GunPose::Result composed = GunPose::Compose(input);
    return {ToVector3(composed.Position), ToQuaternion(composed.Rotation)};
}

void WeaponView::StepReachPull(const WeaponRig& rig, const Pose& hip, Vector3 aimed, float relief, float eased,
                               float dt) {
    float pull = 0.0f;
    if (ViewModel* model = ViewModel::Main()) {
        const Quaternion turn = Quaternion::Slerp(hip.Rotation, Quaternion::Identity, eased);
        // The same formula as GunPoses::RootOf, applied to the pose between hip and aim, since the
        // view model is asked about the root's place.
        const Vector3 origin = hip.Position + (aimed - hip.Position) * Clamp01(eased) + rig.Grip - turn * rig.Grip;
        pull = model->ReachPull(origin, turn);
    }
    // The limit goes from 0.2 at the hip to the relief minus 0.15 when aimed, so the pull cannot
    // bring the rear sight nearer than that. With a relief of 0.4 it is 0.225 at half aim and 0.25
    // at full aim.
    const float limit = HipReachPull + Clamp01(eased) * (std::max(relief - NearestRelief, 0.0f) - HipReachPull);
    _reachPull = ViewMotion::Damp(_reachPull, std::clamp(pull, 0.0f, limit), 20.0f, dt);
}

float WeaponView::ClipShare(bool reloading) const {
    // The reload wins over the shot cycle. With neither running this is negative, which callers
    // read as no clip to play.
    return reloading ? Clamp01(_reloadT / _reloadDur) : _cycleT;
}

void WeaponView::ClipPose(const WeaponRig& rig, bool reloading, Pose& pose) const {
    const float share = ClipShare(reloading);
    if (!_clip || share < 0.0f) return;
    // Reloads tilt the gun fully, while the clip after a shot uses its own scale.
    const float scale = reloading ? 1.0f : CycleTiltScale();
    GunPoses::TiltFor(rig, _cur->Handgun, _clip->Tilt.At(share) * scale, pose, _clip->Baked != nullptr);
    if (const std::optional<Pose> moved = _clip->GunAt(share)) {
        pose.Position += moved->Position;
        // Applied on the left, so the clip's turn is about the camera's axes, after the tilt about
        // the gun's own.
        pose.Rotation = moved->Rotation * pose.Rotation;
    }
}

const FpClip* WeaponView::DrawClip() {
    return FpClip::Get("rifle_holster");
}

float WeaponView::DrawLowerKeep() const {
    // When a draw clip exists it supplies part of the motion, so the plain lowering is cut to a
    // share. A holster keeps the full lowering.
    return DrawClip() && _holster < 0.0f ? DrawLowerShare : 1.0f;
}

void WeaponView::DrawMotion(Pose& pose) {
    // A freeze value holds the draw at that share by overwriting its progress every update.
    if (DrawFreeze >= 0.0f) _equip = Clamp01(DrawFreeze);
    const FpClip* clip = DrawClip();
    // Nothing is added while holstering, while the draw still waits below zero, or once it is
    // complete.
    if (!clip || _holster >= 0.0f || _equip >= 1.0f || _equip < 0.0f) return;
    const float ready = clip->Event("ready", 0.0f);
    const float from = clip->Event("from", clip->Length);
    // The draw runs from the "from" time to the "ready" time, which may mean backwards. With from
    // at 1 s and ready at 0, half the draw eases to 0.875 and reads the clip at 0.125 s.
    const float at = from + (ready - from) * Clamp01(Ease::OutCubic(Clamp01(_equip)));
    // The difference is taken against the ready time, where the draw ends, so the added motion
    // fades out towards the rest pose.
    const Pose delta = clip->Delta(false, ready, at);
    pose.Position += Vector3::Scale(delta.Position, ViewModel::ClipAxes) * DrawMoveScale;
    pose.Rotation = Quaternion::Slerp(Quaternion::Identity, delta.Rotation, DrawTurnScale) * pose.Rotation;
}

void WeaponView::KeepClearOfEye(const WeaponRig& rig, float aim, Pose& pose) const {
    // The push fades out with aiming, because an aimed gun has to stay lined up with the eye.
    const float weight = 1.0f - Clamp01(aim);
    if (weight <= 0.0f || !_cur->M->Body) return;
    pose.Position += GunPoses::ClearOfEye(_cur->M->Body.Mesh->LocalBounds(), rig, pose) * weight;
}

void WeaponView::UpdateSight(int slot) {
    const ItemStack stack = _client.Inv.HasSlot(slot) ? _client.Inv.Slots[static_cast<std::size_t>(slot)] : ItemStack{};
    // The slot's attachment counts only if the slot still holds the gun in view and the attachment
    // fits it.
    const ItemId mod = stack.Item == _cur->Item && Attachments::Fits(_cur->Item, stack.Mod) ? stack.Mod : ItemId::None;
    if (mod == _cur->Mod) return;
    if (Node* old = _cur->Sight.Get()) old->Destroy();
    // Stored before the spawn, so a sight that yields no node is not tried again on every update.
    _cur->Mod = mod;
    _cur->Sight = nullptr;
    if (mod == ItemId::None) return;
    Node* sight = WeaponModels::SpawnSight(mod, _cur->Root, _template, _hq, false, true);
    if (!sight) return;
    const Attachments::Mount mount = Attachments::MountOf(_cur->Item);
    sight->SetLocalPosition({mount.X, mount.Y, mount.Z});
    sight->ForEachComponent<Renderer>([](Renderer& renderer) { renderer.SetShadows(false, false); });
    _cur->Sight = sight;
}

void WeaponView::ShowStyleParts(const WeaponRig& rig, bool reloading, int slot) {
    switch (rig.Style) {
        case ReloadStyle::Crossbow: {
            // The string is the Slide part, the loaded bolt the Mag.
            if (!_cur->Slide) return;
            // In a reload the bolt counts as loaded from 47% on, which is 1.41 s into a 3 s
            // reload. Otherwise the magazine count decides.
            const bool loaded = reloading ? Clamp01(_reloadT / _reloadDur) >= CrossbowBoltAt : Mag(slot) > 0;
            GunObject::Show(_cur->Slide, loaded);
            if (_cur->Extra) GunObject::Show(_cur->Extra, !loaded);
            // During a reload the bolt's visibility is left alone here.
            if (!reloading && _cur->Mag) GunObject::Show(_cur->Mag, loaded);
            return;
        }
        case ReloadStyle::Rocket:
            if (!reloading && _cur->Mag) GunObject::Show(_cur->Mag, Mag(slot) > 0);
            return;
        case ReloadStyle::Belt: {
            // At least 1, so a gun without stats or with an empty size still gives a usable
            // capacity.
            const int capacity = std::max(1, _cur->W ? _cur->W->MagSize : 1);
            if (reloading && _clip) {
                const float share = Clamp01(_reloadT / _reloadDur);
                // The later mark is tested first. The belt keeps its last count until the drop,
                // shows none from there, and is full from the end of the hidden span on.
                if (share >= _clip->Hide.To)
                    _beltShown = capacity;
                else if (_clip->DropAt >= 0.0f && share >= _clip->DropAt)
                    _beltShown = 0;
            } else if (!reloading) {
                _beltShown = Mag(slot);
            }
            WeaponModels::ShowBelt(_cur->Root, _beltShown, capacity);
            return;
        }
        default: return;
    }
}

void WeaponView::ShowScoped(bool reloading) {
    // The gun disappears behind the scope picture by the same rule as ScopedIn, so the two must
    // change together. It runs each update, which brings the gun back as soon as the aim falls to
    // 0.92.
    const bool scoped = _cur->Mod == ItemId::Scope && _aim > ScopeHidesAt && !reloading;
    GunObject::Show(_cur->Root, !scoped);
}

float WeaponView::TriggerPull() const {
    // Fully pulled for 0.15 s after a shot, then released over 0.2 s: 0.25 s after the shot it is
    // at one half.
    return Clamp01(1.0f - (Time::Now() - _kick.LastShot() - 0.15f) / 0.2f);
}

std::optional<Vector3> WeaponView::MuzzleOf(ItemId item) const {
    // There is no answer for a gun that is not the one in view, for instance the next gun while
    // the old one still holsters.
    if (!_cur || _cur->Item != item) return std::nullopt;
    return _cur->Root->TransformPoint(_cur->Muzzle);
}

float WeaponView::ReloadProgress() const {
    return Reloading() ? Clamp01(_reloadT / _reloadDur) : 0.0f;
}

float WeaponView::AdsFov(ItemId item, float fallback) const {
    const WeaponStats* stats = Weapons::Get(item);
    if (!stats) return fallback;
    // The fitted sight is known only for the gun in view; other weapons get their plain value.
    if (_cur && _cur->Item == item) return Attachments::AdsFov(item, _cur->Mod, stats->AdsFov);
    return stats->AdsFov;
}

bool WeaponView::ScopedIn() const {
    return _cur && _cur->Mod == ItemId::Scope && _aim > ScopeHidesAt && !Reloading();
}

bool WeaponView::HoloIn() const {
    return _cur && _cur->Mod == ItemId::HoloSight && _aim > HoloShowsAt && !Reloading();
}

Quaternion WeaponView::CamPunch() const {
    // Reads the same springs at the same aim share as ComposePose, so camera and gun answer a shot
    // together.
    const RecoilPose recoil = _kick.Springs().Shown(_aim);
    return Quaternion::Euler(-recoil.CamUp, 0.0f, recoil.CamRoll);
}

float WeaponView::SightDeviation() const {
    return _kick.Springs().SightDeviation(_aim);
}

}  // namespace OstrelKethra::Client
