/*
 * Paints the tech tree's bar, zoom box, legend and tooltip afresh on every call and acts on button
 * presses in the same pass. Nothing here changes the tree itself: presses go to _view, which holds
 * the shown tier and the zoom and also tells the tooltip where its node stands. Sizes are
 * multiples of _ui.U, so the numbers in the layouts are units before scaling. The tab labels and
 * the tooltip text are kept between draws, each behind an integer key made from the values it
 * shows, and Reset drops both keys.
 */
#include "screens/tech/TechPanels.h"

#include <fmt/format.h>

#include "base/Utf8.h"
#include "icons/Icons.h"
#include "screens/tech/TechTexts.h"
#include "screens/widgets/Padlock.h"
#include "settings/Settings.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Items.h"
#include "shared/core/TechTree.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

// The minus button uses the inverse of this factor, so a press of each brings back the earlier
// zoom unless a limit steps in.
constexpr float ZoomStep = 1.3f;
constexpr float TooltipWidth = 330.0f;

// The first case that fits wins: a node that leads on lists its targets, even if it also gives a
// piece or a recipe. The result starts with its own line break, or is empty, so it can be appended
// straight after the state lines.
std::string GivesLine(const TechNode& node) {
    const std::vector<const TechNode*> next = TechTexts::NextOf(node);
    if (!next.empty()) {
        std::string names;
        for (const TechNode* target : next) names += (names.empty() ? "" : ", ") + std::string(target->Name());
        return "\n<color=#8c9298>Открывает: " + names + "</color>";
    }
    if (node.Kind == TechKind::Piece) {
        return "\n<color=#8c9298>Даёт постройку: " + Utf8::ToLower(node.Name()) + "</color>";
    }
    // The lookup runs for recipe nodes alone; a recipe that is not found leaves a null pointer and
    // falls through to the empty string.
    if (const Recipe* recipe = node.Kind == TechKind::Recipe ? Items::FindRecipe(node.Recipe) : nullptr) {
        return "\n<color=#8c9298>Даёт рецепт: " + Utf8::ToLower(Items::Get(recipe->Result).Name) + "</color>";
    }
    return {};
}

constexpr float TitleShrink = 0.75f;

}  // namespace

// The old strings stay in place; it is the mismatch with the next computed key that gets them made
// again.
void TechPanels::Reset() {
    _techTabKey = _techTipKey = INT_MIN;
}

// The floor of one pixel keeps the line from thinning away when unit is below 1.
void TechPanels::HeaderRuleAt(float x, float y, float w, float unit) {
    Paint::Round({x, y, w, Max(1.0f, unit)}, Color::White.WithAlpha(0.08f), 0.0f);
}

// Tabs are at most 250u wide and centred in the space left over. With u = 1, start 400 and right
// 1200, the width is Min(250, 262.7) = 250 and the first tab begins at 419. With right at 700 each
// would get 96, under the 120 limit, so the row starts at 300 instead and each gets about 129.
TechPanels::TabRow TechPanels::TierTabRow(float start, float right) const {
    const float u = _ui.U, gap = 6.0f * u;
    const float width = Min(250.0f * u, (right - start - 2.0f * gap) / 3.0f);
    if (width < 120.0f * u) {
        const float x0 = start - 100.0f * u;
        return {x0, (right - x0 - 2.0f * gap) / 3.0f};
    }
    return {start + (right - start - (3.0f * width + 2.0f * gap)) / 2.0f, width};
}

