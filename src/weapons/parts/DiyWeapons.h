// Part models: weapons, tools and the quiver read from resources. An item's anchor set names the resource and its
// parts. Each is loaded once, whether or not it is found. Main thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"
#include "shared/combat/WeaponAnchors.h"
#include "weapons/SlottedMesh.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client::DiyWeapons {

struct PartMesh {
    std::string Name;
    std::string_view Role;
    SlottedMesh Full;
    SlottedMesh Lod1;  // For a distance; there may be none.
    // Relative to the model's root.
    Vector3 Pos;
    Quaternion Rot;
    Vector3 Scale = Vector3::One;

    Matrix4 Matrix() const { return Matrix4::TRS(Pos, Rot, Scale); }
};

struct Model {
    const WeaponAnchors::Set* Anchors = nullptr;
    std::vector<PartMesh> Parts;
    int Triangles = 0;

    const PartMesh* Find(std::string_view name) const;
    bool HasRole(std::string_view role) const;
};

using Roles = std::span<const std::string_view>;

// Ends the name of a node that holds a part's coarser mesh.
inline constexpr char Lod1Suffix[] = "_LOD1";

// While it is off, no item has a part model.
inline bool Enabled = true;

// Null when there is none, and the code-built model is used.
const Model* Get(ItemId item);
const Model* Quiver();
// The set must outlive the program's use of the model.
const Model* Load(const WeaponAnchors::Set* set);

// What Resources::LoadModel knows the set's model by.
std::string ResourceName(const WeaponAnchors::Set& set);

// The table slot of each of the renderer's materials, found by name.
std::vector<int> SlotsOf(const Renderer* renderer);

// The parts of these roles (of all, when none is given) as one mesh about `origin`. No mesh when there are no such
// parts.
SlottedMesh Combine(const Model& model, Roles roles, Vector3 origin, std::string name, bool lod1 = false);

// Places the parts under `root`, each in a child named after its role. The "Extra" child turns about `hinge`.
void Build(const Model& model, Node* root, const MaterialTable& materials, bool shadows, bool viewModel,
           Vector3 hinge = {}, Roles skipRoles = {});

// A child "Quiver", with the marker "ArrowDraw" where a hand takes an arrow. Null without a quiver model.
Node* SpawnQuiver(Node* parent, const MaterialPtr& lit, bool hq, bool shadows);

}  // namespace OstrelKethra::Client::DiyWeapons
