/*
 * Binds script words straight to calls and switches on the HUD, the game root and two static
 * settings, each handled by a small lambda that finishes at once. The class keeps no state of its
 * own, so what a word changes stays changed until another word or the game itself sets it back.
 */
#include "runner/commands/InterfaceCommands.h"

#include "app/GameRoot.h"
#include "net/protocol/Protocol.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "screens/items/ItemPick.h"
#include "screens/overlay/StatBars.h"
#include "screens/overlay/WorldOverlay.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"
#include "shared/core/Research.h"

namespace OstrelKethra::Client {

InterfaceCommands::InterfaceCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("tab", [this](const ScriptLine& line) { _stage.Hud().SelectBuildTab(line.Integer(1)); });
    table.Add("credits",
              [this](const ScriptLine& line) { _stage.Hud().OpenCredits(line.Flag(1), line.Number(2, 0.0f)); });
    table.Add("death", [this](const ScriptLine& line) { _stage.Hud().PreviewDeath = line.Flag(1); });
    table.Add("toast", [this](const ScriptLine& line) { _stage.Root.ShowToast(line.Rest(1)); });
    table.Add("touch", [this](const ScriptLine& line) {
        Settings::ShowTouchButtons = line.Flag(1);
        // Releases the controls whenever the buttons are shown or hidden, so that a press on a
        // button that has just vanished does not stay held.
        _stage.Root.Controls.ReleaseAll();
    });
    table.Add("gain", [this](const ScriptLine& line) {
        _stage.Hud().Overlay->Feed.PreviewGain(line.Member<ItemId>(1), line.Integer(2));
    });
    // The override is static, so it applies to the stat bars as a whole and not to one HUD.
    table.Add("thirst", [](const ScriptLine& line) { StatBars::ThirstOverride = line.Number(1); });
    table.Add("card", [this](const ScriptLine& line) {
        // "off" is tested before the word is read as an item, and pins no item.
        _stage.Hud().Items->PinCard(line.Is(1, "off") ? ItemId::None : line.Member<ItemId>(1));
    });
    table.Add("pickslot", [this](const ScriptLine& line) {
        _stage.Hud().Items->PickSlot(Protocol::SelfContainer, line.Integer(1));
    });
    table.Add("pickcraft", [this](const ScriptLine& line) {
        // An item without a recipe leaves the screen as it is; "pick" does the same for an item
        // without research.
        if (const Recipe* recipe = Items::RecipeFor(line.Member<ItemId>(1))) _stage.Hud().Items->ShowCraft(*recipe);
    });
    table.Add("pick", [this](const ScriptLine& line) {
        if (const Recipe* recipe = Research::ForItem(line.Member<ItemId>(1)))
            _stage.Hud().Items->ShowResearch(recipe->Id);
    });
}

}  // namespace OstrelKethra::Client
