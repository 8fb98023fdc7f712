/*
 * Fills the card beside the tech tree: a picked node's details with its unlock button, or a
 * summary of the tier when nothing is picked. The picked card is laid out downwards, with the
 * costs and next-node steps handing on the y where the following block starts, while the action
 * button is pinned to the bottom and the description takes what is left between. Texts are built
 * by CardOf and SummaryOf and kept until their keys change, whereas the item counts on the cost
 * chips are read afresh on every draw. Presses go out through the view, the client or the craft
 * picker.
 */
#include "screens/tech/TechCard.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/tech/TechTexts.h"
#include "screens/widgets/Padlock.h"
#include "screens/widgets/TextFit.h"
#include "shared/core/Blueprints.h"
#include "shared/core/Items.h"
#include "shared/core/TechTree.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

// In unscaled units; each is multiplied by the interface scale where it is used.
constexpr float ActionHeight = 60.0f, ChipHeight = 36.0f, NextChip = 44.0f;
// The smallest share of its font that the description shrinks to before its last line is cut short: at full size a
// long one ran on under the action button.
constexpr float NoteShrink = 0.8f;
// The least share of their fonts that the tier summary's title and progress line shrink to on a narrow card.
constexpr float SummaryShrink = 0.75f;
// The description's grey, for a line cut short, which loses its colour tag.
constexpr Color NoteInk = Color::FromRgb(0xa8acb0);

Color FillOf(TechLook look) {
    return look == TechLook::Open ? TechOpenFill : look == TechLook::Avail ? TechAvailFill : TechLockFill;
}

// Roots, and recipes that cannot be found, show the workbench.
Icons::Icon IconOf(const TechNode& node) {
    if (node.Kind == TechKind::Piece) return Icons::Structure(node.Piece);
    if (const Recipe* recipe = node.Kind == TechKind::Recipe ? Items::FindRecipe(node.Recipe) : nullptr) {
        return Icons::Item(recipe->Result);
    }
    return Icons::Structure(StructureKind::Workbench1);
}

// Null for roots and pieces, and for a recipe that cannot be found, so the caller has to test it.
const ItemDef* ResultOf(const TechNode& node) {
    const Recipe* recipe = node.Kind == TechKind::Recipe ? Items::FindRecipe(node.Recipe) : nullptr;
    return recipe ? &Items::Get(recipe->Result) : nullptr;
}

// An unknown recipe leaves the category blank instead of failing.
std::string KindLine(const TechNode& node) {
    if (node.Kind == TechKind::Root) return "Ветка верстака " + TechTree::TierName(node.Tier);
    if (node.Kind == TechKind::Piece) return "Постройка";
    const Recipe* recipe = Items::FindRecipe(node.Recipe);
    return "Рецепт · " + std::string(recipe ? Items::CategoryName(recipe->Category) : "");
}

std::string ActionText(TechResult result, const TechNode& node) {
    switch (result) {
        case TechResult::Ok:
        // Too little scrap keeps the text with the price, so the player still sees what the node
        // costs; the button is greyed through CanUnlock instead.
        case TechResult::NoScrap: return fmt::format("Открыть за {} обломков", node.Cost);
        case TechResult::ParentLocked: {
            const TechNode* parent = TechTree::Get(node.Parent);
            return "Сначала: " + std::string(parent ? parent->Name() : "");
        }
        case TechResult::NoBench: return "Подойдите к верстаку";
        default: return "Недоступно";
    }
}

}  // namespace

