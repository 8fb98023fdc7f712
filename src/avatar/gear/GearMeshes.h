// The small generated shapes that armour pieces are drawn with: a dome, a box, an open ring band, a ring of rivet
// studs, a sphere and a capped cylinder. Each is built in a unit space (radius 1 or edge 1) and scaled by its part's
// node; the size in metres only lays out texture coordinates, so that a texture tiles at one density on a rivet band
// and on a chest plate. Every call makes a new mesh.
#pragma once

#include <string>
#include <vector>

#include "avatar/gear/GearDef.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Client::GearMeshes {

// `metres` is the part node's world scale; any unknown shape gives the box.
MeshPtr Shape(GearShape shape, Vector3 metres);

MeshPtr Dome(int segments, int rings, Vector3 metres);
MeshPtr Sphere(int segments, int rings, Vector3 metres);
MeshPtr Ring(int segments, Vector3 metres);
MeshPtr Cylinder(int segments, Vector3 metres);
MeshPtr Rivets(int count);
MeshPtr Box(Vector3 metres);

// Turns every triangle to face the way its vertex normals point.
MeshPtr Finish(std::string name, std::vector<Vector3> positions, std::vector<Vector3> normals, std::vector<Vector2> uvs,
               std::vector<int> triangles);

}  // namespace OstrelKethra::Client::GearMeshes
