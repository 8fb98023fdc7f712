/*
 * Builds, places and paints the floating item card from the state kept in ItemPick. Draw chooses
 * the item, with a hovered one going before a pinned one, measures its text, has Place find a spot
 * beside the anchor and writes the resulting rectangles back to the pick. Those are updated in
 * each pass, while DrawCard paints only on repaint. The text comes from CardText, which both the
 * measuring and the painting use, so the height matches what is shown.
 */
#include "screens/items/ItemCard.h"

#include "icons/Icons.h"
#include "screens/widgets/TextFit.h"
#include "shared/core/ItemLore.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float MaxWidth = 460.0f, Pad = 16.0f, IconSide = 64.0f, Margin = 8.0f;
// The drop shadow reaches this far below the card, and the card stands at least so far above the window's foot.
constexpr float ShadowTop = 3.0f, ShadowBelow = 12.0f;
constexpr float BodyShrink = 0.8f;  // The smallest share of its font that the card's text is drawn at.
constexpr Color Body{0.04f, 0.047f, 0.058f, 0.97f};
constexpr Color HeadTint{1.0f, 0.74f, 0.32f, 0.07f};
constexpr Color MarkCol{1.0f, 0.86f, 0.6f};

// An empty list adds nothing, not even its title. The newline in front of the title leaves a blank
// line after the text above.
void AddSection(std::string& text, std::string_view title, const std::vector<LoreLine>& lines) {
    if (lines.empty()) return;
    text.append("\n<b><color=#ffbc52>").append(title).append("</color></b>\n");
    for (const LoreLine& line : lines) {
        text.append("<color=#e8c89a>•</color> <b><color=#f0e6d8>").append(line.Head);
        text.append("</color></b>  <color=#c0c4c8>").append(line.Text).append("</color>\n");
    }
}

