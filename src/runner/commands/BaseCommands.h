// The words that fit out the base last built: its grade, the lock on its door, a turned piece, a lit furnace, an armed
// turret.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runner/script/CommandTable.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class BaseCommands final : public CommandFamily {
public:
    BaseCommands(Stage& stage, CommandTable& table);

private:
    Routine GradeBase(const ScriptLine& line);
    // The ids of the base's graded pieces and doors.
    std::vector<int> BasePieces() const;
    std::map<ItemId, int> UpgradeBill(const std::vector<int>& ids, BuildGrade grade) const;
    std::string GradeOutcome(const std::vector<int>& ids, BuildGrade grade) const;
    Routine Hammer(int id, BuildGrade grade);
    void LockDoor(const ScriptLine& line);
    Routine Rotate(const ScriptLine& line);
    Routine LightFurnace(const ScriptLine& line);
    Routine ArmTurret(const ScriptLine& line);
    // Looks at the nearest piece of that kind, opens it and puts that many of the item into it.
    Routine Stock(StructureKind kind, ItemId item, int count);

    // Goes on once `done` holds, or after a few seconds without it.
    static Routine Until(std::function<bool()> done);
    bool IsOpen(int id) const;
    const Structure* Piece(int id) const;
    const Structure* Nearest(StructureKind kind) const;
};

}  // namespace OstrelKethra::Client
