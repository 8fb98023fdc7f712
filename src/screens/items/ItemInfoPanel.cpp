/*
 * Shows the picked stack under the backpack: its icon, texts, action buttons and a row for fitting
 * sights, or a hint when nothing is picked. Draw takes the stack from the pick, lays the buttons
 * along the foot and then fits the text into what is left above them. A press sends a request to
 * the server through the client and changes no item here; at most it clears the selection. The
 * texts are cached for the last stack shown, as the panel is drawn in each pass.
 */
#include "screens/items/ItemInfoPanel.h"

#include <algorithm>

#include "app/GameRoot.h"
#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "screens/items/ItemCard.h"
#include "screens/items/SlotPainter.h"
#include "settings/Settings.h"
#include "shared/combat/Attachments.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Durability.h"
#include "shared/core/ItemLore.h"
#include "shared/core/Items.h"
#include "shared/core/Salvage.h"
#include "shared/core/SlotBadges.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float Pad = 12.0f, MaxIcon = 104.0f, ButtonWidth = 116.0f, SalvageWidth = 140.0f, Gap = 6.0f;
constexpr float AttachHeight = 46.0f, AttachGap = 8.0f;
constexpr Color SalvageTint{0.28f, 0.2f, 0.07f, 0.92f};
// AttachRowArea and DrawAttachRow both walk this list in order, so the caption measured by the
// first is the one the second puts first.
constexpr ItemId Sights[] = {ItemId::HoloSight, ItemId::Scope};

// Puts the line break only between pieces, so an empty piece leaves no blank line and the text
// never starts with a break.
void AppendPiece(std::string& into, std::string_view piece) {
    if (piece.empty()) return;
    if (!into.empty()) into += '\n';
    into += piece;
}

// Both the measuring of the row and its buttons take their captions from here, so the widths
// agree.
std::string DetachCaption(ItemId mod) {
    return "Снять: " + Utf8::ToLower(Items::Get(mod).Name);
}

std::string AttachCaption(ItemId sight) {
    return "Поставить: " + Utf8::ToLower(Items::Get(sight).Name);
}

// Lines that do not apply to the item are left out. A firearm with 12 of 30 rounds gets "В
// магазине 12 / 30" and the name of its ammunition.
std::string StatsBlock(const ItemStack& stack) {
    const ItemDef& def = Items::Get(stack.Item);
    std::string stats = Items::StatsText(def);
    if (Weapons::IsFirearm(stack.Item)) {
        AppendPiece(stats, "В магазине " + std::to_string(stack.Ammo) + " / " +
                               std::to_string(Weapons::MagSize(stack.Item)) +
                               ", патроны: " + Utf8::ToLower(Items::Get(def.Ammo).Name));
    }
    if (Durability::Has(stack.Item)) AppendPiece(stats, Durability::Text(stack));
    AppendPiece(stats, SlotBadges::SlotsText(stack));
    if (const auto sight = ItemInfoPanel::SightLine(stack)) stats += "\n" + *sight;
    if (Attachments::IsAttachment(stack.Item)) AppendPiece(stats, "Подходит: " + Attachments::FitsText(stack.Item));
    return stats;
}

}  // namespace

// Has no value for an item that accepts no attachments, which is different from an accepting one
// with nothing mounted: that one gets a line saying so.
std::optional<std::string> ItemInfoPanel::SightLine(const ItemStack& stack) {
    if (!Attachments::Accepts(stack.Item)) return std::nullopt;
    if (stack.Mod == ItemId::None) return "Без прицела";
    return "Прицел: " + Utf8::ToLower(Items::Get(stack.Mod).Name);
}

