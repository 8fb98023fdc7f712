/*
 * Flies projectiles locally and swaps them for stuck ones on the server's word. Client events add,
 * confirm and remove entries, while `Update` steps each flight, tests the step against walls and
 * animals, places the bodies and drops those that have outlived their limits. `PredictOwn` may
 * come before the server's announcement, and `OnProjectile` then matches the two. The simulated
 * position and the drawn one are kept apart, joined by an offset that fades.
 */
#include "effects/projectiles/RangedView.h"

#include <fmt/format.h>

#include <algorithm>

#include "effects/WeaponFx.h"
#include "net/client/GameClient.h"
#include "settings/Convert.h"
#include "shared/combat/Explosives.h"
#include "shared/combat/Ranged.h"
#include "shared/world/collision/CollisionWorld.h"
#include "weapons/WeaponModels.h"
#include "weapons/art/WeaponArt.h"

namespace OstrelKethra::Client {
namespace {

constexpr float OffsetFadeSeconds = 0.15f;
constexpr float ReplayStep = 1.0f / 60.0f;

// The ages at which a projectile goes without word from the server.
constexpr float LongestFlight = 8.5f;
constexpr float LongestStopped = 3.0f;
constexpr float LongestUnconfirmed = 1.5f;

constexpr float QuiverSeconds = 0.5f;
constexpr float QuiverDegrees = 3.5f;
constexpr float QuiverRate = 70.0f;  // Radians a second.

// Flight and the replay in `Confirm` both use this wrapper around the shared step, so their paths
// agree.
void Step(Vector3& position, Vector3& velocity, float gravity, float dt) {
    Vec3 steppedPosition = ToVec3(position), steppedVelocity = ToVec3(velocity);
    Ranged::Step(steppedPosition, steppedVelocity, gravity, dt);
    position = ToVector3(steppedPosition);
    velocity = ToVector3(steppedVelocity);
}

}  // namespace

RangedView::RangedView(Node* parent, const GameClient& client, const MaterialPtr& lit, bool highQuality, WeaponFx& fx)
    : _client(client),
      _fx(fx),
      _root(Node::Create("Arrows", parent)),
      _materials(WeaponArt::Materials(lit, highQuality)) {
    // The handlers capture `this`. `_subscriptions` is the last member and so is destroyed first,
    // before the lists that they change.
    _subscriptions.push_back(client.Projectile.Subscribe([this](const ProjectileInfo& info) { OnProjectile(info); }));
    _subscriptions.push_back(client.ProjectileEnded.Subscribe([this](int id, Vec3) { OnEnded(id); }));
    _subscriptions.push_back(client.StuckAdded.Subscribe([this](const StuckInfo& info) { OnStuck(info); }));
    _subscriptions.push_back(client.StuckRemoved.Subscribe([this](int id) { _stuck.erase(id); }));
    // Catches up with projectiles that stuck before this view existed.
    for (const auto& [id, info] : client.Stuck) OnStuck(info);
}

RangedView::~RangedView() = default;

Node* RangedView::Model(ItemId launcher, std::string name) const {
    return WeaponModels::Part(_root, std::move(name), WeaponModels::Projectile(launcher), _materials, true);
}

RangedView::Flying& RangedView::Launch(const LaunchStats& stats, std::string name, Vector3 from, Vector3 velocity,
                                       bool own) {
    // Only an own shot can start away from its simulated path. With `from` at height 1.6 and a
    // release at 1.5, the offset is -0.1 in height and fades from age 0.
    const std::optional<Vector3> releasedAt = own && OwnLaunchPoint ? OwnLaunchPoint(stats.Item) : std::nullopt;
    _flying.push_back({.Launcher = stats.Item,
                       .Body = Owned(Model(stats.Item, std::move(name))),
                       .Position = from,
                       .Velocity = velocity,
                       .Gravity = stats.Gravity,
                       .Offset = releasedAt.value_or(from) - from});
    _flying.back().Place();
    return _flying.back();
}

void RangedView::PredictOwn(ItemId launcher, Vector3 eye, Vector3 velocity) {
    if (const LaunchStats* stats = Ranged::Get(launcher))
        Launch(*stats, "Arrow (ours)", eye, velocity, true).Predicted = true;
}

void RangedView::OnProjectile(const ProjectileInfo& info) {
    const LaunchStats* stats = Ranged::Get(info.Item);
    if (!stats || Explosives::Is(info.Item)) return;
    const bool own = info.Source == _client.MyId;
    // New flights are appended, so this finds the oldest open prediction: of two quick shots, the
    // first announcement goes to the first.
    const auto prediction = std::ranges::find_if(_flying, [&](const Flying& flying) {
        return own && flying.Predicted && flying.Id == 0 && flying.Launcher == info.Item;
    });
    if (prediction != _flying.end()) return prediction->Confirm(info);
    Launch(*stats, fmt::format("Arrow {}", info.Id), ToVector3(info.Position()), ToVector3(info.Velocity()), own).Id =
        info.Id;
}

void RangedView::OnEnded(int projectile) {
    std::erase_if(_flying, [&](const Flying& flying) { return flying.Id == projectile; });
}

void RangedView::OnStuck(const StuckInfo& info) {
    if (_stuck.contains(info.Id)) return;
    const bool justLanded = info.Projectile != 0;
    // The check matters: 0 is also the `Id` of unconfirmed predictions, and ending it would remove
    // them all.
    if (justLanded) OnEnded(info.Projectile);

    const Vector3 direction = info.Direction().LengthSq() > 1e-6f ? ToVector3(info.Direction()) : Vector3::Down;
    // Near the vertical, up is almost parallel to the direction and cannot fix the roll, so
    // another axis does.
    const Quaternion rest =
        Quaternion::LookRotation(direction, std::abs(direction.Y) > 0.95f ? Vector3::Forward : Vector3::Up);
    Node* body = Model(info.Launcher, fmt::format("Stuck {}", info.Id));
    body->SetPose(ToVector3(info.Position()), rest);
    _stuck.emplace(info.Id, Stuck{.Body = Owned(body), .Rest = rest, .Quiver = justLanded});
}

bool RangedView::OnFx(FxKind kind, Vector3 at, Vector3 eye) {
    if (kind == FxKind::ArrowStick) _fx.Impact(FxKind::BulletDirt, at, at - eye);
    return kind == FxKind::ArrowStick || kind == FxKind::BowShot;
}

void RangedView::Update(float dt) {
    if (WeaponFx::Freeze) dt = 0.0f;
    for (Flying& flying : _flying) {
        flying.Age += dt;
        if (!flying.Stopped) Fly(flying, dt);
        flying.Place();
    }
    std::erase_if(_flying, [](const Flying& flying) { return flying.Expired(); });
    for (auto& [id, stuck] : _stuck) {
        if (stuck.Quiver) stuck.Wobble(dt);
    }
}

void RangedView::Fly(Flying& flying, float dt) {
    Vector3 position = flying.Position, velocity = flying.Velocity;
    Step(position, velocity, flying.Gravity, dt);
    // Skips the ray and the division when it has barely moved.
    if (const float reach = Vector3::Distance(position, flying.Position); reach > 1e-4f) {
        const Vector3 direction = (position - flying.Position) / reach;
        if (const std::optional<float> stop = FindStop(flying, direction, reach)) {
            flying.Stopped = true;
            // `Velocity` stays as it was, so the body keeps pointing the way it flew.
            flying.Position += direction * *stop;
            return;
        }
    }
    flying.Position = position;
    flying.Velocity = velocity;
}

std::optional<float> RangedView::FindStop(const Flying& flying, Vector3 direction, float reach) {
    const Vec3 origin = ToVec3(flying.Position);
    const std::optional<RayHit> wall =
        _client.World ? _client.World->Raycast(origin, ToVec3(direction), reach, RayFilter::BlockersOnly)
                      : std::nullopt;
    // The wall shortens the animal ray: with a reach of 0.8 and a wall at 0.5, an animal at 0.6 is
    // not hit.
    const std::optional<AnimalRayHit> animal =
        _client.RaycastAnimal(origin, ToVec3(direction), wall ? wall->Distance : reach);
    if (animal && (!wall || animal->Distance < wall->Distance)) {
        // Hides the body at once; the entry stays until the server ends it or it expires.
        flying.Body->SetActive(false);
        LastAnimalStop = animal->Animal->Id;
        ++AnimalStops;
        LastAnimalStopAt = flying.Position + direction * animal->Distance;
        return animal->Distance;
    }
    return wall ? std::optional(wall->Distance) : std::nullopt;
}

Vector3 RangedView::Flying::Shown() const {
    // At 0.075 s after `OffsetAt`, a quarter of the offset is left.
    return Position + Offset * Square(Clamp01(1.0f - (Age - OffsetAt) / OffsetFadeSeconds));
}

void RangedView::Flying::Place() const {
    Body->SetPose(Shown(),
                  Quaternion::LookRotation(Velocity.LengthSq() > 1e-4f ? Velocity.Normalized() : Vector3::Forward));
}

// Takes the server's path at the prediction's age, without a jump on screen.
void RangedView::Flying::Confirm(const ProjectileInfo& info) {
    Id = info.Id;
    // Already at rest here; only the id is needed, so that `OnEnded` can find it.
    if (Stopped) return;
    // Read before the position changes, since the new offset must lead back to this very point.
    const Vector3 shown = Shown();
    Position = ToVector3(info.Position());
    Velocity = ToVector3(info.Velocity());
    // Replays from the server's start without looking for obstacles. An age of 0.04 s takes two
    // full steps and one of about 0.007.
    for (float left = Age; left > 0.0f; left -= ReplayStep) Step(Position, Velocity, Gravity, Min(left, ReplayStep));
    Offset = shown - Position;
    OffsetAt = Age;
}

bool RangedView::Flying::Expired() const {
    // Age runs from launch, not from the stop: a flight that stops after 4 s goes in the same
    // `Update`.
    return Age > LongestFlight || (Stopped && Age > LongestStopped) ||
           (Predicted && Id == 0 && Age > LongestUnconfirmed);
}

void RangedView::Stuck::Wobble(float dt) {
    Age += dt;
    Quiver = Age < QuiverSeconds;
    // The swing shrinks evenly to 0: at 0.1 s it is 0.8 * sin(7) * 3.5, about 1.8 degrees. The
    // last call sets exactly `Rest`.
    const float angle = Quiver ? (1.0f - Age / QuiverSeconds) * std::sin(QuiverRate * Age) * QuiverDegrees : 0.0f;
    Body->SetRotation(Rest * Quaternion::Euler(angle, 0.6f * angle, 0.0f));
}

}  // namespace OstrelKethra::Client
