// A patch of made-up terrain with a structure table on it, for building pieces by the real rules.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "shared/world/building/Build.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared {

struct BuildSite {
    static constexpr float Ground = 2.0f;

    explicit BuildSite(const TerrainFunction& shape = [](float, float) { return Ground; }) : Field(shape) {}

    // Leaves the placement in `Ghost`.
    BuildResult Try(StructureKind kind, Vec3 aim, std::uint8_t facing = 0) {
        return Build::Resolve({kind, aim, facing}, Table, Ghost);
    }

    // Throws when the rules refuse.
    StructurePtr Place(StructureKind kind, Vec3 aim, std::uint8_t facing = 0) {
        const BuildResult result = Try(kind, aim, facing);
        if (result != BuildResult::Ok)
            throw std::runtime_error(std::string(NameOf(kind)) + ": " + std::string(NameOf(result)));
        return Put(Ghost.ToStructure());
    }

    // These two do not ask the rules.
    StructurePtr Put(Structure piece) {
        piece.Id = ++LastId;
        auto shared = std::make_shared<Structure>(std::move(piece));
        Table.Add(shared);
        return shared;
    }
    StructurePtr PutDeck(StructureKind kind, GridCell cell, std::uint8_t level, float height) {
        Placement deck{.Kind = kind, .Level = level, .Y = height};
        deck.MoveTo(cell);
        return Put(deck.ToStructure());
    }

    // A foundation in the cell with a wall on each side that has none yet.
    void PlaceRoom(GridCell cell) {
        const StructurePtr foundation = Place(StructureKind::Foundation, {cell.Centre().X, Ground, cell.Centre().Z});
        for (const Build::DeckSide& side : Build::DeckEdges(*foundation)) {
            if (Table.WallAt(side.Middle, 0) == nullptr)
                Place(StructureKind::Wall, {side.Middle.X, foundation->Y, side.Middle.Z});
        }
    }

    HeightField Field;
    CollisionWorld World{Field};
    StructureTable Table{World};
    Placement Ghost;
    int LastId = 0;
};

}  // namespace OstrelKethra::Shared
