// The materials of code-built icon models. They give only the surface; colours come from the vertices.
#pragma once

#include <vector>

#include "base/EnumNames.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

OSTREL_ENUM(IconMat, int, Matte, Satin, Gloss, Metal, Chrome, Glow, Bark, Planks, Stone, Cloth, Canvas, Iron, Leaf,
            OreVein, SulfurVein, Count);

inline constexpr int IconMatCount = static_cast<int>(IconMat::Count);

namespace IconModels {

// Made on first request, then shared by every model.
const MaterialPtr& Get(IconMat mat);

// What the game's own models are given to make their materials from.
MaterialPtr TemplateMaterial();

// One material for each submesh: the last one repeats, and satin stands in for a null.
std::vector<MaterialPtr> Fill(const Mesh& mesh, std::vector<MaterialPtr> materials);

}  // namespace IconModels

}  // namespace OstrelKethra::Client
