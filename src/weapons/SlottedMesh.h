// A weapon's mesh never carries materials: it names, for each submesh, a slot of the table in WeaponArt.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class GunMesh;

// Materials by slot.
using MaterialTable = std::vector<MaterialPtr>;

struct SlottedMesh {
    MeshPtr Mesh;  // Null for a part that the weapon lacks.
    std::vector<int> Slots;

    static SlottedMesh From(const GunMesh& builder, std::string name);

    explicit operator bool() const { return Mesh != nullptr; }
    // One material for each submesh. A slot outside the table takes the nearest one.
    std::vector<MaterialPtr> Materials(const MaterialTable& table) const;
};

}  // namespace OstrelKethra::Client
