// Dresses what a Workshop has built.
#pragma once

#include <array>

#include "content/world/props/Workshop.h"
#include "content/world/surfaces/Surfaces.h"
#include "meshes/art/ArtLibrary.h"

namespace OstrelKethra::Client::WorldArt {

class StuffMaterials {
public:
    StuffMaterials(const ArtLibrary& art, const Surfaces& surfaces);

    // One material for each Stuff, and then the one for far away.
    std::vector<MaterialPtr> Painted(const std::string& name, Color paint) const;

    // From far away the model is drawn in flat colours, all at once. `materials` come from Painted.
    ModelEntry Dress(const std::string& name, const Workshop& shop, const std::vector<MaterialPtr>& materials) const;
    // That far level of a detailed mesh, sharing its positions, normals and UVs.
    MeshData FarLevel(MeshData& detailed, const std::vector<MaterialPtr>& materials) const;

private:
    static constexpr int FarSlot = static_cast<int>(Stuff::Count);

    std::vector<MaterialPtr> _materials;
    std::array<Color, FarSlot> _averages;
};

}  // namespace OstrelKethra::Client::WorldArt
