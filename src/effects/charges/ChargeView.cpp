/*
 * Follows each charge from throw to scorch mark, driven by the client's events and by Update. A
 * thrown charge flies in `_flying` by local simulation until the server places it, when a new one
 * in `_stuck` takes over. An exploded charge leaves an entry in `_blasts`, which OnFx matches by
 * position to the server's explosion effect; that draws the blast and queues a scorch, which
 * Update lays a little later. The removal therefore has to arrive before the effect, or OnFx finds
 * nothing and returns false.
 */
#include "effects/charges/ChargeView.h"

#include <algorithm>

#include "audio/GameAudio.h"
#include "effects/WeaponFx.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/combat/Explosives.h"
#include "shared/combat/Ranged.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

// Seconds after the throw at which a charge that the server never placed goes.
constexpr float LongestFlight = 9.0f;
constexpr float LongestLanded = 1.5f;

// Keeps the charge's base off the surface, as two faces in one plane would flicker.
constexpr float SurfaceGap = 0.004f;
constexpr float LateBeepSlack = 0.05f;
constexpr float QuietLandingSeconds = 0.5f;  // With less fuse left than this, the blast is sound enough.

constexpr float BlastWaitSeconds = 2.0f;
// The effect carries no charge id, so nearness has to tell whose explosion it is.
constexpr float BlastMatchRange = 1.0f;
constexpr float ScorchDelay = 0.5f;  // Time for the server to say what the blast destroyed.
constexpr float ScorchSize = 1.1f;

// Flat on the surface, its long side as near the heading `spin` (radians) as the surface allows.
Quaternion LyingRotation(Vector3 normal, float spin) {
    Vector3 forward = Vector3::ProjectOnPlane({std::sin(spin), 0.0f, std::cos(spin)}, normal);
    // The heading is within about 12 degrees of the normal, too close to give a steady direction.
    // On a wall facing +z with a spin of 0 the projection is zero, and the long side stands
    // upright instead.
    if (forward.LengthSq() < 0.04f) forward = Vector3::ProjectOnPlane(Vector3::Up, normal);
    if (forward.LengthSq() < 1e-4f) forward = Vector3::ProjectOnPlane(Vector3::Forward, normal);
    return Quaternion::LookRotation(forward.Normalized(), normal);
}

}  // namespace

ChargeView::ChargeView(Node* parent, const GameClient& client, MaterialPtr lit, WeaponFx& fx)
    : _client(client), _lit(std::move(lit)), _fx(fx), _root(Node::Create("Charges", parent)) {
    _subscriptions.push_back(client.Projectile.Subscribe([this](const ProjectileInfo& info) { OnProjectile(info); }));
    _subscriptions.push_back(client.ProjectileEnded.Subscribe([this](int id, Vec3 at) { OnEnded(id, at); }));
    _subscriptions.push_back(client.ChargeAdded.Subscribe([this](const ChargeInfo& info) { OnAdded(info); }));
    _subscriptions.push_back(
        client.ChargeRemoved.Subscribe([this](int id, bool exploded) { OnRemoved(id, exploded); }));
    // Charges placed before this view existed raise no event here, so they are taken from the
    // client's list.
    for (const auto& [id, state] : client.Charges) OnAdded(state.Info);
}

// Members go in reverse order: the subscriptions before the lists that their handlers use, and the
// charges before the root node that they hang under.
ChargeView::~ChargeView() = default;

void ChargeView::OnProjectile(const ProjectileInfo& info) {
    const ChargeStats* stats = Explosives::Get(info.Item);
    if (!stats) return;
    const LaunchStats* launch = Ranged::Get(info.Item);
    // The negated id keeps the sound key apart from those of placed charges, which use their own
    // ids: projectile 7 gets -7. The model is centred so that it tumbles round its middle.
    LiveCharge charge(*stats, stats->Fuse, WrapSub(0, info.Id), _root, _lit, true);
    charge.Root().SetPose(ToVector3(info.Position()), Rand::Rotation());
    _flying.push_back({.Charge = std::move(charge),
                       .Projectile = info.Id,
                       .Position = info.Position(),
                       .Velocity = info.Velocity(),
                       .Spin = Rand::OnUnitSphere() * Rand::Range(300.0f, 600.0f),
                       .Gravity = launch ? launch->Gravity : Ranged::Gravity});
}

void ChargeView::OnEnded(int projectile, Vec3 at) {
    for (Thrown& thrown : _flying) {
        if (thrown.Projectile != projectile) continue;
        // It stays where it stopped, still burning, so that nothing blinks out before OnAdded
        // swaps in the placed charge.
        thrown.Ended = true;
        thrown.Charge.Root().SetPosition(ToVector3(at));
    }
}

