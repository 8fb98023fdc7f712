// Fingerprints of a generated world, for checking that two programs make the same island from a seed.
#pragma once

#include <cstdint>
#include <span>

#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared {

class HeightField;

namespace WorldDigest {

// FNV-1a 64 over the heights in index order, as little-endian floats.
uint64_t OfHeights(const HeightField& field);
// FNV-1a 64 over each node's id, kind and position.
uint64_t OfNodes(std::span<const NodeSpawn> nodes);

}  // namespace WorldDigest
}  // namespace OstrelKethra::Shared
