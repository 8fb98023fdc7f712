/*
 * Turns script words into requests on the player's client and switches on the game root. Words
 * whose effect later lines are likely to rely on are routines that send first and then wait a
 * fixed time, while crafting, research and the screen words return at once. No reply is checked,
 * so a script reads the outcome with "count".
 */
#include "runner/commands/ItemCommands.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "runner/checks/ItemSweep.h"
#include "runner/stage/PlayerActions.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "shared/core/Items.h"
#include "shared/core/Research.h"

namespace OstrelKethra::Client {

ItemCommands::ItemCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("give", [this](const ScriptLine& line) {
        return PlayerActions::Give(_stage, line.Member<ItemId>(1), line.Integer(2, 1));
    });
    table.Add("equip", [this](const ScriptLine& line) { return PlayerActions::Equip(_stage, line.Member<ItemId>(1)); });
    table.Add("attach", this, &ItemCommands::Attach);
    table.Add("dropitem", this, &ItemCommands::Drop);
    table.Add("clearinv", this, &ItemCommands::Clear);
    table.Add("condition", this, &ItemCommands::SetCondition);
    table.Add("craft", this, &ItemCommands::Craft);
    table.Add("count", [this](const ScriptLine& line) {
        const auto item = line.Member<ItemId>(1);
        // Word 2 is only a label for the log line; it does not affect the count.
        _stage.Log("count {} {}: {}", NameOf(item), line.Name(2), _stage.Player().Inv.CountOf(item));
    });
    table.Add("research", this, &ItemCommands::Study);
    table.Add("inv", [this](const ScriptLine& line) { _stage.Root.InventoryOpen = line.Flag(1); });
    table.Add("ui", this, &ItemCommands::OpenScreen);
    table.Add("itemsweep",
              [this](const ScriptLine& line) { return ItemSweep::Run(_stage, line.Name(1, "itemsweep")); });
}

Routine ItemCommands::Attach(const ScriptLine& line) {
    // Acts on the hotbar slot selected at this moment, so the item to change must be in hand
    // first. "none" sends the empty item in place of an attachment.
    _stage.Player().SendAttach(_stage.Root.HotbarSlot, line.Is(1, "none") ? ItemId::None : line.Member<ItemId>(1));
    co_await WaitSeconds(0.4f);
}

Routine ItemCommands::Drop(const ScriptLine& line) {
    const auto item = line.Member<ItemId>(1);
    GameClient& player = _stage.Player();
    for (int slot = 0; slot < player.Inv.Size(); ++slot) {
        // Sends one request for each slot holding the item, so several stacks are all dropped and
        // not just the first.
        if (player.Inv.Slots[slot].Holds(item)) player.SendDropItem(Protocol::SelfContainer, slot);
    }
    co_await WaitSeconds(0.5f);
}

Routine ItemCommands::Clear(const ScriptLine&) {
    _stage.Player().SendAdmin(AdminOp::ClearInventory);
    co_await WaitSeconds(0.5f);
}

Routine ItemCommands::SetCondition(const ScriptLine& line) {
    _stage.Player().SendAdminCondition(line.Integer(1), line.Number(2));
    co_await WaitSeconds(0.4f);
}

void ItemCommands::Craft(const ScriptLine& line) {
    // An item without a recipe sends nothing.
    if (const Recipe* recipe = Items::RecipeFor(line.Member<ItemId>(1))) _stage.Player().SendCraft(recipe->Id);
}

void ItemCommands::Study(const ScriptLine& line) {
    const Recipe* recipe = Research::ForItem(line.Member<ItemId>(1));
    // Any second word other than "scheme", or none, researches from the item itself.
    if (recipe)
        _stage.Player().SendResearch(recipe->Id, line.Is(2, "scheme") ? ResearchMode::Scheme : ResearchMode::Item);
}

void ItemCommands::OpenScreen(const ScriptLine& line) {
    const std::string& screen = line.Word(1);
    if (screen == "admin") {
        // Any word other than "items" and "map" gives tab 0.
        const int tab = line.Is(2, "items") ? 1 : line.Is(2, "map") ? 2 : 0;
        return _stage.Hud().ShowAdminTab(tab);
    }
    _stage.Root.AdminOpen = false;
    // Whatever is not "admin", "inv" or "close" opens the workbench, and only "research" passes
    // true.
    if (screen != "inv" && screen != "close") return _stage.Root.OpenWorkbench(screen == "research");
    // "close" comes through here too and sets this to false.
    _stage.Root.InventoryOpen = screen == "inv";
    // Container id 0 means that none is open, so there is nothing to close.
    if (screen == "close" && _stage.Player().OpenContainerId != 0) _stage.Player().SendCloseContainer();
}

}  // namespace OstrelKethra::Client