void ChargeView::OnAdded(const ChargeInfo& info) {
    const ChargeStats* stats = Explosives::Get(info.Item);
    const auto known = _client.Charges.find(info.Id);
    // A charge already shown is skipped, so hearing of it twice does no harm. One that the client
    // doesn't list has no state to keep time by.
    if (!stats || _stuck.contains(info.Id) || known == _client.Charges.end()) return;
    const bool wasThrown = info.Projectile != 0;
    if (wasThrown) std::erase_if(_flying, [&](const Thrown& thrown) { return thrown.Projectile == info.Projectile; });

    // A normal of almost no length can't be normalized, so the charge lies as on level ground.
    const Vector3 normal = info.Normal().LengthSq() < 1e-4f ? Vector3::Up : ToVector3(info.Normal()).Normalized();
    const Vector3 at = ToVector3(info.Position());
    LiveCharge charge(*stats, info.Fuse, info.Id, _root, _lit, false);
    charge.Root().SetPose(at + normal * SurfaceGap, LyingRotation(normal, info.Spin));
    // Without this, a charge met in mid-fuse would beep at once for the beeps long past. At 3
    // seconds, those before 2.95 are dropped and one at 2.97 still sounds.
    charge.SkipBeepsBefore(_client.ChargeElapsed(known->second) - LateBeepSlack);
    _stuck.emplace(info.Id, Placed{std::move(charge), known->second, normal});

    if (wasThrown && info.Elapsed < info.Fuse - QuietLandingSeconds) GameAudio::ChargeLands(at);
}

void ChargeView::OnRemoved(int id, bool exploded) {
    // Extracting takes the charge out of the map but keeps it alive to the end of this method,
    // long enough to copy what the blast needs. A charge removed without exploding leaves no
    // trace.
    const auto removed = _stuck.extract(id);
    if (!removed || !exploded) return;
    const Placed& placed = removed.mapped();
    _blasts.push_back({placed.Position(), placed.Normal, placed.Charge.Stats().Scale, Time::Now()});
}

bool ChargeView::OnFx(FxKind kind, Vector3 at) {
    if (kind != FxKind::Explosion && kind != FxKind::HeavyExplosion) return false;
    // Searched from the back, so of several blasts in range the latest removed is taken.
    const auto blast = std::find_if(_blasts.rbegin(), _blasts.rend(), [&](const Blast& waiting) {
        return Vector3::DistanceSq(waiting.Position, at) <= Square(BlastMatchRange);
    });
    if (blast == _blasts.rend()) return false;

    _fx.ChargeBlast(blast->Position, blast->Normal, blast->Scale);
    _scorches.push_back({blast->Position, blast->Normal, blast->Scale, Time::Now() + ScorchDelay});
    // A reverse iterator's base lies one past its element, so the next one's base is the element
    // itself. The erase comes last because it ends the use of `blast`.
    _blasts.erase(std::next(blast).base());
    return true;
}

void ChargeView::Update(float dt) {
    std::erase_if(_blasts, [](const Blast& blast) { return Time::Now() - blast.Time > BlastWaitSeconds; });
    LayDueScorches();
    // There is no step in the loop's head: erase already returns the next charge, and stepping
    // again would skip it.
    for (auto thrown = _flying.begin(); thrown != _flying.end();)
        thrown = Fly(*thrown, dt) ? thrown + 1 : _flying.erase(thrown);
    // Placed charges burn by the client's clock for them, flying ones by their own age.
    for (auto& [id, placed] : _stuck)
        placed.Charge.Burn(_fx, _client.ChargeElapsed(placed.State), placed.Position(), placed.Normal, dt);
}

void ChargeView::LayDueScorches() {
    const auto due = [](const Blast& scorch) { return Time::Now() >= scorch.Time; };
    for (const Blast& scorch : _scorches) {
        if (due(scorch) && SurfaceRemains(scorch))
            _fx.Scorch(scorch.Position, scorch.Normal, ScorchSize * scorch.Scale);
    }
    // All due scorches go, laid or not, so one whose surface was destroyed isn't tried again.
    std::erase_if(_scorches, due);
}

bool ChargeView::SurfaceRemains(const Blast& blast) const {
    const Vec3 at = ToVec3(blast.Position), normal = ToVec3(blast.Normal);
    // Terrain counts when the point 0.05 inside the surface is no more than 0.05 above the ground.
    // On level ground at height 10 that allows up to 10.1, at a wall 10.05.
    if (_client.Field && at.Y - 0.05f * normal.Y <= _client.Field->Sample(at.X, at.Z) + 0.05f) return true;
    // The ray starts 0.15 outside and ends 0.2 behind the surface, so it finds a block that still
    // backs the mark.
    return _client.World && _client.World->Raycast(at + normal * 0.15f, -normal, 0.35f, RayFilter::BlockersOnly);
}

bool ChargeView::Fly(Thrown& thrown, float dt) {
    Node& body = thrown.Charge.Root();
    thrown.Age += dt;
    if (!thrown.Ended) {
        if (thrown.Age > LongestFlight) return false;
        Ranged::Step(thrown.Position, thrown.Velocity, thrown.Gravity, dt);
        body.SetPosition(ToVector3(thrown.Position));
        body.Rotate(Quaternion::Euler(thrown.Spin * dt));
    }
    // In the air there is no surface to point away from, so the sparks go up.
    thrown.Charge.Burn(_fx, thrown.Age, body.Position(), Vector3::Up, dt);
    return !(thrown.Ended && thrown.Age > LongestLanded);
}

std::optional<ChargeView::StuckCharge> ChargeView::First() const {
    if (_stuck.empty()) return std::nullopt;
    const Placed& first = _stuck.begin()->second;
    return StuckCharge{first.Position(), first.Normal, first.Charge.LedLit()};
}

}  // namespace OstrelKethra::Client
