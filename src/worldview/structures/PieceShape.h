// Which way a structure faces and which code-built mesh it has, for placed pieces and for the ghost alike.
#pragma once

#include <cstdint>

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared {
class HeightField;
}

namespace OstrelKethra::Client {

// Degrees.
float YawOf(StructureKind kind, std::uint8_t edge, std::uint8_t lockBits);
inline float YawOf(const Structure& piece) {
    return YawOf(piece.Kind, piece.Edge, piece.Lock);
}

// A foundation or a floor, of either shape.
bool LowDeck(StructureKind kind);

// The whole piece, closed and unjoined; a foundation reaches down to the ground.
MeshPtr StandingMesh(const Structure& piece, const HeightField& field);
MeshPtr RoofMesh(const Structure& roof, int join);

}  // namespace OstrelKethra::Client