void ItemInfoPanel::Draw(const Rect& area) {
    const float u = _ui.U;
    // Too low for the buttons, the area is left wholly empty, without even the hint.
    if (area.Height < 40.0f * u) return;
    Paint::Round(area, Color::White.WithAlpha(0.035f), 12.0f * u);
    Paint::Ring(area, Color::White.WithAlpha(0.05f), Max(1.0f, u), 12.0f * u);
    const ItemStack* picked = _pick.SelectedStack();
    if (!picked) return DrawHint(area);
    // A copy, because the armour button clears the selection and the drawing then carries on with
    // this stack.
    const ItemStack stack = *picked;

    const float pad = Pad * u;
    // The icon fills the height up to its limit: 90 units of area give 66, and from 128 units on
    // it stays at 104.
    const float side = Min(area.Height - 2.0f * pad, MaxIcon * u);
    const Rect icon{area.X + pad, area.Y + pad, side, side};
    Paint::Round(icon, Color::Black.WithAlpha(0.28f), 10.0f * u);
    DrawItemIcon(_root, icon, stack, _pick.SelectedContainer == 0 ? _pick.SelectedSlot : -1, 1.0f);

    float buttonsLeft = area.XMax() - pad;
    // After a drop or a salvage the stack shown may no longer be there, so the text waits for the
    // next pass.
    if (!DrawButtons(area, stack, icon, buttonsLeft)) return;
    // Must repeat the height and foot margin that DrawButtons uses, or the text and the buttons
    // would overlap.
    const float buttonsTop = area.YMax() - pad - Max(40.0f * u, 34.0f);
    DrawText(area, stack, icon, area.X + 2.0f * pad + side, buttonsTop);
}

// The caption is rebuilt only when the amount changes; 3 gives "Разобрать +3". The reference is to
// a member that the next different amount overwrites.
const std::string& ItemInfoPanel::SalvageLabel(int scrap) {
    if (scrap != _salvageLabelScrap) {
        _salvageLabelScrap = scrap;
        _salvageLabel = "Разобрать +" + std::to_string(scrap);
    }
    return _salvageLabel;
}

void ItemInfoPanel::DrawHint(const Rect& area) const {
    const std::string_view hint =
        Settings::TouchMode()
            ? "<color=#8a8e94>Нажмите на вещь, чтобы узнать о ней, затем на другую ячейку, чтобы переложить. «¡» — где "
              "добыть и для чего.</color>"
            : "<color=#8a8e94>Нажмите на вещь, затем на другую ячейку, чтобы переложить. Наведите на «¡» — где добыть "
              "и "
              "для чего.</color>";
    Gui::Label(area.Inset(16.0f * _ui.U, 0.0f), hint, _ui.Styles.NoteC);
}

// Lays the buttons from right to left and moves the caller's edge as it goes. Returns false when a
// drop or a salvage was sent, and true otherwise, even after the armour button.
bool ItemInfoPanel::DrawButtons(const Rect& area, const ItemStack& stack, const Rect& icon, float& right) {
    const float u = _ui.U;
    GameClient& client = *_root.Client;
    const int container = _pick.SelectedContainer, slot = _pick.SelectedSlot;
    const float height = Max(40.0f * u, 34.0f);
    const float y = area.YMax() - Pad * u - height;
    // Each call takes a button's width and a gap off the edge. At a unit of 1 and an edge at 400,
    // the drop button spans 284 to 400, the salvage button 138 to 278, and the info button, 40
    // wide, 92 to 132.
    const auto place = [&](float width) {
        const Rect rect{right - width, y, width, height};
        right -= width + Gap * u;
        return rect;
    };
    const GuiStyle* small = &_ui.Styles.BtnSmall;

    if (container == Protocol::SelfContainer || container == Protocol::WearContainer) {
        if (_ui.Btn(place(ButtonWidth * u), "Выбросить", {.Style = small})) {
            client.SendDropItem(container, slot);
            _pick.ClearSelection();
            return false;
        }
    }
    // The salvage request names a slot but no container, so only stacks in SelfContainer are
    // offered it.
    const int scrap = container == Protocol::SelfContainer ? Salvage::HandScrap(stack.Item) : 0;
    if (scrap > 0) {
        if (_ui.Btn(place(SalvageWidth * u), SalvageLabel(scrap), {.Style = small, .Tint = SalvageTint})) {
            client.SendSalvage(slot);
            // A larger stack stays selected, so the button can be pressed again without picking it
            // anew.
            if (stack.Count <= 1) _pick.ClearSelection();
            return false;
        }
    }
    if (Items::Get(stack.Item).Use == ItemUse::Armor) {
        const bool worn = container == Protocol::WearContainer;
        if (_ui.Btn(place(ButtonWidth * u), worn ? "Снять" : "Надеть", {.Picked = true, .Style = small})) {
            if (worn) {
                // The -1 names no particular target slot. The selection is cleared below, as the
                // item is about to leave the slot it points at.
                client.SendMoveItem(Protocol::WearContainer, slot, Protocol::SelfContainer, -1);
            } else {
                client.SendMoveItem(container, slot, Protocol::WearContainer, -1);
            }
            _pick.ClearSelection();
        }
    }
    const Rect info{right - height, y, height, height};
    if (_ui.Btn(info, "", {.Picked = _pick.CardPinnedFor(stack.Item)})) _pick.ToggleCard(stack.Item, icon);
    DrawInfoGlyph(info, _pick.CardStyles.Mark, 0.95f);
    return true;
}

