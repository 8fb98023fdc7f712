/*
 * Draws one pass of the inventory and handles its close button. Draw asks GraveOpen which body to
 * show: the grave's screen, or DrawPanels with the character, the backpack and a third panel.
 * These bodies share the pick, which carries the selection, the hovered slot and the drag from one
 * part to the next. The order matters: hover state is cleared first, overlays are painted over the
 * body, and the drag is settled last.
 */
#include "screens/items/InventoryScreen.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/items/InventoryLayout.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

using namespace InventoryLayout;

constexpr Color Backdrop{0.03f, 0.035f, 0.045f, 0.86f};

}  // namespace

void InventoryScreen::Reset() {
    _workbench.Reset();
    _container.Reset();
}

// A true result means that OpenContainer is set, and Draw relies on this when it dereferences it.
bool InventoryScreen::GraveOpen() const {
    const GameClient& client = *_root.Client;
    if (!client.OpenContainer || !client.Structures) return false;
    const StructurePtr structure = client.Structures->Get(client.OpenContainerId);
    return GraveScreen::IsGraveWindow(structure.get(), *client.OpenContainer);
}

// A grave takes the place of the panels, under the same backdrop, fade, card, tooltip and toasts.
void InventoryScreen::Draw() {
    const GameClient& client = *_root.Client;
    const bool grave = GraveOpen();
    Paint::Backdrop(Backdrop);
    _ui.BeginScreenFade(grave ? "grave" : "inventory");
    // Cleared before the body is drawn, so that a slot hovered in an earlier pass does not linger
    // once the pointer has left it.
    _pick.HoverSlot = -1;
    _pick.BeginCardFrame();

    if (grave) {
        _grave.Draw(*client.OpenContainer, client.OpenContainerId);
    } else {
        DrawPanels();
    }

    _ui.EndScreenFade();
    _toasts.DrawToasts(_ui.Width / 2.0f, _ui.Height - _ui.Bottom - 64.0f * _ui.U, true);
    _tooltip.Draw();
    _card.Draw();
    // Stays after DrawPanels, whose DropOnPanel calls must have seen the drag before it ends.
    _pick.FinishDrag();
}

void InventoryScreen::DrawPanels() {
    const float u = _ui.U, pad = Pad * u;
    const Panels panels = PanelsFor(_ui);
    const SlotSize slot = panels.Slot;
    _character.Draw(panels.Character, slot.Side, slot.Gap);
    _pick.DropOnPanel(panels.Character, Protocol::WearContainer);
    DrawBackpack(panels.Backpack, slot.Side, slot.Gap);

    const Rect& third = panels.Third;
    const float contentTop = ContentTop(_ui, third);
    if (_root.Client->OpenContainer) {
        _container.Draw(third, contentTop, slot.Side, slot.Gap);
    } else {
        _ui.Panel(third);
        _workbench.Draw(third.X + pad, contentTop, third.Width - 2.0f * pad, third.Y + 4.0f * u, HeadHeight * u,
                        third.YMax() - pad);
        _ui.HeaderRule(third, third.Y + 4.0f * u + HeadHeight * u + 2.0f * u, pad);
    }
    // Comes after the third panel in both cases, since the panel's background would otherwise be
    // painted over the button.
    DrawCloseButton(third);
}

void InventoryScreen::DrawBackpack(const Rect& panel, float side, float gap) {
    const float u = _ui.U, pad = Pad * u;
    const Inventory& inventory = _root.Client->Inv;
    _ui.Panel(panel);
    const float top = PanelHeader(_ui, panel, "Рюкзак", "верхний ряд — быстрый доступ");
    _cells.DrawGrid(inventory, Protocol::SelfContainer, panel.X + pad, top, side, gap, BackpackColumns);
    const float gridWidth = panel.Width - 2.0f * pad;
    // Two units thick and centred in the gap under the first row, it sets the quick-access slots
    // apart; the Max keeps it at least a pixel thick at a small unit.
    Paint::Round({panel.X + pad, top + side + gap / 2.0f - u, gridWidth, Max(2.0f * u, 1.0f)}, Palette::AccentDim, u);
    // Rounded up, so that a part-filled last row counts: 24 slots make 4 rows, 25 make 5.
    const int rows = (inventory.Size() + BackpackColumns - 1) / BackpackColumns;
    const float infoTop = top + static_cast<float>(rows) * (side + gap) + gap;
    _info.Draw({panel.X + pad, infoTop, gridWidth, panel.YMax() - pad - infoTop});
    _pick.DropOnPanel(panel, Protocol::SelfContainer);
}

void InventoryScreen::DrawCloseButton(const Rect& third) {
    const float u = _ui.U;
    const float width = CloseWidth(_ui, third.Width - 2.0f * Pad * u);
    const Rect button{third.XMax() - Pad * u - width, third.Y + 6.0f * u, width, HeadHeight * u - 4.0f * u};
    if (!_ui.Btn(button, "Закрыть", {.Style = &_ui.Styles.BtnSmall})) return;
    GameClient& client = *_root.Client;
    if (client.OpenContainer) client.SendCloseContainer();
    _root.InventoryOpen = false;
    _pick.ClearSelection();
    _pick.CloseCard();
}

}  // namespace OstrelKethra::Client