// Gives a reference to the one kept card, which the next call with another key overwrites, so it
// should not be held beyond the current draw.
const TechCard::CardTexts& TechCard::CardOf(const TechNode& node, const Blueprints& known, int scrap, bool bench) {
    // Mixes all that the texts depend on into one number, and anything new they come to depend on
    // must be added here or the card goes stale. Version 2, node 3, 10 scrap and a bench give ((2
    // + 93) * 31 + 10) * 2 + 1 = 5911; without the bench it is 5910. The wrapping helpers are
    // there because plain signed overflow is undefined.
    const int key =
        WrapAdd(WrapMul(WrapAdd(WrapMul(WrapAdd(known.Version, WrapMul(31, node.Id)), 31), scrap), 2), bench ? 1 : 0);
    // The test for empty text makes the first call build the card even if its key happens to equal
    // the starting one.
    if (key == _techCardKey && !_card.Text.empty()) return _card;
    _techCardKey = key;
    _card.Text = "<b>" + std::string(node.Name()) + "</b>\n<color=#e0a850>" + KindLine(node) + "</color>\n";
    TechTexts::AppendTechState(_card.Text, node, known, scrap);
    std::string description;
    if (const ItemDef* result = ResultOf(node)) {
        const std::string stats = Items::StatsText(*result);
        if (!stats.empty()) _card.Text += "\n<color=#c8d8a0>" + stats + "</color>";
        description = result->Desc;
    }
    // A piece has no recipe result, so its description comes from here. A root gets neither and
    // keeps an empty note, which DrawPicked then leaves out.
    if (node.Kind == TechKind::Piece) description = TechTexts::PieceNote(node.Piece);
    _card.Note = description.empty() ? std::string() : "<color=#a8acb0>" + description + "</color>";
    // One check settles both the button's text and whether it can be pressed, so the two cannot
    // disagree.
    const TechResult result = TechTree::Check(node.Id, known, scrap, bench);
    _card.Action = ActionText(result, node);
    _card.CanUnlock = result == TechResult::Ok;
    _card.Next = TechTexts::NextOf(node);
    // Labels run parallel to Next, and DrawNextChips reads both by the same index, so they must be
    // refilled together and in the same order.
    _card.NextLabels.clear();
    for (const TechNode* target : _card.Next) {
        const TechLook look = TechView::LookOf(*target, known);
        const std::string_view colour = look == TechLook::Open    ? "<color=#a8e090>"
                                        : look == TechLook::Avail ? "<color=#ffd590>"
                                                                  : "<color=#9aa0a6>";
        _card.NextLabels.push_back(std::string(colour) + std::string(target->Name()) + "</color>");
    }
    return _card;
}

void TechCard::DrawTechCard(const Rect& card, const Blueprints& known, int scrap, bool bench) {
    const float u = _ui.U;
    Paint::Round(card, Color(0.03f, 0.035f, 0.045f, 0.96f), 16.0f * u);
    _ui.Panel(card);
    const Rect inner{card.X + 16.0f * u, card.Y + 16.0f * u, card.Width - 32.0f * u, card.Height - 32.0f * u};
    // Lines up with the bottom of the inner rectangle: at scale 1, a card from 0 to 600 has its
    // inner part end at 584 and the button run from 524 to 584.
    const float actionTop = card.YMax() - 16.0f * u - ActionHeight * u;
    // A pick that matches no node gives null and leads to the summary.
    if (const TechNode* node = TechTree::Get(_view.Pick())) {
        DrawPicked(*node, inner, actionTop, known, scrap, bench);
    } else {
        DrawSummary(inner, known);
    }
}

void TechCard::DrawPicked(const TechNode& node, const Rect& inner, float actionTop, const Blueprints& known, int scrap,
                          bool bench) {
    const float u = _ui.U;
    const TechLook look = TechView::LookOf(node, known);
    // At most 108 units, but no more than 0.36 of the width, so that the text beside it keeps its
    // room: an inner width of 250 gives a tile of 90.
    const float tile = Min(108.0f * u, 0.36f * inner.Width);
    const Rect tileRect{inner.X, inner.Y, tile, tile};
    Paint::Round(tileRect, FillOf(look), 14.0f * u);
    const Color ring = look == TechLook::Open    ? GoodCol
                       : look == TechLook::Avail ? Accent
                                                 : Color::White.WithAlpha(0.14f);
    Paint::Ring(tileRect, ring, Max(1.5f, 2.0f * u), 14.0f * u);
    Icons::Draw(tileRect.Inset(8.0f * u), IconOf(node), look == TechLook::Locked ? 0.4f : 1.0f);
    if (look == TechLook::Locked)
        DrawLock({inner.X + tile - 30.0f * u, inner.Y + 6.0f * u, 24.0f * u, 24.0f * u}, LockColor);
    if (const Recipe* recipe = node.Kind == TechKind::Recipe ? Items::FindRecipe(node.Recipe) : nullptr) {
        _cells.InfoBadge(tileRect, recipe->Result);
    }

    const CardTexts& texts = CardOf(node, known, scrap, bench);
    const std::string& text = texts.Text;
    const float textX = inner.X + tile + 12.0f * u, textWidth = inner.XMax() - textX;
    // The height is measured at the very width the label is drawn with, as wrapping depends on it.
    // The next block then starts below the taller of the tile and the text.
    const float textHeight = Gui::TextHeight(text, _ui.Styles.RichSmall, textWidth);
    Gui::Label({textX, inner.Y, textWidth, textHeight}, text, _ui.Styles.RichSmall);
    float y = inner.Y + Max(tile, textHeight) + 14.0f * u;

    y = DrawCosts(node, inner.X, y, inner.Width);
    y = DrawNextChips(texts, inner.X, y, inner.Width, actionTop, known);

    // The description comes last and gives way first: with 40 units or less above the button it is
    // left out.
    if (!texts.Note.empty() && actionTop - y > 40.0f * u) {
        // A copy, so that the colour change does not reach the shared style.
        GuiStyle note = _ui.Styles.RichSmall;
        note.TextColor = NoteInk;
        TextFit::BoxedLabel({inner.X, y, inner.Width, actionTop - y - 6.0f * u}, texts.Note, note, NoteShrink);
    }
    DrawAction(node, texts, {inner.X, actionTop, inner.Width, ActionHeight * u}, known);
}

