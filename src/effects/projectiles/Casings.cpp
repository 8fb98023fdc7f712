/*
 * Throws out, drops and retires casings that share one unit-sized mesh. `EjectRemote` works out a
 * start and a size and hands them to `Eject`, which takes a casing from the pool and resets it.
 * `Update` then carries each through falling, lying and shrinking, until its life ends and its
 * body is hidden for reuse.
 */
#include "effects/projectiles/Casings.h"

#include "meshes/builders/GunMesh.h"
#include "platform/math/Rand.h"
#include "shared/world/terrain/HeightField.h"
#include "weapons/WeaponModels.h"
#include "weapons/art/WeaponArt.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::size_t MaxCasings = 30;
constexpr float LifeSeconds = 1.6f;
constexpr float ShrinkSeconds = 0.4f;
// Applied to the current scale every frame, so after 0.4 s about a fifth of the size is left.
constexpr float ShrinkRate = 4.0f;
constexpr float Gravity = 9.8f;
constexpr float GroundClearance = 0.005f;
constexpr float NoGround = -1000.0f;
constexpr float SlowestBounce = 1.0f;
constexpr float FarthestRemote = 40.0f;

struct Calibre {
    float PortBehindMuzzle, Length, Radius;
};

Calibre CalibreOf(MuzzleClass muzzleClass) {
    if (muzzleClass == MuzzleClass::Pistol) return {0.12f, 0.02f, 0.005f};
    if (muzzleClass == MuzzleClass::Shotgun) return {0.45f, 0.065f, 0.01f};
    return {0.38f, 0.045f, 0.005f};
}

// One unit long and one across, with a necked, hollow mouth towards +z.
SlottedMesh BuildCasing() {
    GunMesh shape;
    shape.M(WeaponArt::Brass);
    shape.Tube({0, 0, -0.5f}, {0, 0, 0.42f}, 0.5f, 0.5f, 8, true, false);
    shape.Tube({0, 0, 0.42f}, {0, 0, 0.5f}, 0.5f, 0.38f, 8, false, true, 0.3f, WeaponArt::Bore);
    return SlottedMesh::From(shape, "casing");
}

}  // namespace

Casings::Casings(Node* parent, const MaterialTable& materials)
    : _parent(parent), _materials(materials), _mesh(BuildCasing()) {
    // The pool never outgrows this, so a reference from `Take` is not moved by a later one.
    _casings.reserve(MaxCasings);
}

Casings::Casing& Casings::Take() {
    if (_casings.size() < MaxCasings)
        return _casings.emplace_back(Casing{WeaponModels::Part(_parent, "Casing", _mesh, _materials, false)});
    // Hands out the slot in `_next` and moves on, with 29 followed by 0.
    return _casings[std::exchange(_next, (_next + 1) % MaxCasings)];
}

void Casings::Eject(Vector3 at, Vector3 velocity, Quaternion rotation, float length, float radius, float scale) {
    Casing& casing = Take();
    // A reused casing may be hidden, shrunk or landed, so its whole state is set again.
    casing.Body->SetActive(true);
    casing.Body->SetPose(at, rotation);
    // The mesh is one unit across, so the radius is doubled: a pistol's 0.005 gives 0.01 wide and
    // 0.02 long.
    casing.Body->SetLocalScale(Vector3(2.0f * radius, 2.0f * radius, length) * scale);
    casing.Velocity = velocity;
    casing.Spin = {Rand::Signed() * 900.0f, Rand::Signed() * 1500.0f, Rand::Signed() * 300.0f};
    casing.Life = LifeSeconds;
    casing.Scale = scale;
    casing.Landed = false;
}

void Casings::EjectRemote(MuzzleClass muzzleClass, Vector3 muzzle, Vector3 forward, const Pose& camera) {
    if (!GunLooks::Get(muzzleClass, FxTier::High).Casing || Vector3::Distance(camera.Position, muzzle) > FarthestRemote)
        return;
    // A gun pointing straight up or down has no sideways direction of its own, so the camera's is
    // used.
    const Vector3 right = Vector3::Cross(Vector3::Up, forward).NormalizedOr(camera.Rotation.Right());
    const Vector3 velocity = right * Rand::Range(1.8f, 2.8f) + Vector3::Up * Rand::Range(1.2f, 2.0f) - forward * 0.3f;
    const Calibre calibre = CalibreOf(muzzleClass);
    Eject(muzzle - forward * calibre.PortBehindMuzzle, velocity, Quaternion::LookRotation(right), calibre.Length,
          calibre.Radius, 1.0f);
}

void Casings::Update(float dt, const HeightField* ground) {
    for (Casing& casing : _casings) {
        if (casing.Life <= 0.0f) continue;
        casing.Life -= dt;
        if (casing.Life <= 0.0f) {
            casing.Body->SetActive(false);
        } else if (!casing.Landed) {
            casing.Fall(dt, ground);
        } else if (casing.Life < ShrinkSeconds) {
            // Only a landed casing shrinks; one still falling vanishes at full size.
            casing.Body->SetLocalScale(casing.Body->LocalScale() * (1.0f - ShrinkRate * dt));
        }
    }
}

void Casings::Casing::Fall(float dt, const HeightField* ground) {
    // Gravity follows the scale: at 0.5 it is 4.9.
    Velocity.Y -= Gravity * Scale * dt;
    Vector3 next = Body->Position() + Velocity * dt;
    const float floor = (ground ? ground->Sample(next.X, next.Z) : NoGround) + GroundClearance;
    if (next.Y < floor) {
        next.Y = floor;
        HitGround();
    }
    Body->SetPosition(next);
    Body->RotateLocal(Quaternion::Euler(Spin * dt));
}

void Casings::Casing::HitGround() {
    // A fall at 3 bounces up at 0.9; contact at a speed of 1 or less ends the tumbling.
    if (Velocity.Y < -SlowestBounce) {
        Velocity = Vector3::Scale(Velocity, {0.4f, -0.3f, 0.4f});
        Spin *= 0.4f;
        return;
    }
    Landed = true;
    Body->SetRotation(Quaternion::Euler(0.0f, Rand::Range(0.0f, 360.0f), 90.0f));
}

}  // namespace OstrelKethra::Client
