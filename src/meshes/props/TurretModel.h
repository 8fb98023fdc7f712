// The auto-turret's model, imported or built in code, and the rig that aims it, recoils it and lights its lamp.
#pragma once

#include <array>
#include <string_view>

#include "platform/math/Quaternion.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client::TurretModel {

// Joint heights of the code-built turret, above the ground.
inline constexpr float YawY = 0.84f;
inline constexpr float PitchY = 0.578f;
inline constexpr float MuzzleReach = 0.48f;  // Ahead of the pitch joint.

enum LampColor : int { LampOff, LampIdle, LampTarget, LampNoAmmo, LampColorCount };

struct Rig {
    Handle<Node> Root, Yaw, Pitch, Muzzle;
    Quaternion YawRest, PitchRest;
    // Each in the frame of its part's parent.
    Vector3 YawAxis = Vector3::Up;
    Vector3 PitchAxis = Vector3::Right;
    Vector3 PitchRestPos;

    Handle<Renderer> Lamp;
    std::array<MaterialPtr, LampColorCount> LampMats;
    int LampState = -1;

    float Kick = 0;     // Set it to 1 on a shot; Apply lets it decay.
    bool Real = false;  // Whether it drives the imported model.

    // Degrees; a positive pitch aims down.
    void Apply(float localYaw, float pitch, float dt);
    // A LampColor, clamped. Cheap when nothing changes.
    void SetLamp(int state);
    // In the world.
    Vector3 MuzzlePoint() const;
    Vector3 Forward() const;
};

// The model is a new child of `parent`, and its materials are made from `lit`.
Rig Build(Node* parent, const MaterialPtr& lit, bool highQuality, bool shadows);

// The code-built turret at rest, as one mesh.
MeshPtr RestMesh();

// An imported turret may name the weapons' materials, which a later layer owns. The lookup gives null for other names.
using WeaponMaterialLookup = MaterialPtr (*)(std::string_view name, const MaterialPtr& lit, bool highQuality);
void SetWeaponMaterialLookup(WeaponMaterialLookup lookup);

}  // namespace OstrelKethra::Client::TurretModel