std::string BuildCardText(ItemId item) {
    const ItemDef& def = Items::Get(item);
    std::string text;
    if (!def.Desc.empty()) text.append("<color=#c8ccd0>").append(def.Desc).append("</color>\n");
    const std::string stats = Items::StatsText(def);
    if (!stats.empty()) text.append("<color=#a8c890>").append(stats).append("</color>\n");
    AddSection(text, "ГДЕ ДОБЫТЬ", ItemLore::Sources(item));
    AddSection(text, "ДЛЯ ЧЕГО", ItemLore::Uses(item));
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

// Entries are never dropped, and a map's nodes do not move, so the returned reference stays good
// while the card lives.
const std::string& ItemCard::CardText(ItemId item) {
    auto found = _cardText.find(item);
    if (found == _cardText.end()) found = _cardText.emplace(item, BuildCardText(item)).first;
    return found->second;
}

void ItemCard::Draw() {
    const bool hover = _pick.CardHover != ItemId::None;
    const ItemId item = hover ? _pick.CardHover : _pick.CardItem;
    // With no card to show, both rectangles are emptied, so that presses are not tested against a
    // card that is gone.
    if (!Items::IsValid(item) || (!hover && !_pick.CardPinned)) {
        _pick.CardRect = _pick.CardClose = {};
        return;
    }
    const float u = _ui.U;
    const float width = Min(MaxWidth * u, _ui.Width - _ui.Left - _ui.Right - 24.0f * u);
    const float pad = Pad * u;
    const float bodyHeight = _heights.Of(CardText(item), _pick.CardStyles.Body, width - 2.0f * pad);
    const float headHeight = IconSide * u + pad;
    // At a unit of 1, a text 100 high gives 24 + 80 + 100 = 204, of which DrawCard leaves the text
    // 116. The cap keeps the card inside the window.
    const float height = Min(1.5f * pad + headHeight + bodyHeight, _ui.Height - _ui.Top - _ui.Bottom - 24.0f * u);
    const Rect card = Place(hover ? _pick.CardHoverAnchor : _pick.CardAnchor, width, height);
    _pick.CardRect = card;
    if (Gui::IsRepaint()) DrawCard(card, item, headHeight);

    // Emptied first, because a hover card has no close button and must not keep that of a pinned
    // one.
    _pick.CardClose = {};
    if (hover) return;
    _pick.CardClose = {card.XMax() - 40.0f * u, card.Y + 8.0f * u, 32.0f * u, 32.0f * u};
    Paint::Round(_pick.CardClose, Color::White.WithAlpha(0.08f), 16.0f * u);
    if (Gui::IsRepaint()) Gui::Label(_pick.CardClose, "×", _pick.CardStyles.Mark);
}

// Tries the anchor's right side, then its left, then centres on it. At a unit of 1 in a window
// 1280 wide without insets, a card of 460 beside an anchor from 950 to 1000 would end at 1470,
// past 1272, so it goes to 480 on the left. Draw's cap of 24 units below the free width and height
// keeps the lower bound of both clamps under the upper one.
Rect ItemCard::Place(const Rect& anchor, float width, float height) const {
    const float u = _ui.U;
    const float leftmost = _ui.Left + Margin * u, rightmost = _ui.Width - _ui.Right - Margin * u;
    float x = anchor.XMax() + 10.0f * u;
    if (x + width > rightmost) x = anchor.X - width - 10.0f * u;
    if (x < leftmost) x = Clamp(anchor.CenterX() - width * 0.5f, leftmost, rightmost - width);
    const float y =
        Clamp(anchor.Y - 20.0f * u, _ui.Top + Margin * u, _ui.Height - _ui.Bottom - height - ShadowBelow * u);
    return {x, y, width, height};
}

void ItemCard::DrawCard(const Rect& card, ItemId item, float headHeight) {
    const float u = _ui.U;
    const float pad = Pad * u, icon = IconSide * u;
    Paint::Round(
        {card.X - 4.0f * u, card.Y + ShadowTop * u, card.Width + 8.0f * u, card.Height + (ShadowBelow - ShadowTop) * u},
        Color::Black.WithAlpha(0.4f), 18.0f * u);
    Paint::Round(card, Body, 14.0f * u);
    Paint::RoundTop(card.WithHeight(headHeight), HeadTint, 14.0f * u);
    Paint::Ring(card, Palette::CardHead.WithAlpha(0.35f), Max(1.0f, 1.4f * u), 14.0f * u);
    const Rect well{card.X + pad, card.Y + 0.6f * pad, icon, icon};
    Paint::Round(well, Color::Black.WithAlpha(0.3f), 10.0f * u);
    Icons::Draw(well, item);
    const float textX = card.X + pad + icon + 12.0f * u;
    // The 40 units taken off keep the name clear of the close button: in a card 460 units wide it
    // ends at 416, and the button starts at 420.
    Paint::Shadowed({textX, card.Y + 0.6f * pad, card.Width - icon - 2.0f * pad - 40.0f * u, 0.55f * icon},
                    Items::Get(item).Name, _pick.CardStyles.Title);
    Gui::Label({textX, card.Y + 0.6f * pad + 0.52f * icon, card.Width - icon - 2.0f * pad, 0.42f * icon},
               "<color=#e0a850>" + ItemLore::Kind(item) + "</color>", _ui.Styles.SmallL);
    // A card as tall as the window is shorter than its text in the smallest windows: the text shrinks and is cut short.
    TextFit::BoxedLabel(
        {card.X + pad, card.Y + headHeight, card.Width - 2.0f * pad, card.Height - headHeight - 0.5f * pad},
        CardText(item), _pick.CardStyles.Body, BodyShrink);
}

void DrawInfoGlyph(const Rect& rect, const GuiStyle& mark, float alpha) {
    if (!Gui::IsRepaint()) return;
    // A copy, since the font follows the rectangle: one 40 high gives a font of 22.
    GuiStyle sized = mark;
    sized.FontSize = RoundToInt(0.55f * rect.Height);
    sized.TextColor = MarkCol.WithAlpha(alpha);  // The label multiplies in the current alpha.
    Gui::Label(rect, "¡", sized);
}

}  // namespace OstrelKethra::Client
