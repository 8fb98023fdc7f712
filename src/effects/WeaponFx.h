// The one effect system of a world view: everything that flashes, smokes, sparks or leaves a mark. Points and
// directions are in world space. Main thread only.
#pragma once

#include <memory>
#include <span>

#include "platform/math/Quaternion.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/combat/FxKind.h"
#include "shared/combat/GunLooks.h"
#include "shared/combat/ImpactLooks.h"

namespace OstrelKethra::Platform {
class Camera;
class Node;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Shared {
class GameClient;
class GroundCover;
struct ProjectileInfo;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class Casings;
class FxEmitter;
class FxPrewarm;
class ImpactDecals;
class Rockets;

class WeaponFx {
public:
    // Stops every effect's clock, arrows in flight included. Nothing is hidden.
    static inline bool Freeze = false;
    // Lets hard crashes flash a light.
    static inline bool CrashLight = false;
    // The switch "-noprewarm": nothing is drawn or played in advance to spare the first real use a stall.
    static bool NoPrewarm();

    // The camera and the client must outlive it. `lit` is the template of the weapon materials.
    WeaponFx(Node* parent, Camera* camera, const GameClient& client, const MaterialPtr& lit, bool highQuality);
    ~WeaponFx();

    // Moves and draws everything, once a frame.
    void Update(float dt);

    // Guns. `aim` is 1 down the sights.
    void MuzzleFlash(Vector3 at, Vector3 forward, float size, bool firstPerson, float aim, MuzzleClass muzzleClass);
    void BackBlast(Vector3 at, Vector3 back, float scale, bool firstPerson);
    void Tracer(Vector3 from, Vector3 to, float speed, float brightness);
    // `scale` multiplies both the casing's size and its gravity.
    void Eject(Vector3 at, Vector3 velocity, Quaternion rotation, float length, float radius, float scale);
    void EjectRemote(MuzzleClass muzzleClass, Vector3 muzzle, Vector3 forward);

    // Rockets. `slots` names the weapon material of each submesh; `from` is the muzzle as it is drawn.
    void SpawnRocket(const ProjectileInfo& info, const MeshPtr& mesh, std::span<const int> slots, Vector3 from);
    // Ends the shooter's rocket that is nearest to the explosion.
    void RocketBurst(int source, Vector3 at);

    // A blow exactly at the point, which leaves no mark. Without a normal it faces the shooter.
    void Impact(FxKind kind, Vector3 at, Vector3 fromShooter, Vector3 normal = {});
    // Finds the true surface near the point, and marks it.
    SurfaceKind BulletImpact(FxKind kind, Vector3 at, Vector3 fromShooter);
    void Hit(SurfaceKind surface, Vector3 at, Vector3 normal, Vector3 direction, bool melee, bool decal);

    // Explosives.
    void Explosion(Vector3 at, float scale);
    void ChargeBlast(Vector3 at, Vector3 normal, float scale);
    void Scorch(Vector3 at, Vector3 normal, float size);
    void ChargeGlint(Vector3 at, float size);
    void FuseSparks(Vector3 at, Vector3 up);

    // Flares and supply crates. The first two emit one frame's worth; `flicker` and `strength` are 0..1.
    void FlareBurn(Vector3 at, Vector3 velocity, float dt, float flicker);
    void SignalSmoke(Vector3 top, float dt, float strength, Vector3 wind);
    void CrateDust(Vector3 at, float width);
    // `along` drags the sparks the way the vehicle scrapes; `strength` is in m/s.
    void CrashSparks(Vector3 at, Vector3 normal, Vector3 along, float strength);

    FxTier Tier() const;
    int LiveCount() const;  // Of particles.
    int DecalCount() const;
    FxEmitter& Emitter() { return *_emitter; }

    // Tells grass from sand and stone. The world view sets it; without it all ground is grass.
    const GroundCover* Cover = nullptr;

private:
    const GameClient& _client;
    std::unique_ptr<FxEmitter> _emitter;
    std::unique_ptr<FxPrewarm> _prewarm;
    std::unique_ptr<ImpactDecals> _decals;
    std::unique_ptr<Casings> _casings;
    std::unique_ptr<Rockets> _rockets;
    float _heat = 0.0f;  // Of the own barrel, in recent shots.
};

}  // namespace OstrelKethra::Client