// The bar is laid out from both ends: icon and title from the left, the back button and then the
// counter from the right, with the tabs in what remains. The counter is measured first because a
// longer count widens it leftwards and so moves the tabs' right limit. The dark strip starts at
// the window's top and reaches 4u below the lower of the two rows.
void TechPanels::DrawTechBar(const Rect& bar, const Rect& tiers, const Blueprints& known, int scrap) {
    const float u = _ui.U, h = bar.Height - 16.0f * u, y = bar.Y + 8.0f * u;
    const bool ownRow = !tiers.IsEmpty();
    const float stripBottom = (ownRow ? tiers.YMax() : bar.YMax()) + 4.0f * u;
    Paint::Fill({0.0f, 0.0f, _ui.Width, stripBottom}, Color(0.025f, 0.03f, 0.04f, 0.97f));
    _ui.Panel(bar);
    Icons::Draw({bar.X + 14.0f * u, y, h, h}, Icons::Structure(StructureKind::Workbench1));

    const Rect back{bar.XMax() - 14.0f * u - 132.0f * u, y, 132.0f * u, h};
    const std::string count = CountText(scrap);
    const float counterWidth = h + TextW(_ui.Styles.Label, count) + 26.0f * u;
    const Rect counter{back.X - 10.0f * u - counterWidth, y, counterWidth, h};
    const float tx = bar.X + 14.0f * u + bar.Height - 4.0f * u;
    const float gap = 6.0f * u;
    const TabRow tabs = ownRow ? TabRow{tiers.X, (tiers.Width - 2.0f * gap) / 3.0f}
                               : TierTabRow(tx + 300.0f * u, counter.X - 12.0f * u);

    // On a narrow screen the tier tabs reach back over the title's 300u; the title and the mode line then shrink to
    // stop short of them, or of the counter when the tabs have a row of their own.
    const float titleWidth = Min(296.0f * u, (ownRow ? counter.X - 4.0f * u : tabs.Left) - 8.0f * u - tx);
    // With u = 1 and the tabs pulled back to tx + 200, titleWidth is Min(296, 200 - 8) = 192.
    TextFit::FitLabel({tx, bar.Y, titleWidth, 0.62f * bar.Height}, "Дерево технологий", _ui.Styles.Heading, true,
                      TitleShrink);
    TextFit::FitLabel({tx, bar.Y + 0.5f * bar.Height, titleWidth, 0.46f * bar.Height},
                      known.Open() ? "<color=#ffc060>Тестовый остров: открыто всё</color>"
                                   : "<color=#8c9298>узлы открываются за обломки у верстака</color>",
                      _ui.Styles.Note, false, 0.7f);

    if (_ui.Btn(back, "Назад", {.Style = &_ui.Styles.BtnSmall})) _view.Close();
    Paint::Round(counter, Color(0.17f, 0.13f, 0.05f, 0.9f), h / 2.0f);
    Paint::Ring(counter, Accent.WithAlpha(0.5f), Max(1.0f, u), h / 2.0f);
    Icons::Draw({counter.X + 4.0f * u, y, h, h}, TechTree::Currency);
    Paint::Shadowed({counter.X + h + 10.0f * u, y, counterWidth - h, h}, "<b>" + count + "</b>", _ui.Styles.Label);

    if (ownRow) return DrawTierTabs(tabs, tiers.Y, tiers.Height, known);
    DrawTierTabs(tabs, y, h, known);
}

void TechPanels::DrawTierTabs(const TabRow& row, float y, float h, const Blueprints& known) {
    const float u = _ui.U, gap = 6.0f * u;
    // The factor 31 leaves room for the mode in the last step: version 7 gives 217 or, with
    // everything open, 218, and version 8 starts at 248.
    const int key = WrapAdd(known.Open() ? 1 : 0, WrapMul(31, known.Version));
    if (key != _techTabKey) {
        _techTabKey = key;
        // Labels are indexed by tier from 1, so slot 0 stays empty and the array needs Tiers + 1
        // strings. The row layouts divide by three, so a change to Tiers has to reach them as
        // well.
        for (int tier = 1; tier <= TechTree::Tiers; ++tier) {
            const TechNode* root = TechTree::RootOf(tier);
            _techTabText[tier] =
                fmt::format("Верстак {} · {}  <color=#d8cbb0>{}/{}</color>", TechTree::TierName(tier),
                            root ? root->Title : "", TechTree::OpenOn(tier, known), TechTree::CountOn(tier));
        }
    }
    const float width = row.Width;
    for (int i = 0; i < TechTree::Tiers; ++i) {
        const int tier = i + 1;
        const float x = row.Left + (gap + width) * static_cast<float>(i);
        // The button carries no text of its own, since the label has to make way for the padlock.
        if (_ui.Btn({x, y, width, h}, "", {.Picked = _view.Tier() == tier, .Style = &_ui.Styles.BtnSmall})) {
            _view.SetTechTier(tier);
        }
        float labelX = x;
        if (!known.Unlocked(TechTree::RootOf(tier))) {
            // With h = 40 and u = 1 the padlock covers x + 10 to x + 30, and the label then starts
            // at x + 36.
            DrawLock({x + 10.0f * u, y + h / 4.0f, h / 2.0f, h / 2.0f}, LockColor);
            labelX += h / 2.0f + 10.0f * u;  // Clear of the padlock.
        }
        // A narrow tab takes its label on two lines rather than cut it.
        const Rect label = Rect::FromEdges(labelX + 6.0f * u, y, x + width - 6.0f * u, y + h - 4.0f * u);
        TextFit::WrappedLabel(label, _techTabText[tier], _ui.Styles.BtnSmall, 2, 0.7f);
        const int open = TechTree::OpenOn(tier, known);
        // No bar is drawn at zero. For 3 open of 12 on a tab 250 wide, with u = 1, it is 0.25 *
        // 230 = 57.5 long.
        if (open > 0) {
            const float share = static_cast<float>(open) / static_cast<float>(Max(1, TechTree::CountOn(tier)));
            Paint::Round({x + 10.0f * u, y + h - 5.0f * u, share * (width - 20.0f * u), 3.0f * u},
                         GoodCol.WithAlpha(0.8f), 2.0f * u);
        }
    }
}

