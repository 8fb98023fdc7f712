#include "runner/commands/AnimalCommands.h"

#include "creatures/animals/AnimalHitDebug.h"
#include "creatures/animals/AnimalView.h"
#include "net/client/GameClient.h"
#include "runner/stage/Stage.h"

namespace OstrelKethra::Client {

AnimalCommands::AnimalCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("spawnanimal",
              [this](const ScriptLine& line) { _stage.Player().SendAdminAnimal(line.Member<AnimalKind>(1)); });
    table.Add("hitboxes", [](const ScriptLine& line) { AnimalHitDebug::On = !line.Has(1) || line.Flag(1); });
    table.Add("aclip", [this](const ScriptLine& line) {
        AnimalView::ForceClip = line.Is(1, "off") ? "" : line.Name(1);
        _stage.Log("aclip {}", AnimalView::ForceClip);
    });
}

}  // namespace OstrelKethra::Client
