// One first-person gun model as spawned, with the moving parts found in it, their rest poses and where hands take them.
// Points are in the gun's own space.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/math/Pose.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "shared/combat/Weapons.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {

struct Gun {
    ItemId Item = ItemId::None;
    Handle<Node> Root;
    Handle<Node> Mag, Slide, Extra, Cylinder;  // Null for parts the gun lacks.
    const WeaponModel* M = nullptr;
    const WeaponStats* W = nullptr;
    Pose MagRest, SlideRest, ExtraRest;
    Quaternion CylinderRest;
    int CylinderStep = 0;
    float CylinderAngle = 0.0f;
    Vector3 Muzzle;
    Vector3 MagGrab, SlideGrab, CoverGrab;
    bool Handgun = false;  // The support point is near the grip.
    ItemId Mod = ItemId::None;
    Handle<Node> Sight;

    const WeaponRig& Rig() const { return M->Rig; }
};

namespace GunObject {

using Names = std::span<const std::string_view>;

inline constexpr std::array<std::string_view, 3> MagNames{"Mag", "Part_Mag", "Part_Round"};
inline constexpr std::array<std::string_view, 3> SlideNames{"Slide", "Part_Slide", "Part_Bolt"};
inline constexpr std::array<std::string_view, 2> ExtraNames{"Extra", "Part_Cover"};
inline constexpr std::array<std::string_view, 1> CylinderNames{"Part_Cylinder"};
inline constexpr std::array<std::string_view, 2> MuzzleNames{"Part_Muzzle", "Muzzle"};

// Finds the parts and grab points of a gun model that is already spawned under `root`.
Gun Describe(ItemId item, Node* root);

// A direct child by the first name that has one, else the first node of any of the names, depth first.
Node* Part(Node* root, Names names);
// The centre of the part's first mesh, in root's space; the fallback without a part.
Vector3 CentreOf(Node* part, Node* root, Vector3 fallback);
// Where a hand takes a slide, or a bolt's charging handle.
Vector3 HandleOf(const Mesh& slide, bool handgun);

// Switches a part on or off only when that changes it; nothing for a missing part.
inline void Show(Node* part, bool shown) {
    if (part && part->ActiveSelf() != shown) part->SetActive(shown);
}

}  // namespace GunObject
}  // namespace OstrelKethra::Client