void TechPanels::DrawTechZoom(const Rect& box) {
    const float u = _ui.U, h = box.Height;
    const Vector2 centre = _view.TechArea().Center();
    // Zooming is about the middle of the canvas. The limits only disable the buttons; the factor
    // passed on is the same however near the limit the zoom is.
    if (_ui.Btn({box.X, box.Y, h, h}, "−", {.Enabled = _view.Zoom() > 0.41f}))
        _view.TechZoomAt(centre, 1.0f / ZoomStep);
    if (_ui.Btn({box.X + h + 6.0f * u, box.Y, h, h}, "+", {.Enabled = _view.Zoom() < 2.19f})) {
        _view.TechZoomAt(centre, ZoomStep);
    }
    const Rect fit{box.X + 2.0f * (h + 6.0f * u), box.Y, h, h};
    if (_ui.Btn(fit, "", {.Style = &_ui.Styles.BtnSmall})) _view.FitTech(_view.Tier());
    // The buttons above must run on other events too, or presses would be lost; only the painting
    // below can wait for a repaint.
    if (!Gui::IsRepaint()) return;
    const float side = 0.4f * h, bar = 0.38f * side, thick = Max(2.0f, 2.4f * u);
    const Rect frame{fit.X + 0.3f * h, fit.Y + 0.3f * h, side, side};
    const Color white = Color::White.WithAlpha(0.85f);
    // Odd corners are on the right and the last two at the bottom. Each gets a horizontal and a
    // vertical bar, and those on the far sides step back by their own size so that the mark stays
    // inside the frame.
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner % 2 == 1, bottom = corner >= 2;
        const float x = right ? frame.XMax() - bar : frame.X, y = bottom ? frame.YMax() - thick : frame.Y;
        Paint::Round({x, y, bar, thick}, white, thick);
        const float vx = right ? frame.XMax() - thick : frame.X, vy = bottom ? frame.YMax() - bar : frame.Y;
        Paint::Round({vx, vy, thick, bar}, white, thick);
    }
}