const ItemInfoPanel::Texts& ItemInfoPanel::TextsOf(const ItemStack& stack) {
    // A built title holds at least its bold tags, so an empty one means that nothing has been
    // built yet; without that test a stack equal to the initial _textsFor would get blank texts.
    if (stack == _textsFor && !_texts.Title.empty()) return _texts;
    _textsFor = stack;
    const ItemDef& def = Items::Get(stack.Item);
    _texts.Title = "<b>" + def.Name + "</b>";
    if (stack.Count >= 2) _texts.Title += "  <color=#a8acb0>×" + std::to_string(stack.Count) + "</color>";
    _texts.Kind = "<color=#e0a850>" + ItemLore::Kind(stack.Item) + "</color>";
    const std::string stats = StatsBlock(stack);
    _texts.Body.clear();
    if (!stats.empty()) _texts.Body = "<color=#c8d8a0>" + stats + "</color>\n";
    _texts.Body += "<color=#c8ccd0>" + def.Desc + "</color>";
    return _texts;
}

void ItemInfoPanel::DrawText(const Rect& area, const ItemStack& stack, const Rect& icon, float textLeft,
                             float buttonsTop) {
    const float u = _ui.U;
    const float width = area.XMax() - Pad * u - textLeft;
    const Texts& texts = TextsOf(stack);
    Paint::Shadowed({textLeft, icon.Y - 2.0f * u, width, 28.0f * u}, texts.Title, _ui.Styles.Label);
    Gui::Label({textLeft, icon.Y + 24.0f * u, width, 20.0f * u}, texts.Kind, _ui.Styles.SmallL);
    const std::string& body = texts.Body;
    const float top = icon.Y + 48.0f * u, bottom = buttonsTop - 4.0f * u;
    // The row is drawn before the text because its returned height decides how much room the text
    // has.
    const float attach = DrawAttachRow(AttachRowArea(area, icon, {textLeft, top, width, bottom - top}, stack),
                                       _pick.SelectedContainer, _pick.SelectedSlot, stack);
    // A long text is cut after its last whole line in the area rather than run over the buttons.
    const float line = _heights.Of("Ag", _ui.Styles.RichSmall, width);
    const float room = Max(0.0f, bottom - top - attach);
    // The group clips the label, which is laid out at its full height. With 150 between top and
    // bottom, a row of 54 and lines of 20, the room is 96 and the group 80 high, or four lines.
    // The test on the line height avoids a division by zero.
    Gui::BeginGroup({textLeft, top, width, line > 0.0f ? static_cast<float>(FloorToInt(room / line)) * line : room});
    Gui::Label({0.0f, 0.0f, width, _heights.Of(body, _ui.Styles.RichSmall, width)}, body, _ui.Styles.RichSmall);
    Gui::EndGroup();
}

