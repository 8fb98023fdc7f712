// Turns mesh data into the entries of the art library.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "meshes/art/ModelEntry.h"
#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "shared/world/scenery/SceneryProp.h"

namespace OstrelKethra::Client::WorldArt {

inline constexpr int DetailLevels = 3;

// The meshes of one model, the most detailed first.
using Levels = std::vector<MeshData>;

// Calls shape(level) for each level of detail.
template <typename Shape>
Levels EachLevel(const Shape& shape) {
    Levels levels;
    for (int level = 0; level < DetailLevels; ++level) levels.push_back(shape(level));
    return levels;
}

// Stretches and moves all levels alike, so that the first fills the box.
Levels FittedTo(Levels levels, const ModelBox& box);

// One material for each submesh. Of two meshes, the first serves for the two nearer levels of detail.
ModelEntry MakeModel(const std::string& name, Levels levels, const std::vector<MaterialPtr>& materials);

// A child that draws the mesh. Empty submeshes are dropped, with their materials.
Renderer* AddPiece(Node* parent, const std::string& name, MeshData mesh, const std::vector<MaterialPtr>& materials);

// For a model whose meshes nothing reads back, only draws: each lets go of its vertices once the GPU has them.
void KeepOnlyOnGpu(const ModelEntry& model);
// The same for all but its finest level of detail, which stays readable.
void KeepCoarseLevelsOnlyOnGpu(const ModelEntry& model);

// The farthest reach of the mesh by direction and height, as ModelEntry::Profile holds it.
std::vector<float> MeasureProfile(const MeshData& mesh);

}  // namespace OstrelKethra::Client::WorldArt
