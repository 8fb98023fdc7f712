/*
 * Shows the player's things and a grave's contents in two panels and sends the server requests to
 * move items between them. Draw gets both panels and one slot size from GraveLayout, fills the
 * panels, then adds the buttons and the row for the selected item. The selection lives in the item
 * pick, shared by the slots and that row, and is cleared once a button has acted on it. Moves are
 * sent as messages; the inventories aren't changed here.
 */
#include "screens/items/GraveScreen.h"

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/items/GraveLayout.h"
#include "screens/items/InventoryLayout.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

using GraveLayout::Head;
using GraveLayout::Pad;

}  // namespace

// The worn items start at slot CarriedSlots, and more than four slots must follow: CarriedSlots +
// 4 is refused, CarriedSlots + 5 passes.
bool GraveScreen::IsGraveWindow(const Structure* structure, const Inventory& inventory) {
    return structure && structure->Kind == StructureKind::Grave && inventory.Size() > CarriedSlots + 4;
}

void GraveScreen::Draw(const Inventory& grave, int graveId) {
    const float u = _ui.U;
    const GraveLayout::Panels panels = GraveLayout::PanelsFor(_ui);
    DrawOwnPanel(panels.Own, panels.Side, panels.Gap);
    DrawGravePanel(panels.Grave, grave, graveId, panels.Side, panels.Gap);
    // Scales with the interface but stays at least 44 pixels high: at u 0.5, 56 units would be
    // just 28.
    const float pad = Pad * u, buttonHeight = Max(56.0f * u, 44.0f);
    const float buttonY = panels.Grave.YMax() - pad - buttonHeight;
    DrawButtons(panels.Grave, grave, graveId, buttonY, buttonHeight);
    // Under the own panel: on the buttons' line beside the grave's, or at the foot of its own above the grave's.
    const float pickY = panels.Own.YMax() - pad - buttonHeight;
    DrawLootPick({panels.Own.X + pad, pickY, panels.Own.Width - 2.0f * pad, buttonHeight}, graveId);
}

void GraveScreen::DrawOwnPanel(const Rect& panel, float side, float gap) {
    const float pad = Pad * _ui.U;
    const GameClient& client = *_root.Client;
    _ui.Panel(panel);
    float y = InventoryLayout::PanelHeader(_ui, panel, "Мои вещи", {});
    const float x = panel.X + pad;
    y = _cells.GearBlock(x, y, side, gap, client.Wear, Protocol::WearContainer, 0, "Надето");
    y = _cells.GridBlock(x, y, side, gap, client.Inv, Protocol::SelfContainer, 0, Inventory::HotbarSlots,
                         "Быстрый доступ");
    // Goes on where the hotbar block stopped, in the same container, so the two blocks together
    // cover PlayerSlots without overlap.
    _cells.GridBlock(x, y, side, gap, client.Inv, Protocol::SelfContainer, Inventory::HotbarSlots,
                     Inventory::PlayerSlots - Inventory::HotbarSlots, "Рюкзак");
    _pick.DropOnPanel(panel, Protocol::SelfContainer);
}

void GraveScreen::DrawGravePanel(const Rect& panel, const Inventory& grave, int graveId, float side, float gap) {
    const float u = _ui.U, pad = Pad * u, head = Head * u;
    _ui.Panel(panel);
    const Rect icon{panel.X + pad, panel.Y + 4.0f * u, head, head};
    const bool drawn = Icons::Draw(icon, Icons::Structure(StructureKind::Grave));
    // Without an icon the title moves to the panel's margin and leaves no hole.
    const float titleX = drawn ? icon.XMax() + 8.0f * u : panel.X + pad;
    Paint::Shadowed({titleX, panel.Y + 4.0f * u, panel.XMax() - pad - titleX, head}, "Надгробие", _ui.Styles.Heading);
    _ui.HeaderRule(panel, panel.Y + 4.0f * u + head + 2.0f * u, pad);
    float y = panel.Y + 4.0f * u + head + 8.0f * u;
    const float x = panel.X + pad;
    // The grave keeps carried items first and worn ones from CarriedSlots on, so the top block
    // reads the end of the inventory.
    y = _cells.GearBlock(x, y, side, gap, grave, graveId, CarriedSlots, "Было надето");
    y = _cells.GridBlock(x, y, side, gap, grave, graveId, 0, Inventory::HotbarSlots, "Быстрый доступ");
    _cells.GridBlock(x, y, side, gap, grave, graveId, Inventory::HotbarSlots, CarriedSlots - Inventory::HotbarSlots,
                     "Рюкзак");
    _pick.DropOnPanel(panel, graveId);
}

