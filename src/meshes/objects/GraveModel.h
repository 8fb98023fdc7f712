// The grave that marks where a player died: a leaning, chipped headstone on a low base, its face towards +z.
#pragma once

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::GraveModel {

inline constexpr Color32 Concrete{150, 149, 143};
inline constexpr Color32 Dark{104, 103, 98};
inline constexpr Color32 Moss{78, 92, 52};
inline constexpr Color32 Plate{58, 58, 56};

void Add(MeshBuilder& builder);

}  // namespace OstrelKethra::Client::GraveModel
