// A lumpy cloth sack, tied with rope at its leaning neck. It stands on the origin.
#pragma once

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::SackModel {

// `belly` is the radius at the widest point; the seed decides the lumps.
void Add(MeshBuilder& builder, float belly, float height, Color32 cloth, Color32 rope, int seed);

}  // namespace OstrelKethra::Client::SackModel
