/*
 * Turns the state of wheels, rotors, engines and crashes into skid marks and puffs. The continuous
 * effects work out a rate per second and ask a PuffDebt, which the caller keeps for each source,
 * how many puffs to spawn this frame; wrecks and crashes spawn theirs all at once. Everything ends
 * up in the one pool of puffs and the one set of marks, which Update then brings up to date.
 */
#include "vehicles/VehicleDust.h"

#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "settings/Convert.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/VehicleDef.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"
#include "vehicles/VehicleArt.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MarkingSlip = 2.4f;  // m/s, as is the next.
constexpr float LockedMarkingSpeed = 1.5f;
constexpr float MarkSegment = 0.3f;
constexpr float MarkHalfWidth = 0.15f;

constexpr float DryGround = GameConfig::SeaLevel + 0.1f;
constexpr float TerrainContact = 0.05f;

constexpr float DownwashRotor = 0.35f;
constexpr float DownwashReach = 9;
constexpr float DownwashRate = 38;

constexpr float SmokingHealth = 0.35f;
constexpr int WreckPuffs = 14;

Vector3 Rise(float least, float most) {
    return Vector3::Up * Rand::Range(least, most);
}

// In the vehicle's own frame; Smoke takes the point to the world.
Vec3 EngineOf(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Minicopter: return {0, 0.75f, -0.6f};
        case VehicleKind::Truck: return {0, 0.45f, 1.7f};
        default: return {0, 0.2f, -1.1f};
    }
}

}  // namespace

// At 38 a second and 0.016 s a frame, the first call owes 0.608 and gives 0; the second owes
// 1.216, gives 1 and keeps 0.216. Once 140 or more are owed, the remainder is dropped, so a very
// long frame leaves no backlog.
int PuffDebt::Accrue(float perSecond, float dt) {
    const float owed = _owed + perSecond * dt;
    const int due = Min(ToInt(owed), VehicleDust::PoolSize);
    _owed = owed < VehicleDust::PoolSize ? owed - due : 0;
    return due;
}

VehicleDust::VehicleDust(const GameClient& client, Node* parent, const VehicleArt& art)
    : _client(client), _skids(parent, art.Skid), _puffs(parent, art.Puff, PoolSize) {}

void VehicleDust::LayMarks(WheelTrail& trail, const BuggySim::Wheel& wheel, const VehicleState& state, bool locked) {
    const Vector3 point = ToVector3(wheel.Point);
    // Has to come before Marking is set anew: it tests the last frame's value, and keeps the start
    // at the wheel until a slip begins. Otherwise a new mark would be joined to the end of the
    // previous one.
    if (!trail.Marking) trail.LastMark = point;
    trail.Marking = wheel.SlipSpeed > MarkingSlip || (locked && state.Speed() > LockedMarkingSpeed);
    if (!trail.Marking || Vector3::DistanceSq(point, trail.LastMark) <= Square(MarkSegment)) return;
    _skids.Add(trail.LastMark, point, ToVector3(wheel.Normal), MarkHalfWidth);
    trail.LastMark = point;
}

void VehicleDust::RaiseDust(WheelTrail& trail, const BuggySim::Wheel& wheel, const VehicleState& state, bool driven,
                            float dt) {
    const Vector3 point = ToVector3(wheel.Point);
    // A wheel that touches something 0.05 m or more above the terrain, or is near or under the
    // waterline, raises no dust.
    const bool onBareGround = point.Y > DryGround && point.Y < _client.Field->Sample(point.X, point.Z) + TerrainContact;
    if (!onBareGround) return;

    // A slip of 3 m/s gives 6.4 puffs a second, and a driven wheel at 16 m/s adds 3.5.
    const float rate = Max(wheel.SlipSpeed - 1, 0.0f) * 3.2f + (driven ? Max(state.Speed() - 6, 0.0f) * 0.35f : 0);
    const Color color{0.64f, 0.56f, 0.45f, 0.5f * Clamp01(0.35f + 0.08f * wheel.SlipSpeed)};
    for (int due = trail.DustDebt.Accrue(rate, dt); due > 0; --due) {
        const Vector3 velocity = Rand::InsideUnitSphere() * 0.6f - ToVector3(state.Vel) * 0.18f + Rise(0.4f, 1.1f);
        _puffs.Spawn(point + Vector3::Up * 0.15f, velocity, color, Rand::Range(0.45f, 0.8f), Rand::Range(1.1f, 1.8f));
    }
}

