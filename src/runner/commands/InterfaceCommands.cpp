#include "runner/commands/InterfaceCommands.h"

#include "app/GameRoot.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {

InterfaceCommands::InterfaceCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("tab", [this](const ScriptLine& line) { _stage.Hud().SelectBuildTab(line.Integer(1)); });
    table.Add("credits",
              [this](const ScriptLine& line) { _stage.Hud().OpenCredits(line.Flag(1), line.Number(2, 0.0f)); });
    table.Add("death", [this](const ScriptLine& line) { _stage.Hud().PreviewDeath = line.Flag(1); });
    table.Add("toast", [this](const ScriptLine& line) { _stage.Root.ShowToast(line.Rest(1)); });
    table.Add("touch", [this](const ScriptLine& line) {
        Settings::ShowTouchButtons = line.Flag(1);
        _stage.Root.Controls.ReleaseAll();
    });
    // TODO(screens): the words "gain", "card", "pickslot", "pickcraft", "pick" and "thirst".
}

}  // namespace OstrelKethra::Client
