// What a blow sounds like, by what it struck.
#include "audio/GameAudio.h"
#include "net/client/GameClient.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/Solid.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/ruins/Ruin.h"

namespace OstrelKethra::Client {
namespace {

// These kinds sound of metal whatever their grade, because StructureMaterial looks here before it
// looks at the grade. The array's length is deduced from the entries, so a new kind only has to be
// added to the list.
constexpr std::array MetalPieces = {
    StructureKind::Barrel,          StructureKind::Recycler,   StructureKind::FuelBarrel,  StructureKind::ScrapDrum,
    StructureKind::ScrapSheets,     StructureKind::WreckCar,   StructureKind::WreckDoorL,  StructureKind::WreckDoorR,
    StructureKind::WreckHood,       StructureKind::WreckTrunk, StructureKind::WreckDoorRL, StructureKind::WreckDoorRR,
    StructureKind::WreckStash,      StructureKind::MetalDoor,  StructureKind::ArmoredDoor, StructureKind::GarageDoor,
    StructureKind::DoubleMetalDoor, StructureKind::WindowBars, StructureKind::Embrasure};

// SolidMaterial compares the returned words as text, so a new word here would fall through to its
// stone sound unless it is handled there too.
std::string_view PropSurface(PropMat material) {
    switch (material) {
        case PropMat::Planks:
        case PropMat::DarkPlanks:
        case PropMat::Log: return "wood";
        case PropMat::Corrugated:
        case PropMat::RustSheet:
        case PropMat::ContainerRed:
        case PropMat::ContainerBlue:
        case PropMat::ContainerGreen: return "metal";
        default: return "stone";
    }
}

// Uses the same three words as PropSurface, so that callers need not know which of the two
// material enums a solid carries.
std::string_view MonumentSurface(MonMat material) {
    switch (material) {
        case MonMat::Cladding:
        case MonMat::Roof:
        case MonMat::Shutter:
        case MonMat::Steel:
        case MonMat::Grate:
        case MonMat::Rail:
        case MonMat::Fence:
        case MonMat::ContainerRed:
        case MonMat::ContainerBlue:
        case MonMat::ContainerGreen:
        case MonMat::ContainerGrey: return "metal";
        case MonMat::Wood:
        case MonMat::Cardboard: return "wood";
        default: return "stone";
    }
}

}  // namespace

// The order matters: the furnace and the metal kinds are settled by kind, and only then is the
// grade consulted. Null is heard as wood.
std::string_view GameAudio::StructureMaterial(const Structure* structure) {
    if (!structure) return "melee_wood";
    if (structure->Kind == StructureKind::Furnace) return "melee_stone";
    for (const StructureKind kind : MetalPieces) {
        if (structure->Kind == kind) return "melee_metal";
    }
    // The grade is read only for graded kinds; the rest that got this far are wood.
    if (!StructureDefs::IsGraded(structure->Kind)) return "melee_wood";
    // Relies on the order of the enum: every grade from Metal upwards sounds of metal, including
    // one added after it.
    if (structure->Grade >= BuildGrade::Metal) return "melee_metal";
    return structure->Grade == BuildGrade::Stone ? "melee_stone" : "melee_wood";
}

// Returns the name of the sound to play, not a surface word. A blow with no solid behind it sounds
// of rock.
std::string_view GameAudio::SolidMaterial(const GameClient& client, const Solid* solid) {
    if (!solid) return "mine_rock";
    switch (solid->Kind) {
        case SolidKind::Node: {
            // A node that has left the client's table can no longer be told apart, and is heard as
            // rock.
            const auto node = client.Nodes.find(solid->EntityId);
            const bool wood = node != client.Nodes.end() &&
                              (node->second.Kind == NodeKind::Tree || node->second.Kind == NodeKind::Bush);
            return wood ? "chop_tree" : "mine_rock";
        }
        // A piece that the client does not find comes through as null and so sounds of wood, not
        // rock.
        case SolidKind::Structure: return StructureMaterial(client.FindStructure(solid->EntityId));
        case SolidKind::Vehicle: return "melee_metal";
        case SolidKind::Animal: return "melee_flesh";
        case SolidKind::Prop:
        case SolidKind::Monument: {
            const std::string_view surface = SurfaceOf(*solid);
            if (surface == "wood") return "melee_wood";
            return surface == "metal" ? "melee_metal" : "melee_stone";
        }
    }
    // Every case above returns, so this is reached only by a kind that has no case.
    return "mine_rock";
}

std::string_view GameAudio::SurfaceOf(const Solid& solid) {
    // The tag is an index into a different enum for each kind, so the kind must be settled before
    // the cast. Solids of other kinds count as stone.
    if (solid.Kind == SolidKind::Prop) return PropSurface(static_cast<PropMat>(solid.Tag));
    if (solid.Kind == SolidKind::Monument) return MonumentSurface(static_cast<MonMat>(solid.Tag));
    return "stone";
}

}  // namespace OstrelKethra::Client
