// The scene of the replicated world. It lives on the node "World", owns every sub-view (the smoothing of moved sacks
// among them) and keeps the order of the frame. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "base/Event.h"
#include "effects/DrawnMuzzle.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Fwd.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Component.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {
class GameClient;
struct InteractInfo;
struct Placement;
struct RemotePlayer;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class AnimalView;
class ChargeView;
class GroundAhead;
class GroundMap;
class InteractPlan;
class PlayerAvatar;
class VehicleView;
class ViewModel;
class WeaponView;

// What the rehearsal stages the world's first frame with: what the own hands will hold, and the time that a frame of
// the loading stands for, by which the bodies, animals and hands are stepped meanwhile.
struct StagedFrame {
    float Dt = 0.0f;  // Seconds.
    ItemId Held = ItemId::None;
    int HeldSlot = 0;
};

class WorldView final : public Component {
public:
    WorldView();
    ~WorldView() override;

    // Builds the whole scene. Call it once, before anything else, when the client has its world.
    void Init(GameClient& client);
    // Or build it a step at a time, so that frames can be drawn between the steps: call this until it answers true,
    // each time with the same client, and nothing else before then.
    bool Build(GameClient& client);
    // Set before Build: what the first frame of the world cannot show is built after it, over the frames that follow.
    bool BuildUnseenLater = false;
    // Set before Build, or left null: the ground, begun on the worker pool as the client's world came in.
    std::unique_ptr<GroundAhead> GroundMadeAhead;
    // Once built, and before the first frame, while the loading screen still shows: readies the driver for what the
    // first frame draws, from where its camera will stand and with the bodies, animals and own hands it will show,
    // until `until` (by MonotonicSeconds) in each call, and answers true once that is done. Where the frames after the
    // first draw with more samples a pixel, `laterSamples`, the same draws are readied for those samples next. From
    // the first call on the camera stays off, until Unveil.
    bool Rehearse(double until, int laterSamples, const StagedFrame& staged);
    // While the building waits for the worker pool: readies the driver for what is built so far, until `until`, so
    // that the rehearsal of the whole later passes over it quickly. Answers whether the building is waiting.
    bool RehearseWhileWaiting(double until);
    // Whether what was built when the building first waited has been readied for.
    bool ReadiedWhileWaiting() const { return _builtSoFarRehearsed; }
    // The building's last step waits for the worker pool.
    bool AwaitingPool() const;
    void Unveil();
    // One frame, after the client's update. `dt` is unscaled.
    void Render(float dt, ItemId heldItem, int heldSlot, bool aiming);

    // Made in the building's first steps: not to be asked for before them.
    Camera* Cam() const;
    // Smoothed, above the feet.
    float EyeHeight() const;
    // The third-person camera is on, and neither a script, a seat nor death has taken it away.
    bool ThirdPerson() const;
    bool Underwater() const { return _underwater; }
    // The item in the first-person hands; `ItemId::Count` before the first frame.
    ItemId HeldShown() const { return _heldItem; }

    const GroundMap* GroundCover() const;
    // Null while the world is still being built.
    WeaponView* Weapons() const;
    VehicleView* Vehicles() const;
    ChargeView* Charges() const;
    AnimalView* Animals() const;
    ViewModel* Viewmodel() const;
    // Null while none runs.
    const InteractPlan* FirstPersonPlan() const;
    // The animal in which the last own arrow stopped, or 0.
    int LastArrowAnimalStop() const;
    // How many own arrows have stopped in animals.
    int ArrowAnimalStops() const;

    // Null when the structure is not drawn.
    Node* StructureObject(int id) const;
    // Null when the player has no body, or only the stand-in figure.
    PlayerAvatar* AvatarOf(int playerId) const;
    // Where the player's name tag goes.
    Vector3 LabelPoint(const RemotePlayer& player) const;
    // The muzzle of another player, guard or turret, as drawn now; nothing while the shooter shows none.
    std::optional<DrawnMuzzle> RemoteMuzzle(int source) const;
    // What the world holds is built and drawn as it will stay until it changes: nothing is left for later, and no
    // structure waits to be merged with its neighbours.
    bool Settled() const;

    // The own player's actions, shown at once.

    // A shot, or else a throw.
    void PlayAttack(bool ranged);
    void PlayMelee(ItemId item, float range);
    void PlaySwing() { PlayMelee(_heldItem, 0.0f); }
    // Eating, drinking or healing.
    void PlayUse();
    void PredictOwnShot(ItemId launcher, float speed, float yaw, float pitch);
    void PredictInteract(const InteractInfo& info);
    void KeypadPress(int doorId, int digit);
    void ShowGhost(StructureKind kind, const Placement& placement, bool valid);
    void HideGhost();

    // The root writes these each frame, before Render.
    float BowDraw = 0.0f;
    float ThrowRaise = 0.0f;
    float BowNock = 1.0f;  // 1 once the arrow is on the string.
    bool BowNocked = false;
    bool BowNoArrows = false;
    bool BowZoom = false;

    // For scripts.
    float DayTimeOverride = -1.0f;  // A fraction of the day; below 0 the server's holds.
    bool CameraOverride = false;    // Puts the camera at the pose below.
    Vector3 CameraPos;
    Quaternion CameraRot;
    bool HideHeld = false;
    // Remote players not drawn. The vehicles refill it at the end of every frame with the seated players.
    std::set<int> HiddenPlayers;
    float SwingOverride = -1.0f;  // Holds the swing at this fraction; below 0 it runs.
    bool SwingOverrideHit = false;
    bool SwingOverrideBack = false;
    // The parts of a vehicle crash that are shown.
    static inline bool FxSparks = true, FxBody = true, FxSound = true;

    // Scripted runs play no idle fidgets unless a script forces one or lets them come.
    static bool IdleUnderShots();

    // Seconds that a swing of the item lasts, blow and recovery, for one's own swings and everyone else's.
    static float SwingLength(ItemId item);

    // The first-person interaction has reached the moment at which the hand takes hold.
    static inline Event<const InteractPlan&> FirstPersonGrab;

private:
    struct Parts;

    void UpdateCamera(float dt, bool aiming);
    void StageFirstFrame();
    void StageActors(const StagedFrame& staged);
    void UpdateSurroundings(float dt, Vector3 eye);
    void ShowSurroundings(Vector3 eye);
    void UpdateActors(float dt, Vector3 eye);
    void UpdateFirstPerson(float dt, int heldSlot, bool aiming);
    void StepIdle(float dt, bool aiming);
    void FeedViewModel();
    void PoseLaunchers();

    std::unique_ptr<Parts> _parts;
    // The loading's two rehearsals hand their draws to these, which end with the view if the loading ends first.
    std::unique_ptr<DriverHelpers::Batch> _helpers;
    RenderPipeline::Rehearsal _rehearsal;
    bool _firstFrameRehearsed = false;
    std::optional<RenderPipeline::Rehearsal> _laterRehearsal;  // With the samples of the frames after the first.
    // What the building had made when it first waited, drawn here: it may be left before it is done.
    RenderPipeline::Rehearsal _builtSoFar;
    bool _builtSoFarRehearsed = false;
    ItemId _heldItem = ItemId::Count;
    bool _underwater = false;
};

}  // namespace OstrelKethra::Client
