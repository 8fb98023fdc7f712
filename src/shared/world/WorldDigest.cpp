/*
 * Packs the heights or the nodes into one byte buffer and hashes it whole. The digest depends on
 * the exact bits of each float and on the order of the elements, so both sides must list nodes
 * alike.
 */
#include "shared/world/WorldDigest.h"

#include "base/ByteWriter.h"
#include "base/Fnv.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::WorldDigest {

uint64_t OfHeights(const HeightField& field) {
    ByteWriter writer;
    for (const float height : field.Heights()) writer.PutF32(height);
    return Fnv1a64(writer.Bytes());
}

uint64_t OfNodes(std::span<const NodeSpawn> nodes) {
    ByteWriter writer;
    for (const NodeSpawn& node : nodes) {
        writer.PutI32(node.Id);
        writer.PutEnum(node.Kind);
        for (const float coordinate : {node.X, node.Y, node.Z}) writer.PutF32(coordinate);
    }
    return Fnv1a64(writer.Bytes());
}

}  // namespace OstrelKethra::Shared::WorldDigest
