/*
 * Picks the builder of collision solids that suits a structure's kind, and makes the single solid
 * of a resource node. The height field is passed on for foundations alone; the other kinds are
 * built from the structure itself.
 */
#include "shared/world/building/StructureSolids.h"

#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/solids/SolidFamilies.h"
#include "shared/world/nodes/NodeShape.h"
#include "shared/world/nodes/NodeSpawn.h"

namespace OstrelKethra::Shared::Build {

SolidList MakeSolids(const Structure& structure, const HeightField* field) {
    const StructureKind kind = structure.Kind;
    if (StructureDefs::IsFoundation(kind)) return FoundationSolids(structure, field);
    if (StructureDefs::IsFloor(kind)) return FloorSolids(structure);
    if (StructureDefs::IsStairs(kind)) return StairSolids(structure);
    if (StructureDefs::IsPitched(kind)) return PitchSolids(structure);
    if (StructureDefs::IsFlatRoof(kind)) return RoofSolids(structure);
    if (StructureDefs::IsWallLike(kind)) return WallSolids(structure);
    if (StructureDefs::InOpening(kind)) return OpeningSolids(structure);
    // Deployables, wreck parts and the kind None all end up here.
    return ObjectSolids(structure);
}

SolidPtr MakeNodeSolid(const NodeSpawn& node) {
    if (NodeShape::IsRock(node.Kind)) {
        const auto rock = NodeShape::Rock(node);
        return Solid::Rock(SolidKind::Node, node.Id, node.X, node.Z, rock.Radius, node.Y + NodeShape::Base(node),
                           node.Y + rock.Top);
    }
    if (node.Kind == NodeKind::Bush)
        return Passable(Solid::Cylinder(SolidKind::Node, node.Id, node.X, node.Z, 0.6f, node.Y - 0.5f, node.Y + 1.1f));
    // A node that is neither rock nor bush gets this upright trunk. With its Y at 10, it reaches
    // from 9 to 17.
    return Solid::Cylinder(SolidKind::Node, node.Id, node.X, node.Z, TreeRadius, node.Y - 1.0f, node.Y + 7.0f);
}

}  // namespace OstrelKethra::Shared::Build