// Left out where the room beside the zoom box is narrower than 200u, or where its three entries would run past
// `reach`: in near-square windows the card leaves too little of the canvas beside it, and in the smallest ones a font
// never below 8 px makes the entries wider than the room.
void TechPanels::DrawTechLegend(const Rect& rect, float reach, const Blueprints& /*known*/) const {
    const float u = _ui.U;
    const float swatch = 14.0f * u;
    struct Entry {
        Color Fill, Ring;
        std::string_view Text;
    };
    const std::array<Entry, 3> entries{
        {{TechOpenFill, GoodCol, "<color=#b8bcc2>открыто</color>"},
         {TechAvailFill, Accent, "<color=#b8bcc2>можно открыть</color>"},
         {TechLockFill, Color::White.WithAlpha(0.2f), "<color=#b8bcc2>закрыто</color>"}}};
    // The loop adds a 22u gap after every entry, and starting at minus one gap cancels the one
    // after the last.
    float entriesWidth = -22.0f * u;
    for (const Entry& entry : entries)
        entriesWidth += swatch + 8.0f * u + TextW(_ui.Styles.SmallL, entry.Text) + 22.0f * u;
    if (rect.Width < 200.0f * u || rect.X + entriesWidth > reach) return;
    float x = rect.X;
    for (const Entry& entry : entries) {
        const Rect box{x, rect.CenterY() - swatch / 2.0f, swatch, swatch};
        Paint::Round(box, entry.Fill, 4.0f * u);
        Paint::Ring(box, entry.Ring, Max(1.5f, 2.0f * u), 4.0f * u);
        const float width = TextW(_ui.Styles.SmallL, entry.Text);
        Gui::Label({x + swatch + 8.0f * u, rect.Y, width + 4.0f, rect.Height}, entry.Text, _ui.Styles.SmallL);
        x += swatch + 8.0f * u + width + 22.0f * u;
    }
    // The hint too stays out where a font never below 8 px makes it wider than the room left.
    constexpr std::string_view Hint = "<color=#6f757c>колесо — масштаб, перетаскивание — сдвиг</color>";
    // The hint is bounded by rect and not by reach, and x already stands one gap past the last
    // entry. It speaks of the wheel, so touch mode goes without it.
    const float room = rect.XMax() - x;
    if (!Settings::TouchMode() && room > 280.0f * u && TextW(_ui.Styles.SmallL, Hint) <= room) {
        Gui::Label({x, rect.Y, room, rect.Height}, Hint, _ui.Styles.SmallL);
    }
}

void TechPanels::DrawTechTooltip(const TechNode* node, const Blueprints& known, int scrap) {
    if (!node) return;
    const float u = _ui.U;
    const int key = WrapAdd(WrapMul(WrapAdd(known.Version, WrapMul(31, node->Id)), 31), scrap);
    // The empty test makes sure of a text on the first draw, even if the key came out equal to
    // INT_MIN.
    if (key != _techTipKey || _techTipText.empty()) {
        _techTipKey = key;
        _techTipText = "<b>" + std::string(node->Name()) + "</b>\n";
        TechTexts::AppendTechState(_techTipText, *node, known, scrap);
        _techTipText += GivesLine(*node);
    }
    const float width = TooltipWidth * u;
    // The text must be measured at the width it is drawn with, 24u less than the box, or its
    // wrapping and this height would disagree. The 22u are the 11u above and below it.
    const float height = Gui::TextHeight(_techTipText, _ui.Styles.RichSmall, width - 24.0f * u) + 22.0f * u;
    const Vector2 at = _view.TechToScreen(*node);
    const float beside = 0.7f * _view.TechNodeSize(node->Tier);
    const Rect& area = _view.TechArea();
    float x = at.X + beside;
    // With u = 1, a node at x = 1000, beside = 28 and the area ending at 1200, the right edge
    // would be 1358, past 1192, so the box goes to the left and starts at 642.
    if (x + width > area.XMax() - 8.0f * u) x = at.X - beside - width;
    const float y = Clamp(at.Y - height / 2.0f, area.Y + 8.0f * u, area.YMax() - height - 8.0f * u);
    // The shadow goes first, as the box painted next has to cover all but its rim.
    Paint::Round({x - 2.0f * u, y + 3.0f * u, width + 4.0f * u, height + 4.0f * u}, Color::Black.WithAlpha(0.35f),
                 10.0f * u);
    const Rect box{x, y, width, height};
    Paint::Round(box, Color(0.03f, 0.035f, 0.045f, 0.97f), 10.0f * u);
    Paint::Ring(box, Accent.WithAlpha(0.35f), Max(1.0f, u), 10.0f * u);
    Gui::Label({x + 12.0f * u, y + 11.0f * u, width - 24.0f * u, height - 22.0f * u}, _techTipText,
               _ui.Styles.RichSmall);
}

}  // namespace OstrelKethra::Client
