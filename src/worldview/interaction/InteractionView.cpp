/*
 * Turns an interaction into a plan that drives the hands and the door together. MakePlan puts the
 * door at its starting pose and holds it, the plan goes to the first-person arms or to an avatar,
 * and DriveDoor then replaces the hold with the plan's own timing. The last own use is remembered
 * by motion, target and time, so that the server's echo does not start it twice. Update steps the
 * first-person plan and the pieces that KeepTakenDown took over.
 */
#include "worldview/interaction/InteractionView.h"

#include "avatar/driver/PlayerAvatar.h"
#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "meshes/motion/Ease.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/core/Interaction.h"
#include "worldview/ViewContext.h"
#include "worldview/WorldView.h"
#include "worldview/bodies/PlayerBodies.h"
#include "worldview/structures/StructureVisuals.h"

namespace OstrelKethra::Client {
namespace {

constexpr int SeedPerPlayer = 7919;
constexpr float DoorHoldSeconds = 2.0f;  // The most a door waits for the hand.
constexpr float TakeDownMemory = 1.2f;   // A removal later than this after the announcement is not lifted.
constexpr float LiftDelay = 0.55f, LiftSeconds = 0.45f, LiftEnd = 1.0f;
constexpr float LiftToward = 0.16f, LiftUp = 0.07f;  // Metres.
constexpr float ShrinkSeconds = 0.25f;

bool Shuts(InteractMotion motion) {
    using enum InteractMotion;
    return motion == DoorShutPush || motion == DoorShutPull || motion == CarDoorShut || motion == TrunkShut;
}

// The server names players by any number it likes, so the product wraps.
int PlayerSeed(int playerId) {
    return WrapMul(playerId, SeedPerPlayer);
}

}  // namespace

InteractionView::InteractionView(ViewContext& context, StructureVisuals& structures, PlayerBodies& bodies,
                                 ViewModel& arms)
    : _context(context), _structures(structures), _bodies(bodies), _arms(arms) {}

// Id 0 stands for no structure and gives no frame.
Node* InteractionView::StructureFrame(int id) const {
    return id == 0 ? nullptr : _structures.StructureObject(id);
}

float InteractionView::YawOf(int playerId) const {
    const GameClient& client = _context.Game;
    if (playerId == client.MyId) return client.Yaw;
    const RemotePlayer* player = client.FindPlayer(playerId);
    return player ? player->Yaw : 0.0f;
}

int InteractionView::TimeSeed(int playerId) const {
    // The seed changes every tenth of a second: player 2 at 12.34 s gets 123 + 15838 = 15961.
    return WrapAdd(static_cast<int>(Time::Now() * 10.0f), PlayerSeed(playerId));
}

InteractPlan InteractionView::MakePlan(const InteractInfo& info, Vector3 at, float yaw, int seed) {
    const Structure* piece = _context.Game.FindStructure(info.Target);
    if (DoorAnim* door = piece ? _structures.Doors().AnimOf(info.Target) : nullptr;
        door && Interaction::Swings(info.Motion)) {
        // The door starts again from where this motion starts, and holds there until the hand is on it.
        door->Openness = Shuts(info.Motion) ? 1.0f : 0.0f;
        // This is only an upper limit. Each caller follows with DriveDoor, which sets the real
        // moment; without it the door would stand still for the full two seconds.
        door->HoldUntil = Time::Now() + DoorHoldSeconds;
        _structures.Place(info.Target);
    }
    return InteractPlan::Create(info, piece, StructureFrame(info.Target), at, yaw, seed);
}

void InteractionView::DriveDoor(const InteractPlan& plan) {
    DoorAnim* door = _structures.Doors().AnimOf(plan.Info.Target);
    if (!door) return;
    // A plan without a swing must not leave the door waiting, so any hold ends here.
    if (!plan.Swings()) {
        door->HoldUntil = 0.0f;
        return;
    }
    // The hold counts from the plan's present time: a swing due at 0.6 s in a plan that is at 0.1
    // s leaves 0.5 s to wait. A swing that is already due starts now.
    door->HoldUntil = Time::Now() + Max(0.0f, plan.SwingStart - plan.T);
    door->SwingSeconds = plan.SwingLen;
}

void InteractionView::StartFirstPerson(const InteractInfo& info) {
    const GameClient& client = _context.Game;
    _fpPlan = MakePlan(info, ToVector3(client.RenderPos()), client.Yaw, TimeSeed(client.MyId));
    // Noted for announced interactions as well as predicted ones, so a repeat of either within the
    // echo time is skipped.
    _fpPlanAt = _usedAt = Time::Now();
    _usedMotion = info.Motion;
    _usedTarget = info.Target;
    DriveDoor(*_fpPlan);
}

void InteractionView::PredictInteract(const InteractInfo& info, bool thirdPerson) {
    if (!info.Valid()) return;
    if (!thirdPerson) return StartFirstPerson(info);

    const GameClient& client = _context.Game;
    RemoteBody* body = _bodies.Find(client.MyId);
    PlayerAvatar* avatar = body ? body->Avatar.Get() : nullptr;
    // Leaving before the use is noted means that this attempt does not cause the server's word to
    // be skipped as an echo.
    if (!avatar) return;
    const InteractPlan plan = MakePlan(info, avatar->GetNode()->Position(), client.Yaw, PlayerSeed(client.MyId));
    avatar->OnInteract(plan);
    DriveDoor(plan);
    _usedMotion = info.Motion;
    _usedTarget = info.Target;
    _usedAt = Time::Now();
}

void InteractionView::ShowOnAvatar(const InteractInfo& info, int source) {
    RemoteBody* body = _bodies.Find(source);
    PlayerAvatar* avatar = body ? body->Avatar.Get() : nullptr;
    if (!avatar) {
        // The stand-in figure has no hands to wait for.
        if (DoorAnim* door = _structures.Doors().AnimOf(info.Target)) door->HoldUntil = 0.0f;
        return;
    }
    const InteractPlan plan = MakePlan(info, avatar->GetNode()->Position(), YawOf(source), TimeSeed(source));
    avatar->OnInteract(plan);
    DriveDoor(plan);
}

bool InteractionView::InteractFx(FxKind, int source, bool thirdPerson) {
    const InteractInfo info = _context.Game.FxInteract;
    if (!info.Valid()) return false;
    const bool own = source == _context.Game.MyId;
    // Motion and target must both match: the same door opened and then shut within 0.8 s is two
    // interactions, and the second is shown.
    const bool echo = Time::Now() - _usedAt < EchoSeconds && info.Motion == _usedMotion && info.Target == _usedTarget;
    if (own && echo) return true;

    if (!own || thirdPerson) ShowOnAvatar(info, source);
    if (own && !thirdPerson) StartFirstPerson(info);
    if (info.Motion == InteractMotion::TakeDown) _takeDowns[info.Target] = Time::Now();
    return true;
}

void InteractionView::KeypadPress(int door, int digit, ItemId held, bool thirdPerson) {
    const GameClient& client = _context.Game;
    const Structure* piece = client.FindStructure(door);
    if (thirdPerson || !piece) return;
    // Further digits join the running plan for the same door until its release begins; after that,
    // a press starts a new reach.
    const bool reuse = _fpPlan && _fpPlan->Motion() == InteractMotion::Keypad && _fpPlan->Info.Target == door &&
                       _fpPlan->T < _fpPlan->Release;
    if (!reuse) {
        const InteractActor actor{.Position{client.RenderX, client.RenderZ},
                                  .Yaw = client.Yaw,
                                  .Held = held == ItemId::Count ? ItemId::None : held};
        StartFirstPerson(Interaction::ForKeypad(*piece, actor));
    }
    // The plan exists here in both cases, since StartFirstPerson always fills it.
    _fpPlan->Press(digit);
}

void InteractionView::Update(float dt, bool thirdPerson) {
    StepFirstPerson(dt);
    // Set after the step, because the step may have ended the plan. In third person the plan still
    // runs on, only the arms do not show it.
    _arms.Interact = thirdPerson || !_fpPlan ? nullptr : &*_fpPlan;
    StepLifted();
}

void InteractionView::StepFirstPerson(float dt) {
    if (!_fpPlan) return;
    const float before = _fpPlan->T;
    _fpPlan->Tick(dt);
    // The earlier time lets the plan tell whether this tick crossed the grab. The event comes
    // before the reset below, so listeners still get a living plan.
    if (_fpPlan->AtGrab(before)) WorldView::FirstPersonGrab.Raise(*_fpPlan);
    const GameClient& client = _context.Game;
    if (_fpPlan->Done() || client.Dead || client.InVehicle()) _fpPlan.reset();
}

void InteractionView::StepLifted() {
    const float now = Time::Now();
    for (auto entry = _lifted.rbegin(); entry != _lifted.rend(); ++entry) {
        Lifted& lifted = *entry;
        if (!lifted.Piece) continue;
        // The share stays 0 until the lift begins, so a piece removed early waits in its place.
        const float lift = Ease::InOutSine(Clamp01((now - lifted.LiftsAt) / LiftSeconds));
        lifted.Piece->SetPosition(lifted.Start + lifted.Direction * (LiftToward * lift) +
                                  Vector3::Up * (LiftUp * lift));
        if (now < lifted.EndsAt) continue;
        _context.Tweens.Play(Tweens::Kind::Shrink, lifted.Piece, ShrinkSeconds);
        // The extra hundredth of a second lets the shrinking finish before the piece goes.
        // Clearing the handle then takes the entry off the list, and its position is no longer
        // written.
        lifted.Piece->DestroyAfter(ShrinkSeconds + 0.01f);
        lifted.Piece = nullptr;
    }
    std::erase_if(_lifted, [](const Lifted& lifted) { return !lifted.Piece; });
}

// Takes the piece over only if its removal was announced shortly before; on false the caller keeps
// charge of it.
bool InteractionView::KeepTakenDown(Node& piece, int id) {
    const auto announced = _takeDowns.find(id);
    if (announced == _takeDowns.end()) return false;
    const float at = announced->second;
    // An announcement counts for one removal, even when it turns out to be too old.
    _takeDowns.erase(announced);
    if (Time::Now() - at > TakeDownMemory) return false;

    const Vector3 start = piece.Position();
    const Vector3 viewer = _context.Cam ? _context.Cam->GetNode()->Position() : start;
    Vector3 toward{viewer.X - start.X, 0.0f, viewer.Z - start.Z};
    constexpr float Closest = 0.01f;
    // With no camera, or a viewer straight above, there is no direction to normalise, and the
    // piece only rises.
    toward = toward.Length() < Closest ? Vector3::Zero : toward.Normalized();
    // The end time comes before the lift time, as in the struct. Both count from the announcement:
    // a piece removed after 0.3 s starts to lift at 0.55 s and shrinks from 1.0 s.
    _lifted.push_back({&piece, start, toward, at + LiftEnd, at + LiftDelay});
    return true;
}

}  // namespace OstrelKethra::Client
