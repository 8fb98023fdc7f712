// The code-built car wreck with its faded paints, and the swing of any wreck's hinged parts.
#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class ArtLibrary;

namespace WreckModels {

// The same for every structure of one car, so that they share paint and body.
int Seed(const Structure& structure);

// A front door, the bonnet or the boot lid; the seed's body for any other kind. Each has the submeshes paint, rust,
// soot and steel.
MeshPtr Mesh(StructureKind kind, int seed);
// One for each of those submeshes. `fallback` stands in for what `art` lacks.
const std::vector<MaterialPtr>& Materials(const ArtLibrary* art, int seed, const MaterialPtr& fallback);

// The local rotation of a part that is `openness` (0 to 1) open.
Quaternion OpenRotation(const Structure& structure, float openness);
// The same for the code-built car.
Quaternion OpenRotation(StructureKind kind, float openness);

}  // namespace WreckModels
}  // namespace OstrelKethra::Client