void GraveScreen::DrawButtons(const Rect& panel, const Inventory& grave, int graveId, float y, float height) {
    const float pad = Pad * _ui.U;
    // Three margins: left, between the buttons and right. A panel of 600 with a pad of 14 gives
    // 279 each.
    const float width = (panel.Width - 3.0f * pad) / 2.0f;
    GameClient& client = *_root.Client;
    if (_ui.Btn({panel.X + pad, y, width, height}, "Забрать всё", {.Enabled = !grave.IsEmpty(), .Picked = true})) {
        client.SendTakeAll(graveId);
        _pick.ClearSelection();
    }
    if (_ui.Btn({panel.X + 2.0f * pad + width, y, width, height}, "Закрыть")) {
        client.SendCloseContainer();
        // Closes on this side at once, without waiting for an answer to the message.
        _root.InventoryOpen = false;
        _pick.ClearSelection();
        _pick.CloseCard();
    }
}

void GraveScreen::DrawLootPick(const Rect& row, int lootId) {
    const float u = _ui.U;
    const ItemStack* picked = _pick.SelectedStack();
    if (!picked) {
        const std::string_view hint = Settings::TouchMode()
                                          ? "Перетащите вещь пальцем или нажмите на неё, затем на ячейку"
                                          : "Перетащите вещь мышью или нажмите на неё, затем на ячейку";
        Gui::Label(row, "<color=#8a8e94>" + std::string(hint) + "</color>", _ui.Styles.NoteC);
        return;
    }
    // A copy, so the rest of the row doesn't depend on the pointer held by the pick.
    const ItemStack stack = *picked;
    const float width = Min(170.0f * u, 0.45f * row.Width);
    std::string title = "<b>" + Items::Get(stack.Item).Name + "</b>";
    if (stack.Count >= 2) title += "  <color=#a8acb0>×" + std::to_string(stack.Count) + "</color>";
    Gui::Label({row.X, row.Y, row.Width - width - 8.0f * u, row.Height}, title, _ui.Styles.SmallL);

    GameClient& client = *_root.Client;
    const ItemDef& def = Items::Get(stack.Item);
    // Whatever is selected outside the grave, carried or worn, goes into it; the branch below
    // turns the direction round for the grave's own items.
    int target = lootId;
    std::string_view text = "Положить";
    if (_pick.SelectedContainer == lootId) {
        const int wearSlot = static_cast<int>(def.Slot);
        // HasSlot has to come before the index into Slots. Armour whose place is already taken
        // goes to the pack instead, so nothing worn is replaced.
        const bool wearable =
            def.Use == ItemUse::Armor && client.Wear.HasSlot(wearSlot) && client.Wear.Slots[wearSlot].IsEmpty();
        text = wearable ? "Надеть" : "Забрать";
        target = wearable ? Protocol::WearContainer : Protocol::SelfContainer;
    }
    if (_ui.Btn({row.XMax() - width, row.Y, width, row.Height}, text,
                {.Picked = true, .Style = &_ui.Styles.BtnSmall})) {
        // The −1 names no particular slot in the target container.
        client.SendMoveItem(_pick.SelectedContainer, _pick.SelectedSlot, target, -1);
        _pick.ClearSelection();
    }
}

}  // namespace OstrelKethra::Client
