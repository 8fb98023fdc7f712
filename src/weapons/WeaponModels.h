// The one place where a weapon's model is made: from its part model where it has one, otherwise in code. Everything is
// built on first request and kept for the life of the program. Main thread only.
//
// A spawned weapon has the direct children "Body", "Mag", "Slide" and "Extra", as far as it has those parts.
// Bows and crossbows are posed through bows/Bow.h and bows/CrossbowParts.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "weapons/ModelAlias.h"
#include "weapons/SlottedMesh.h"
#include "weapons/WeaponRig.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class WeaponMesh;

namespace DiyWeapons {
struct Model;
}

struct WeaponModel {
    SlottedMesh Body;   // Always there, but empty for an item that is no weapon.
    SlottedMesh Mag;    // Leaves on a reload: magazine, belt box, rocket, shell, bolt.
    SlottedMesh Slide;  // Travels when cycled: slide, bolt, handle, barrel, drawn string.
    SlottedMesh Extra;  // Built about the rig's hinge: feed cover, slack string.
    WeaponRig Rig;
    int Triangles = 0;
    const DiyWeapons::Model* Diy = nullptr;  // The part model it was assembled from, if any.
};

namespace WeaponModels {

// An item that borrows another's model gets that very object.
const WeaponModel& Get(ItemId item);
bool Has(ItemId item);
bool IsMelee(ItemId item);

// The name of a spawned weapon's root: "Weapon " and the item's name. The names are made together the first time one
// is asked for, so finding a weapon by its root allocates nothing in a frame.
std::string_view RootName(ItemId item);

// A new child of `parent`, which the caller owns. `lit` and `hq` are what WeaponArt makes its table from.
Node* Spawn(ItemId item, Node* parent, const MaterialPtr& lit, bool hq, bool shadows, bool viewModel = false);
// An optical sight, with its base at the origin.
Node* SpawnSight(ItemId sight, Node* parent, const MaterialPtr& lit, bool hq, bool shadows, bool viewModel = false);

// The scope, or the holographic sight for any other item.
const SlottedMesh& SightMesh(ItemId sight);
// What the launcher shoots, or the thrown thing itself: its tip at the origin, its body along -z.
const SlottedMesh& Projectile(ItemId launcher);
// The mesh of that name, which `build` draws the first time.
const SlottedMesh& CachedMesh(const std::string& key, const std::function<void(WeaponMesh&)>& build);

// Shows a share of the "Part_Belt_NN" cartridges below the root. Most weapons have none.
void ShowBelt(Node* root, int rounds, int capacity);

// A new child that draws the mesh.
Node* Part(Node* parent, std::string name, const SlottedMesh& mesh, const MaterialTable& materials, bool shadows,
           Vector3 at = {});
// The first node of that name, depth first from the root itself; null for a null root.
Node* FindPart(Node* root, std::string_view name);

}  // namespace WeaponModels
}  // namespace OstrelKethra::Client
