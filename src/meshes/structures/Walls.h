// The geometry of the wall pieces. Walls stand in the x-y plane with their inner side towards -z.
#pragma once

#include "meshes/builders/MeshBuilder.h"
#include "shared/world/building/BuildGrade.h"

namespace OstrelKethra::Client::Models {

void PlainWall(MeshBuilder& builder, BuildGrade grade);
void LowWall(MeshBuilder& builder, BuildGrade grade);
void Doorway(MeshBuilder& builder, BuildGrade grade);
void WindowWall(MeshBuilder& builder, BuildGrade grade);
// The sloped infill under a single-pitch roof, rising towards +x.
void GableWall(MeshBuilder& builder, BuildGrade grade);
// A full-height wall with a framed opening in its middle; `stops` adds the strips that door leaves close against.
void OpeningWall(MeshBuilder& builder, BuildGrade grade, float halfWidth, float height, bool stops);

}  // namespace OstrelKethra::Client::Models