float VehicleDust::SurfaceBelow(Vector3 point) const {
    return Max(_client.World->GroundHeight(point.X, point.Z, point.Y), 0.0f);
}

void VehicleDust::Downwash(PuffDebt& debt, const VehicleState& copter, float dt) {
    constexpr float Clearance = 0.2f;
    if (copter.Rotor < DownwashRotor) return;
    const Vector3 hub = ToVector3(copter.ToWorld({0, CopterSim::RotorY, 0}));
    const float surface = SurfaceBelow(hub);
    if (hub.Y - surface > DownwashReach) return;

    // Fades with height: a rotor at 1 whose hub is 4.5 m up gives 0.5, and so 19 puffs a second.
    // The return above keeps this from going negative.
    const float strength = copter.Rotor * (1 - (hub.Y - surface) / DownwashReach);
    const bool overLand = surface > 0.01f;
    const Color color =
        overLand ? Color{0.62f, 0.55f, 0.44f, 0.45f * strength} : Color{0.85f, 0.9f, 0.92f, 0.35f * strength};
    for (int due = debt.Accrue(DownwashRate * strength, dt); due > 0; --due) {
        const Vector3 outward = Vector3::FromYaw(Rand::Range(0, 360));
        Vector3 at = (hub + outward * Rand::Range(1.2f, 3.5f)).WithY(surface + Clearance);
        // Looks up the ground again at the puff's own spot, so that the ring follows a slope. The
        // sea is level and needs no second look.
        if (overLand) at.Y = SurfaceBelow(at + Vector3::Up * 2) + Clearance;
        _puffs.Spawn(at, outward * Rand::Range(3, 6.5f) + Rise(0.2f, 1), color, Rand::Range(0.5f, 0.9f),
                     Rand::Range(0.9f, 1.5f));
    }
}

void VehicleDust::Smoke(PuffDebt& debt, const ClientVehicle& vehicle, float dt) {
    const float threshold = SmokingHealth * vehicle.Def().MaxHp;
    if (vehicle.Hp >= threshold) return;
    // 0 at the threshold and 1 at no health, so the rate below runs from 4 to 14 puffs a second.
    const float damage = InverseLerp(threshold, 0, vehicle.Hp);
    const Vector3 source = ToVector3(vehicle.State.ToWorld(EngineOf(vehicle.Kind)));
    for (int due = debt.Accrue(10 * damage + 4, dt); due > 0; --due) {
        _puffs.Spawn(source, Rise(1, 2) + Rand::InsideUnitSphere() * 0.4f, {0.13f, 0.12f, 0.12f, 0.45f + 0.3f * damage},
                     Rand::Range(0.35f, 0.6f), Rand::Range(1.5f, 2.4f));
    }
}

void VehicleDust::WreckSmoke(Vector3 at) {
    for (int puff = 0; puff < WreckPuffs; ++puff) {
        _puffs.Spawn(at + Rand::InsideUnitSphere() * 1.2f, Rand::InsideUnitSphere() * 2 + Vector3::Up * 2.5f,
                     {0.12f, 0.11f, 0.10f, 0.8f}, 1.4f, 2.5f);
    }
}

void VehicleDust::CrashDust(const VehicleCrash& crash, float severity) {
    // From 2 puffs at severity 0 to 8 at severity 1.
    for (int puff = 0, count = RoundToInt(6 * severity) + 2; puff < count; ++puff) {
        const Vector3 velocity =
            ToVector3(crash.Normal).Flat() * Rand::Range(1, 3) + Rise(0.5f, 1.6f) + Rand::InsideUnitSphere();
        _puffs.Spawn(ToVector3(crash.Point) + Rand::InsideUnitSphere() * 0.3f, velocity,
                     {0.6f, 0.53f, 0.43f, 0.35f + 0.25f * severity}, Rand::Range(0.35f, 0.7f), Rand::Range(0.8f, 1.5f));
    }
}

void VehicleDust::Update(float dt) {
    _skids.Flush();
    _puffs.Update(dt);
}

}  // namespace OstrelKethra::Client
