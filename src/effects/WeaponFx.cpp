/*
 * Forwards each request for an effect to the part that makes it: recipes that write to the shared
 * emitter, or the casings, rockets and decals. Little is decided here beyond the heat of the own
 * barrel and the surface and directions of a hit. Requests may come at any point in a frame;
 * Update then advances the parts and draws the particle batches.
 */
#include "effects/WeaponFx.h"

#include "effects/decals/ImpactDecals.h"
#include "effects/particles/FxEmitter.h"
#include "effects/particles/FxPrewarm.h"
#include "effects/projectiles/Casings.h"
#include "effects/projectiles/Rockets.h"
#include "effects/recipes/BlastEffects.h"
#include "effects/recipes/GunEffects.h"
#include "effects/recipes/ImpactEffects.h"
#include "effects/recipes/WorldEffects.h"
#include "net/client/GameClient.h"
#include "net/client/ImpactSurfaces.h"
#include "platform/system/CommandLine.h"
#include "settings/Convert.h"
#include "weapons/art/WeaponArt.h"

namespace OstrelKethra::Client {
namespace {

// At ten shots a second the heat gains a net 6 a second and reaches this limit after 5 seconds;
// from there it takes 7.5 seconds to cool to 0.
constexpr float MaxHeat = 30.0f;
constexpr float CoolingRate = 4.0f;  // Shots a second.

// Guards against normalizing a vector shorter than 0.0001. The fallback is returned as it is, so
// it must already have unit length.
Vector3 DirectionOr(Vector3 direction, Vector3 fallback) {
    return direction.LengthSq() > 1e-8f ? direction.Normalized() : fallback;
}

}  // namespace

// The rockets hold on to the emitter, so it has to be declared before them in the class: members
// are built in that order and destroyed in reverse.
WeaponFx::WeaponFx(Node* parent, Camera* camera, const GameClient& client, const MaterialPtr& lit, bool highQuality)
    : _client(client),
      _emitter(std::make_unique<FxEmitter>(parent, camera, highQuality ? FxTier::High : FxTier::Low)),
      _prewarm(std::make_unique<FxPrewarm>()),
      _decals(std::make_unique<ImpactDecals>()),
      _casings(std::make_unique<Casings>(parent, WeaponArt::Materials(lit, highQuality))),
      _rockets(std::make_unique<Rockets>(parent, client, *_emitter, WeaponArt::Materials(lit, highQuality))) {}

// Defined here because the header only declares the types behind the unique pointers, and deleting
// them needs their full definitions.
WeaponFx::~WeaponFx() = default;

bool WeaponFx::NoPrewarm() {
    static const bool off = CommandLine::Has("-noprewarm");
    return off;
}

void WeaponFx::Update(float dt) {
    // A step of 0 rather than an early return: the batches must still be drawn while the clocks
    // stand still.
    if (Freeze) dt = 0.0f;
    const HeightField* ground = _client.Field.get();
    const Pose camera = _emitter->CameraPose();

    _heat = Max(0.0f, _heat - CoolingRate * dt);
    _rockets->Update(dt);
    _casings->Update(dt, ground);
    _emitter->Lights.Fade(dt);
    if (_client.InWorld()) _prewarm->Step(*_emitter);
    // Drawn after the rockets and the prewarming have had their step, so that particles they add
    // to the emitter show in this same frame.
    for (ParticleBatch* batch : _emitter->Batches()) batch->Draw(dt, camera, ground);
    _decals->Update(dt, camera.Position);
}

void WeaponFx::MuzzleFlash(Vector3 at, Vector3 forward, float size, bool firstPerson, float aim,
                           MuzzleClass muzzleClass) {
    // Raised before it is passed on, so the first shot from a cold barrel already counts as 1.
    // Shots seen from outside do not heat it.
    if (firstPerson) _heat = Min(_heat + 1.0f, MaxHeat);
    GunEffects::MuzzleFlash(*_emitter, {at, forward, size, firstPerson, aim, muzzleClass, _heat});
}

void WeaponFx::BackBlast(Vector3 at, Vector3 back, float scale, bool firstPerson) {
    GunEffects::BackBlast(*_emitter, at, back, scale, firstPerson);
}

void WeaponFx::Tracer(Vector3 from, Vector3 to, float speed, float brightness) {
    GunEffects::Tracer(*_emitter, from, to, speed, brightness);
}

void WeaponFx::Eject(Vector3 at, Vector3 velocity, Quaternion rotation, float length, float radius, float scale) {
    _casings->Eject(at, velocity, rotation, length, radius, scale);
}

void WeaponFx::EjectRemote(MuzzleClass muzzleClass, Vector3 muzzle, Vector3 forward) {
    _casings->EjectRemote(muzzleClass, muzzle, forward, _emitter->CameraPose());
}

void WeaponFx::SpawnRocket(const ProjectileInfo& info, const MeshPtr& mesh, std::span<const int> slots, Vector3 from) {
    _rockets->Spawn(info, {mesh, {slots.begin(), slots.end()}}, from);
}

void WeaponFx::RocketBurst(int source, Vector3 at) {
    _rockets->Burst(source, at);
}

void WeaponFx::Impact(FxKind kind, Vector3 at, Vector3 fromShooter, Vector3 normal) {
    const Vector3 direction = DirectionOr(fromShooter, Vector3::Down);
    SurfaceKind surface = ImpactLooks::FromFx(kind);
    // The effect kind says no more than dirt for open ground; the cover at this point tells which
    // ground it is.
    if (surface == SurfaceKind::Dirt) surface = ImpactSurfaces::GroundAt(Cover, at.X, at.Z);
    // With neither a direction nor a normal, the blow goes straight down and the surface faces up.
    Hit(surface, at, normal.LengthSq() > 1e-6f ? normal.Normalized() : -direction, direction, true, false);
}

SurfaceKind WeaponFx::BulletImpact(FxKind kind, Vector3 at, Vector3 fromShooter) {
    const SurfaceHit hit = ImpactSurfaces::Resolve(_client, Cover, kind, ToVec3(at), ToVec3(fromShooter));
    // The effect goes to the resolved point and normal, not to the point passed in. The direction
    // may be of any length, as Hit normalizes it.
    Hit(hit.Surface, ToVector3(hit.Point), ToVector3(hit.Normal), fromShooter, false, true);
    return hit.Surface;
}

void WeaponFx::Hit(SurfaceKind surface, Vector3 at, Vector3 normal, Vector3 direction, bool melee, bool decal) {
    // Without a usable direction the hit counts as coming in squarely, against the normal, which
    // must therefore be a unit vector.
    ImpactEffects::Hit(*_emitter, *_decals, _client.World.get(),
                       {surface, at, normal, DirectionOr(direction, -normal), melee, decal});
}

void WeaponFx::Explosion(Vector3 at, float scale) {
    BlastEffects::Explosion(*_emitter, at, scale);
}

void WeaponFx::ChargeBlast(Vector3 at, Vector3 normal, float scale) {
    BlastEffects::ChargeBlast(*_emitter, at, normal, scale);
}

void WeaponFx::Scorch(Vector3 at, Vector3 normal, float size) {
    // Unlike Hit, this is given the emitter alone and not the decals.
    BlastEffects::Scorch(*_emitter, at, normal, size);
}

void WeaponFx::ChargeGlint(Vector3 at, float size) {
    BlastEffects::ChargeGlint(*_emitter, at, size);
}

void WeaponFx::FuseSparks(Vector3 at, Vector3 up) {
    BlastEffects::FuseSparks(*_emitter, at, up);
}

void WeaponFx::FlareBurn(Vector3 at, Vector3 velocity, float dt, float flicker) {
    WorldEffects::FlareBurn(*_emitter, at, velocity, dt, flicker);
}

void WeaponFx::SignalSmoke(Vector3 top, float dt, float strength, Vector3 wind) {
    WorldEffects::SignalSmoke(*_emitter, top, dt, strength, wind);
}

void WeaponFx::CrateDust(Vector3 at, float width) {
    WorldEffects::CrateDust(*_emitter, at, width);
}

void WeaponFx::CrashSparks(Vector3 at, Vector3 normal, Vector3 along, float strength) {
    // The switch is read at each call, so a change applies from the next crash.
    WorldEffects::CrashSparks(*_emitter, at, normal, along, strength, CrashLight);
}

FxTier WeaponFx::Tier() const {
    return _emitter->Tier;
}

int WeaponFx::LiveCount() const {
    std::size_t count = 0;
    // Counted afresh over the batches at each call, as no running total is kept.
    for (const ParticleBatch* batch : _emitter->Batches()) count += batch->Live().size();
    return static_cast<int>(count);
}

int WeaponFx::DecalCount() const {
    return _decals->Count();
}

}  // namespace OstrelKethra::Client
