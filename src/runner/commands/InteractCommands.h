// The words that exercise doors, lids, keypads, wreck parts and drop bags with the player or the test bot, and that
// measure how well the hands reach what they take hold of.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "runner/checks/GrabLog.h"
#include "runner/script/CommandTable.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {
class GameClient;
struct Structure;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class InteractCommands final : public CommandFamily {
public:
    InteractCommands(Stage& stage, CommandTable& table);

private:
    void AddBotWords(CommandTable& table);
    Vector3 ActorPos(bool bot) const;
    GameClient* Actor(bool bot) const;
    // Among the structures of a kind, nearest first; null when there are not that many.
    const Structure* NearestOf(StructureKind kind, Vector3 from, int index) const;
    void Through(const ScriptLine& line);
    Routine StandAt(const ScriptLine& line);
    Routine DoUse(const ScriptLine& line);
    Routine PressKeypad(bool bot, const ScriptLine& line);
    void PressDigit(const ScriptLine& line);
    Routine Sequence(std::string name, int count, float interval);

    GrabLog _log;
    std::optional<Vector2> _botAim;  // Yaw and pitch in degrees: the bot stands and looks this way.
};

}  // namespace OstrelKethra::Client
