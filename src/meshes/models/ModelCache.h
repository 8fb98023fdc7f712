// The store behind Models: one mesh per key, built on the first request and never replaced. Any thread may ask,
// so long as what it builds reads nothing that another thread changes.
#pragma once

#include <functional>
#include <string_view>

#include "meshes/builders/MeshBuilder.h"
#include "platform/render/Fwd.h"
#include "shared/world/building/BuildGrade.h"

namespace OstrelKethra::Client::Models {

using BuildAction = std::function<void(MeshBuilder&)>;

// Without a slot rule every triangle goes to submesh 0.
MeshPtr Cached(std::string_view key, const BuildAction& build, MeshBuilder::ColorRule slotOf = {});
MeshPtr CachedFaces(std::string_view key, const BuildAction& build, MeshBuilder::FaceRule slotOfFace);

// What the key of a graded piece ends in: "/cabin" for a cabin grade, else nothing.
std::string_view CabinSuffix(BuildGrade grade);

}  // namespace OstrelKethra::Client::Models