// Returns the y for the next block. A root has nothing to build or craft and hands y back
// unchanged.
float TechCard::DrawCosts(const TechNode& node, float x, float y, float width) const {
    if (node.Kind == TechKind::Root) return y;
    const float u = _ui.U;
    // Declared outside the branches because shown points at it until WrapChips is done.
    CostList costs;
    const CostList* shown = nullptr;
    if (node.Kind == TechKind::Piece) {
        costs = StructureDefs::Cost(node.Piece);
        shown = &costs;
    } else if (const Recipe* recipe = Items::FindRecipe(node.Recipe)) {
        costs = recipe->Costs;
        shown = &costs;
    }
    Gui::Label(
        {x, y, width, 22.0f * u},
        node.Kind == TechKind::Piece ? "<color=#8c9298>Постройка:</color>" : "<color=#8c9298>Крафт у верстака:</color>",
        _ui.Styles.SmallL);
    // With no recipe found, shown stays null and WrapChips gives back the y it was passed, so just
    // the heading takes up room.
    return WrapChips(x, y + 26.0f * u, width, ChipHeight * u, shown) + 12.0f * u;
}

float TechCard::DrawNextChips(const CardTexts& texts, float x, float y, float width, float actionTop,
                              const Blueprints& known) {
    const float u = _ui.U;
    // Needs more than 70 units above the button, enough for the heading and one row; otherwise the
    // whole block is skipped.
    if (texts.Next.empty() || actionTop - y <= 70.0f * u) return y;
    Gui::Label({x, y, width, 22.0f * u}, "<color=#8c9298>Открывает дальше:</color>", _ui.Styles.SmallL);
    y += 26.0f * u;
    float chipX = x;
    for (std::size_t index = 0; index < texts.Next.size(); ++index) {
        const TechNode* target = texts.Next[index];
        const float chipWidth = NextChip * u + TextW(_ui.Styles.SmallL, target->Name()) + 16.0f * u;
        // The second condition keeps a chip wider than the card on the row it starts, as wrapping
        // it would only leave an empty row above.
        if (chipX + chipWidth > x + width && chipX > x) {
            chipX = x;
            y += (NextChip + 6.0f) * u;
        }
        // Chips that would touch the action button are dropped along with all after them. The y
        // returned then lies below actionTop, so DrawPicked leaves out the description as well.
        if (y + NextChip * u > actionTop - 6.0f * u) break;
        const Rect chip{chipX, y, chipWidth, NextChip * u};
        if (_ui.Btn(chip, "", {.Style = &_ui.Styles.BtnSmall, .Tint = Color(0.12f, 0.13f, 0.15f, 0.9f)})) {
            // The tier changes first when the target lies on another page, so that the pick and
            // the centring land on the page that shows it.
            if (target->Tier != _view.Tier()) _view.SetTechTier(target->Tier);
            _view.PickTechNode(target->Id);
            _view.CentreOn(*target);
        }
        Icons::Draw({chip.X + 4.0f * u, y + 4.0f * u, 36.0f * u, 36.0f * u}, IconOf(*target),
                    TechView::LookOf(*target, known) == TechLook::Locked ? 0.45f : 1.0f);
        Gui::Label({chip.X + 48.0f * u, y, chipWidth - 44.0f * u, NextChip * u}, texts.NextLabels[index],
                   _ui.Styles.SmallL);
        chipX += chipWidth + 6.0f * u;
    }
    return y + (NextChip + 10.0f) * u;
}

void TechCard::DrawAction(const TechNode& node, const CardTexts& texts, const Rect& button, const Blueprints& known) {
    // The press only sends a request. Nothing is marked open here, and the button changes once the
    // blueprints passed in show the node as open.
    if (TechView::LookOf(node, known) != TechLook::Open) {
        if (_ui.Btn(button, texts.Action, {.Enabled = texts.CanUnlock, .Picked = texts.CanUnlock})) {
            _root.Client->SendTechUnlock(node.Id);
        }
        return;
    }
    if (node.Kind == TechKind::Recipe) {
        if (_ui.Btn(button, "Открыто  ·  к крафту", {.Picked = true})) {
            // The tech page is closed before the craft page is asked for, and stays closed even if
            // the recipe is not found.
            _view.Close();
            if (const Recipe* recipe = Items::FindRecipe(node.Recipe)) _pick.ShowCraft(*recipe);
        }
        return;
    }
    // Shown as a plain status: the button is disabled and its result is not used.
    _ui.Btn(button, node.Kind == TechKind::Piece ? "Открыто: в меню строительства" : "Ветка открыта",
            {.Enabled = false, .Picked = true});
}

