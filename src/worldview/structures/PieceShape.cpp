/*
 * Derives a piece's yaw from its kind, edge and lock bits, and its mesh from its kind and grade.
 * These are plain lookups that keep no state here; only the two foundation kinds consult the
 * height field, since their legs depend on where they stand.
 */
#include "worldview/structures/PieceShape.h"

#include "meshes/Models.h"
#include "shared/core/SmelterRules.h"
#include "shared/world/building/FoundationLegs.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client {

float YawOf(StructureKind kind, std::uint8_t edge, std::uint8_t lockBits) {
    // The lowest lock bit turns a gable wall half round, so this test must precede the next one,
    // which ignores that bit.
    if (kind == StructureKind::GableWall) return Build::EdgeYaw(edge) + (lockBits & 1 ? 180.0f : 0.0f);
    if (StructureDefs::IsWallLike(kind) || StructureDefs::InOpening(kind)) return Build::EdgeYaw(edge);
    if (StructureDefs::IsTri(kind)) return Build::TriYaw(edge);
    const bool turns = StructureDefs::CanRotate(kind) || Wrecks::IsWreck(kind) || kind == StructureKind::Grave ||
                       SmelterRules::IsSmelterThing(kind);
    // An edge of 6 gives 6 % 4 = 2, so 180 degrees; a kind that cannot turn faces 0 whatever its
    // edge.
    return turns ? static_cast<float>(edge % 4) * 90.0f : 0.0f;
}

bool LowDeck(StructureKind kind) {
    return StructureDefs::IsFoundation(kind) || StructureDefs::IsFloor(kind);
}

MeshPtr StandingMesh(const Structure& piece, const HeightField& field) {
    if (piece.Kind == StructureKind::Foundation)
        return Models::Foundation(piece.Grade, Build::Legs(piece.Position(), field), piece.Y);
    if (piece.Kind == StructureKind::TriFoundation)
        return Models::TriFoundation(piece.Grade, Build::TriLegs(piece.Position(), piece.Edge, field), piece.Y);
    return Models::Structure(piece.Kind, piece.Grade);
}

MeshPtr RoofMesh(const Structure& roof, int join) {
    return roof.Kind == StructureKind::TriRoof ? Models::TriRoof(roof.Grade, join) : Models::Roof(roof.Grade, join);
}

}  // namespace OstrelKethra::Client
