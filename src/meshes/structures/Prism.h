// Upright prisms, from which the triangular building pieces are made.
#pragma once

#include <array>
#include <span>

#include "meshes/builders/MeshBuilder.h"

namespace OstrelKethra::Client::Models {

// The corners of the building triangle: the first towards +z, the base edge on the -z side.
std::array<Vector3, 3> TriCorners(float radius, float y);

// A prism over a convex polygon whose points run like those of TriCorners; their heights are ignored.
void Prism(MeshBuilder& builder, std::span<const Vector3> polygon, float y0, float y1, Color32 top, Color32 side,
           Color32 bottom, bool closeBottom);

// A closed, one-coloured prism over the building triangle.
void TriSlab(MeshBuilder& builder, float radius, float y0, float y1, Color32 color);

}  // namespace OstrelKethra::Client::Models