const TechCard::SummaryTexts& TechCard::SummaryOf(int tier, const Blueprints& known) {
    // The texts depend on the tier, the blueprints' version and their Open() flag, so all three go
    // into the key. Version 2 with the flag off on tier 1 gives (0 + 62) * 31 + 1 = 1923.
    const int key = WrapAdd(WrapMul(WrapAdd(known.Open() ? 1 : 0, WrapMul(31, known.Version)), 31), tier);
    if (key == _summaryKey) return _summary;
    _summaryKey = key;
    const TechNode* root = TechTree::RootOf(tier);
    _summary.Title = "Верстак " + TechTree::TierName(tier) + " · " + std::string(root ? root->Title : "");
    _summary.Progress = fmt::format("<color=#b8bcc2>Открыто {} из {} · всё стоит {} обломков</color>",
                                    TechTree::OpenOn(tier, known), TechTree::CountOn(tier), TechTree::TotalCost(tier));
    _summary.Help = TechTexts::TechPageHelp(tier, known);
    return _summary;
}

void TechCard::DrawSummary(const Rect& inner, const Blueprints& known) {
    const float u = _ui.U;
    const int tier = _view.Tier();
    const SummaryTexts& texts = SummaryOf(tier, known);
    // The title too is shrunk, and then cut short, on a card too narrow for it.
    TextFit::FitLabel({inner.X, inner.Y, inner.Width, 34.0f * u}, texts.Title, _ui.Styles.Heading, true, SummaryShrink);
    // Counted on every draw for the bar, while the line of text below comes from the kept summary.
    // Max guards the division on a tier without nodes; 6 open of 24 fill a quarter.
    const int open = TechTree::OpenOn(tier, known), count = TechTree::CountOn(tier);
    Paint::ProgressBar({inner.X, inner.Y + 42.0f * u, inner.Width, 10.0f * u},
                       static_cast<float>(open) / static_cast<float>(Max(1, count)), GoodCol);
    // On one line, shrunk on a narrow card rather than run past its edge.
    TextFit::FitLabel({inner.X, inner.Y + 60.0f * u, inner.Width, 26.0f * u}, texts.Progress, _ui.Styles.SmallL, false,
                      SummaryShrink);
    // Shrunk, and at the last cut short, where a small window leaves the card too short for all of it.
    const float top = inner.Y + 100.0f * u;
    TextFit::BoxedLabel({inner.X, top, inner.Width, inner.YMax() - top}, texts.Help, _ui.Styles.RichSmall, NoteShrink);
}

// Returns the bottom of the last row. A null list takes no room, while an empty one still takes
// the height of one row.
float TechCard::WrapChips(float x, float y, float w, float chipHeight, const CostList* costs) const {
    if (!costs) return y;
    if (costs->empty()) return y + chipHeight;
    const float u = _ui.U, left = x, right = x + w;
    const GameClient& client = *_root.Client;
    GuiStyle style = _ui.Styles.Badge;
    style.Alignment = GuiAlign::MiddleLeft;
    for (const ItemCost& cost : *costs) {
        const int have = client.Inv.CountOf(cost.Item);
        const std::string text = CountText(have) + " / " + std::to_string(cost.Count);
        // The icon's square, the text, and 14 units to spare after it.
        const float chipWidth = TextW(_ui.Styles.Badge, text) + chipHeight + 14.0f * u;
        // Wraps only when the row already holds a chip. At scale 1, in a width of 200, chips of 90
        // start at 0 and 96; the third would run from 192 to 282, so it opens a new row.
        if (x + chipWidth > right && x > left) {
            x = left;
            y += chipHeight + 6.0f * u;
        }
        // Judged per item, so a single missing material turns its own chip red and leaves the
        // others green.
        const bool shortOf = have < cost.Count;
        Paint::Round({x, y, chipWidth, chipHeight},
                     shortOf ? Color(0.25f, 0.08f, 0.06f, 0.75f) : Color(0.1f, 0.2f, 0.1f, 0.7f), 8.0f * u);
        Icons::Draw({x + 2.0f * u, y + 2.0f * u, chipHeight - 4.0f * u, chipHeight - 4.0f * u}, cost.Item);
        style.TextColor = shortOf ? Color(1.0f, 0.6f, 0.52f) : Color(0.75f, 1.0f, 0.65f);
        Gui::Label({x + chipHeight, y, chipWidth - chipHeight, chipHeight}, text, style);
        x += chipWidth + 6.0f * u;
    }
    return y + chipHeight;
}

}  // namespace OstrelKethra::Client
