// The words that build: single pieces, a wall to shoot at, a small base of triangles, a stocked cupboard.
#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "runner/script/CommandTable.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class BuildCommands final : public CommandFamily {
public:
    BuildCommands(Stage& stage, CommandTable& table);

private:
    // Asks for a piece and waits. `_built` is then the new piece, never an older one of its kind.
    Routine Place(StructureKind kind, Vector3 point, float waitSeconds);

    Vector3 OnFloor(Vector3 point) const;

    Routine Deploy(const ScriptLine& line);
    Routine BuildWall(const ScriptLine& line);
    Routine TriBase(const ScriptLine& line);
    Routine WallIn(std::vector<Structure> decks, int entrance);
    Routine PlaceCupboard(const ScriptLine& line);
    Routine OpenCupboard(const ScriptLine& line);
    Routine FillCupboard(const ScriptLine& line);

    std::optional<Structure> _built;
    Vector3 _cupboard;
};

}  // namespace OstrelKethra::Client
