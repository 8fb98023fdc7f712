/*
 * Keeps a mesh together with its material slots, and turns those slots into materials on request.
 */
#include "weapons/SlottedMesh.h"

#include "base/Math.h"
#include "meshes/builders/GunMesh.h"

namespace OstrelKethra::Client {

SlottedMesh SlottedMesh::From(const GunMesh& builder, std::string name) {
    SlottedMesh result;
    result.Mesh = builder.ToMesh(std::move(name), result.Slots);
    return result;
}

std::vector<MaterialPtr> SlottedMesh::Materials(const MaterialTable& table) const {
    std::vector<MaterialPtr> materials;
    // An empty table has no nearest entry to clamp to.
    if (table.empty()) return materials;
    materials.reserve(Slots.size());
    // With six materials, slots 2 and 9 give entries 2 and 5.
    for (const int slot : Slots) materials.push_back(table[Clamp(slot, 0, static_cast<int>(table.size()) - 1)]);
    return materials;
}

}  // namespace OstrelKethra::Client