// The row stands under the text, beside the icon; on a narrow panel, where its first button would not fit there, it
// reaches back under the icon when the icon ends above it.
Rect ItemInfoPanel::AttachRowArea(const Rect& area, const Rect& icon, const Rect& besideIcon,
                                  const ItemStack& stack) const {
    // Only the first button is measured: the one that removes the mounted sight or, with none
    // mounted, the first sight on offer. An empty caption means no button, and the area stays as
    // it was.
    const float u = _ui.U;
    const auto offered = std::ranges::find_if(Sights, [&](ItemId sight) { return Offers(stack, sight); });
    const std::string first = stack.Mod != ItemId::None     ? DetachCaption(stack.Mod)
                              : offered != std::end(Sights) ? AttachCaption(*offered)
                                                            : std::string();
    // The 30 units are the padding that DrawAttachRow gives its buttons; the two must change
    // together.
    const bool fits = TextW(_ui.Styles.Small, first) + 30.0f * u <= besideIcon.Width;
    // The row hangs from the bottom of the area, so its top is 46 units above that. An icon ending
    // at 116 needs the bottom at 168 or lower to leave its gap of 6.
    const bool underIcon = icon.YMax() + Gap * u <= besideIcon.YMax() - AttachHeight * u;
    if (first.empty() || fits || !underIcon) return besideIcon;
    // Only the left edge moves; the right edge, the top and the height stay those of the area
    // beside the icon.
    return {icon.X, besideIcon.Y, area.XMax() - Pad * u - icon.X, besideIcon.Height};
}

// Leaves out the sight already mounted, those that do not fit the item and those the player does
// not carry.
bool ItemInfoPanel::Offers(const ItemStack& stack, ItemId sight) const {
    return sight != stack.Mod && Attachments::Fits(stack.Item, sight) && _root.Client->Inv.CountOf(sight) >= 1;
}

// Returns the height that the text must give up: 54 units when at least one button was laid out,
// otherwise 0. A stack outside SelfContainer gets no row, since the attach request names only a
// slot.
float ItemInfoPanel::DrawAttachRow(const Rect& row, int container, int slot, const ItemStack& stack) {
    if (container != Protocol::SelfContainer || !Attachments::Accepts(stack.Item)) return 0.0f;
    const float u = _ui.U;
    GameClient& client = *_root.Client;
    const float y = row.YMax() - AttachHeight * u;
    float x = row.X;
    bool laidOut = false;
    const GuiStyle* small = &_ui.Styles.BtnSmall;
    if (stack.Mod != ItemId::None) {
        const std::string text = DetachCaption(stack.Mod);
        // Capped to the row, so the removing button is shown even where its caption is too long
        // for it.
        const float width = Min(TextW(_ui.Styles.Small, text) + 30.0f * u, row.Width);
        // Sending None in place of a sight asks for the mounted one to be taken off.
        if (_ui.Btn({x, y, width, AttachHeight * u}, text, {.Style = small})) client.SendAttach(slot, ItemId::None);
        x += width + AttachGap * u;
        laidOut = true;
    }
    for (const ItemId sight : Sights) {
        if (!Offers(stack, sight)) continue;
        const std::string text = AttachCaption(sight);
        const float width = TextW(_ui.Styles.Small, text) + 30.0f * u;
        // Unlike the removing button, these are not squeezed: the first that would pass the row's
        // end stops the loop, and the sights after it are not tried.
        if (x + width > row.XMax()) break;
        if (_ui.Btn({x, y, width, AttachHeight * u}, text, {.Picked = true, .Style = small}))
            client.SendAttach(slot, sight);
        x += width + AttachGap * u;
        laidOut = true;
    }
    // A weapon with nothing mounted and no fitting sight in the backpack reaches this with no
    // button, and its text keeps the whole height.
    return laidOut ? (AttachHeight + AttachGap) * u : 0.0f;
}

}  // namespace OstrelKethra::Client
