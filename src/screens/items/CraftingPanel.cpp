/*
 * Lays out the crafting page and turns clicks into craft, cancel, tech tree and research requests.
 * Each Draw handles the category tabs first, then rebuilds the list of shown recipes, repairs the
 * chosen recipe if it is not in that list, and only then draws tiles, detail and queue, so a click
 * on a tab or tile already counts for what is drawn after it. Category, choice and scroll live in
 * the shared pick state, not in the panel. The detail text is rebuilt only when its key of recipe,
 * state and held cost items changes.
 */
#include "screens/items/CraftingPanel.h"

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "screens/items/BesideIcon.h"
#include "screens/items/InventoryLayout.h"
#include "screens/items/SlotCells.h"
#include "screens/items/TileGrid.h"
#include "screens/widgets/Padlock.h"
#include "shared/core/Items.h"
#include "shared/core/Research.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;
using InventoryLayout::BtnStyleFor;

// In units.
constexpr float TabWidth = 112.0f, TabHeight = 46.0f, Gap = 6.0f, QueueHeight = 64.0f;
constexpr float DetailPad = 10.0f, ChipHeight = 40.0f;
constexpr Color ShortChip{0.25f, 0.08f, 0.06f, 0.75f}, EnoughChip{0.1f, 0.2f, 0.1f, 0.7f};
constexpr Color ShortText{1.0f, 0.6f, 0.52f}, EnoughText{0.75f, 1.0f, 0.65f};
constexpr Color QueueBar{0.4f, 0.78f, 1.0f, 1.0f};
constexpr Color CancelDisc{0.5f, 0.12f, 0.1f, 0.9f};

// The order here is the order of the tabs, and a category left out gets no tab.
constexpr CraftCategory Categories[] = {CraftCategory::Tools,     CraftCategory::Weapons, CraftCategory::Ammo,
                                        CraftCategory::Resources, CraftCategory::Medical, CraftCategory::Clothing,
                                        CraftCategory::Explosives};
constexpr int CategoryCount = static_cast<int>(std::size(Categories));

// Keeps the low 32 bits and reads them as signed, so 4294967295 becomes -1. Any bit pattern is
// fine for a cache key, which is only compared for equality.
int Wrap(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

std::string StateText(RecipeState state, const Recipe& recipe) {
    switch (state) {
        case RecipeState::Hand: return "<color=#a8acb0>где угодно</color>";
        case RecipeState::Ready: return "<color=#9fd08a>изучено, верстак рядом</color>";
        case RecipeState::NeedsBench: return "<color=#ff7a6a>только у верстака</color>";
        case RecipeState::Locked: break;
    }
    // Only Locked gets here. The colour tag opened in this line is closed in the return, so
    // whatever is added between them stays inside it.
    std::string text = "<color=#ffb060>не изучено: дерево технологий";
    // A recipe without a tech node simply shows no tree price; the research price is shown either
    // way.
    if (const TechNode* node = TechTree::ForRecipe(recipe.Id)) text += " (" + std::to_string(node->Cost) + " обломков)";
    return text + " или предмет + " + std::to_string(Research::BaseCost(recipe)) + " обломков</color>";
}

}  // namespace

// With seed 10 and held counts 3 and 5 the key goes 10 * 31 + 3 = 313, then 313 * 31 + 5 = 9708.
// The sum is unsigned because large values wrap there, while signed overflow would be undefined.
int CostKey(const Inventory& inventory, int seed, CostList costs) {
    std::uint32_t key = static_cast<std::uint32_t>(seed);
    for (const ItemCost& cost : costs) key = key * 31u + static_cast<std::uint32_t>(inventory.CountOf(cost.Item));
    return Wrap(key);
}

// Tier below 1 is settled first and ignores both bench and blueprints. For the rest knowledge
// comes before the bench: an unknown recipe is Locked even when the player stands at one.
RecipeState CraftingPanel::StateOf(const Recipe& recipe, bool bench) const {
    if (recipe.Tier < 1) return RecipeState::Hand;
    if (_root.Client->Blueprints.Knows(recipe)) return bench ? RecipeState::Ready : RecipeState::NeedsBench;
    return RecipeState::Locked;
}

// Each cost is checked by itself: five times a cost of 50 needs 250 held. An empty cost list
// passes for any number of times.
bool CraftingPanel::HasTimes(const Inventory& inventory, CostList costs, int times) {
    return std::ranges::all_of(
        costs, [&](const ItemCost& cost) { return inventory.CountOf(cost.Item) >= times * cost.Count; });
}

// The emptied text alone forces a rebuild, because DetailText reuses its cache only when the text
// is not empty. The flash time lies far enough back that the queue strip does not light up even at
// time zero.
void CraftingPanel::Reset() {
    _detailKey = std::numeric_limits<int>::min();
    _detailText.clear();
    _detailBox = {};
    _craftFlash = -10.0f;
}

void CraftingPanel::Draw(float x, float y, float w, bool bench, float titleY, float headH, float bottom) {
    const float u = _ui.U;
    const std::string_view title =
        bench ? "Крафт  <color=#9fd08a>у верстака</color>" : "Крафт  <color=#8a8e94>руками</color>";
    TextFit::FitLabel({x, titleY, w - InventoryLayout::CloseWidth(_ui, w) - 16.0f * u, headH}, title,
                      _ui.Styles.Heading, true, 0.75f);
    // Must precede ListShown and the choice below, since a click here changes the category that
    // both of them read.
    const float top = CategoryTabs(x, y, w);
    ListShown();

    BenchChoice& choice = _pick.Bench;
    // A reference into the shared state, one entry per category, so returning to a tab finds its
    // last choice. DrawTiles may write the same entry, and the detail below then shows the new
    // recipe in the same pass.
    int& chosen = choice.RecipeChoice[static_cast<int>(choice.Category)];
    const bool listed = std::ranges::any_of(_shown, [&](const Recipe* recipe) { return recipe->Id == chosen; });
    // Covers a category without a choice yet and an id that is no longer listed. With an empty
    // list the old value stays.
    if (!_shown.empty() && !listed) chosen = _shown.front()->Id;

    const float half = std::floor(w / 2.0f), gap = Gap * u;
    // Leaves room for the queue strip and two gaps: at u 1, top 120 and bottom 700 the list gets
    // 700 - 120 - 64 - 12 = 504.
    const float listHeight = bottom - top - QueueHeight * u - 2.0f * gap;
    const TileGrid grid = TileGrid::Fit(half, u);
    // The grid is fitted to half the width but may use less; the detail takes over what is left.
    const float listWidth = grid.UsedWidth(half);
    DrawTiles({x, top, listWidth, listHeight}, grid, bench);
    if (const Recipe* recipe = Items::FindRecipe(chosen); recipe && chosen >= 0) {
        DrawDetail(*recipe, bench, {x + listWidth + 2.0f * gap, top, w - listWidth - 2.0f * gap, listHeight});
    }
    DrawQueue({x, bottom - QueueHeight * u, w, QueueHeight * u});
}

// Returns the y where the content under the tabs starts. At u 1 and w 500, 506 / 118 gives 4
// columns of (500 - 18) / 4 = 120.5, and seven tabs fill 2 rows. The lower clamp of 1 keeps a
// narrow panel from dividing by zero.
float CraftingPanel::CategoryTabs(float x, float y, float w) {
    const float u = _ui.U, gap = Gap * u;
    const int columns = Clamp(FloorToInt((w + gap) / (TabWidth * u + gap)), 1, CategoryCount);
    const float width = (w - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    for (int i = 0; i < CategoryCount; ++i) {
        const int column = i % columns, row = i / columns;
        const Rect tab{x + (width + gap) * static_cast<float>(column),
                       y + (TabHeight * u + gap) * static_cast<float>(row), width, TabHeight * u};
        const bool open = _pick.Bench.Category == Categories[i];
        if (_ui.Btn(tab, Items::CategoryName(Categories[i]), {.Picked = open, .Style = &_ui.Styles.BtnSmall})) {
            _pick.Bench.Category = Categories[i];
            // One scroll value serves every category, so an offset from a long list must not carry
            // over to the next one.
            _pick.Bench.RecipeScroll = 0.0f;
        }
    }
    const int rows = (CategoryCount + columns - 1) / columns;
    // 52 is TabHeight plus Gap; change it together with them.
    return y + 52.0f * u * static_cast<float>(rows) + gap;
}

// Keeps pointers into the recipe table, not copies, so the table must stay in place while they are
// used. The vector is refilled on each Draw and keeps its memory.
void CraftingPanel::ListShown() {
    _shown.clear();
    for (const Recipe& recipe : Items::Recipes()) {
        if (recipe.Category == _pick.Bench.Category && !recipe.Hidden) _shown.push_back(&recipe);
    }
}

void CraftingPanel::DrawTiles(const Rect& list, const TileGrid& grid, bool bench) {
    const float u = _ui.U;
    const float content = grid.Step * static_cast<float>(grid.Rows(static_cast<int>(_shown.size())));

    float& scroll = _pick.Bench.RecipeScroll;
    ScrollByPointer(list, scroll, u);
    // Clamped after the pointer has moved it, and again on each pass because the content or the
    // panel may have shrunk. A list shorter than its area is held at 0.
    scroll = Clamp(scroll, 0.0f, Max(0.0f, content - list.Height));

    const Inventory& inventory = _root.Client->Inv;
    // A copy, so a tile clicked in this pass gets its highlight in the next one.
    const int chosen = _pick.Bench.RecipeChoice[static_cast<int>(_pick.Bench.Category)];
    // Inside the group positions count from the list's corner, which is why tiles are tested
    // against the height alone.
    Gui::BeginGroup(list);
    for (int k = 0; k < static_cast<int>(_shown.size()); ++k) {
        const Rect rect = grid.TileAt(k, scroll);
        if (!TileGrid::Shows(rect, list.Height)) continue;
        const Recipe& recipe = *_shown[k];
        const RecipeState state = StateOf(recipe, bench);
        const bool usable = state == RecipeState::Hand || state == RecipeState::Ready;
        RecipeTile(_ui, rect, recipe, state,
                   {.Can = usable && inventory.Has(recipe.Costs), .Picked = recipe.Id == chosen});
        if (Gui::InvisibleButton(rect)) _pick.Bench.RecipeChoice[static_cast<int>(recipe.Category)] = recipe.Id;
    }
    // A second run over the tiles puts the locks above all of them. It takes no input, so it is
    // skipped outside the repaint pass.
    for (int k = 0; k < static_cast<int>(_shown.size()) && Gui::IsRepaint(); ++k) {
        const Rect rect = grid.TileAt(k, scroll);
        if (TileGrid::Shows(rect, list.Height)) RecipeTileLock(_ui, rect, StateOf(*_shown[k], bench), {});
    }
    Gui::EndGroup();
    if (content > list.Height)
        ScrollBar({list.XMax() - 3.0f * u, list.Y, 3.0f * u, list.Height}, scroll, content, list.Height, u);
}

// The buttons are anchored to the bottom and the text scrolls above them, so a long description
// cannot push them away. They take 17% of the height within 46 to 60 units: an area of 300 at u 1
// gives 51.
void CraftingPanel::DrawDetail(const Recipe& recipe, bool bench, const Rect& area) {
    const float u = _ui.U, pad = DetailPad * u;
    const RecipeState state = StateOf(recipe, bench);
    Paint::Round(area, Color::White.WithAlpha(0.04f), 10.0f * u);
    const float buttonHeight = Clamp(0.17f * area.Height, 46.0f * u, 60.0f * u);
    const float buttonY = area.YMax() - buttonHeight - pad;

    const float offset =
        BeginScrollBox(_detailBox, area.WithHeight(Max(0.0f, buttonY - area.Y - 6.0f * u)), recipe.Id, u);
    const float icon = Clamp(0.28f * area.Width, 56.0f * u, 96.0f * u);
    // Positions inside the scroll box are relative to it, so x starts at pad without area.X, and
    // each y carries the scroll offset.
    const Rect box{pad, offset + pad, icon, icon};
    const bool locked = state == RecipeState::Locked;
    Paint::Round(box, Color::Black.WithAlpha(0.25f), 10.0f * u);
    Icons::Draw(box, Icons::Item(recipe.Result), locked ? 0.45f : 1.0f);
    if (locked) DrawLock({pad + icon - 30.0f * u, offset + pad + 4.0f * u, 26.0f * u, 26.0f * u}, LockColor);

    const GuiStyle& style = _ui.Styles.RichSmall;
    // DetailText also fills _detailNote, so this call has to come before the note is read below.
    float next =
        DrawBesideIcon(_heights, DetailText(recipe, state), style,
                       {.Pad = pad, .Top = offset, .Icon = icon, .Width = area.Width, .After = 8.0f * u, .Unit = u});
    next = DrawCostChips(recipe, pad, next, area.Width);
    if (const std::string& shown = _detailNote; !shown.empty()) {
        const float height = _heights.Of(shown, style, area.Width - 2.0f * pad);
        Gui::Label({pad, next, area.Width - 2.0f * pad, height}, shown, style);
        next += height;
    }
    EndScrollBox(_detailBox, next + pad, u);
    // The badge is placed outside the box, in panel coordinates, where the box no longer clips it.
    // It therefore disappears once the icon's top edge leaves the box: at pad 10 an offset of -10
    // still shows it, -11 does not.
    if (offset + pad >= 0.0f) _cells.InfoBadge({area.X + pad, area.Y + pad + offset, icon, icon}, recipe.Result);
    DrawDetailButtons(recipe, state, {area.X + pad, buttonY, area.Width - 2.0f * pad, buttonHeight});
}

// Returns the y for the next content. The right margin equals left, so with w 300 and left 10 a
// chip may reach 290; one of width 96 at x 200 would end at 296 and goes to the next line.
float CraftingPanel::DrawCostChips(const Recipe& recipe, float left, float y, float w) {
    const float u = _ui.U;
    const Inventory& inventory = _root.Client->Inv;
    float x = left;
    for (const ItemCost& cost : recipe.Costs) {
        const int have = inventory.CountOf(cost.Item);
        const std::string text = CountText(have) + " / " + std::to_string(cost.Count);
        const float width = 40.0f * u + TextW(_ui.Styles.Badge, text) + 14.0f * u;
        // The x > left test lets a chip wider than the whole line stay where it is instead of
        // leaving an empty line above it.
        if (x + width > w - left && x > left) {
            x = left;
            y += 46.0f * u;
        }
        const Rect chip{x, y, width, ChipHeight * u};
        const bool shortOf = have < cost.Count;
        Paint::Round(chip, shortOf ? ShortChip : EnoughChip, 8.0f * u);
        Icons::Draw({x + 2.0f * u, y + 2.0f * u, 36.0f * u, 36.0f * u}, Icons::Item(cost.Item));
        // A copy, so that the shared badge style keeps its own alignment and colour.
        GuiStyle badge = _ui.Styles.Badge;
        badge.Alignment = GuiAlign::MiddleLeft;
        badge.TextColor = shortOf ? ShortText : EnoughText;
        Gui::Label({x + 40.0f * u, y, width - 40.0f * u, ChipHeight * u}, text, badge);
        x += width + Gap * u;
    }
    return recipe.Costs.empty() ? y : y + 48.0f * u;
}

// A locked recipe gets a single button leading to where it can be learned; the others get the two
// craft buttons.
void CraftingPanel::DrawDetailButtons(const Recipe& recipe, RecipeState state, const Rect& row) {
    const float u = _ui.U, pad = DetailPad * u;
    GameClient& client = *_root.Client;
    if (state == RecipeState::Locked) {
        const bool bench = _pick.AtBench();
        const std::string_view text = bench ? "Открыть в дереве…" : "Изучите на верстаке";
        if (_ui.Btn(row, text, {.Enabled = bench, .Picked = bench, .Style = &BtnStyleFor(_ui, text, row.Width)})) {
            // A recipe in the tree opens the tree at its node, and one outside it goes to the
            // research page. The node is also checked against the callback, which may be unset.
            const TechNode* node = TechTree::ForRecipe(recipe.Id);
            if (node && _state.OpenTechTree) {
                _state.OpenTechTree(0, node->Id);
            } else if (!node) {
                _pick.ShowResearch(recipe.Id);
            }
        }
        return;
    }
    // True for Hand and Ready, as Locked has already returned above.
    const bool anywhere = state != RecipeState::NeedsBench;
    const int queued = client.CraftQueued;
    const bool one = anywhere && queued < QueueLimit && HasTimes(client.Inv, recipe.Costs, 1);
    // All five must fit: with 5 queued the total is exactly the limit of 10, with 6 the button is
    // off.
    const bool five = anywhere && queued + 5 <= QueueLimit && HasTimes(client.Inv, recipe.Costs, 5);
    // The row less one pad is shared 62 to 38. At u 1 a row of 310 gives 186 and 114 with a pad of
    // 10 between them.
    const float width = std::floor((row.Width + 2.0f * pad - 3.0f * pad) * 0.62f);
    const Rect create = row.WithWidth(width);
    if (_ui.Btn(create, "Создать", {.Enabled = one, .Picked = one, .Style = &BtnStyleFor(_ui, "Создать", width)})) {
        client.SendCraft(recipe.Id);
        // The flash marks the request, not an answer: it starts at once, whatever the server then
        // does with the craft.
        _craftFlash = Time::UnscaledNow();
    }
    const Rect times{row.X + pad + width, row.Y, row.Width + 2.0f * pad - 3.0f * pad - width, row.Height};
    if (_ui.Btn(times, "×5", {.Enabled = five, .Style = &BtnStyleFor(_ui, "×5", times.Width)})) {
        for (int i = 0; i < 5; ++i) client.SendCraft(recipe.Id);
        _craftFlash = Time::UnscaledNow();
    }
}

// Returns a reference to the cached member, good until the next rebuild or Reset.
const std::string& CraftingPanel::DetailText(const Recipe& recipe, RecipeState state) {
    // Steps of 8 keep state values below 8 apart between recipes: recipe 3 with state value 2
    // seeds 26, while recipe 4 starts at 32.
    const int key = CostKey(_root.Client->Inv, static_cast<int>(state) + 8 * recipe.Id, recipe.Costs);
    if (key == _detailKey && !_detailText.empty()) return _detailText;
    const ItemDef& def = Items::Get(recipe.Result);
    std::string text = "<b>" + def.Name;
    if (recipe.ResultCount > 1) text += " ×" + std::to_string(recipe.ResultCount);
    text += "</b>\n";
    const std::string stats = Items::StatsText(def);
    if (!stats.empty()) text += "<color=#c8d8a0>" + stats + "</color>\n";
    text += "<color=#a8acb0>" + FormatLocal(recipe.Seconds, "0.#") + " с · </color>" + StateText(state, recipe);
    _detailText = std::move(text);
    _detailNote = def.Desc.empty() ? std::string() : "<color=#a8acb0>" + def.Desc + "</color>";
    _detailKey = key;
    return _detailText;
}

void CraftingPanel::DrawQueue(const Rect& strip) {
    const float u = _ui.U;
    const GameClient& client = *_root.Client;
    // Fades to nothing in half a second; after 0.25 s it is 0.5 and the strip's alpha 0.375.
    const float flash = Clamp(1.0f - 2.0f * (Time::UnscaledNow() - _craftFlash), 0.0f, 1.0f);
    Paint::Round(strip, Color::Black.WithAlpha(0.25f + 0.25f * flash), 10.0f * u);
    const std::vector<int>& queue = client.CraftQueue;
    if (queue.empty()) return Gui::Label(strip, "<color=#7a7e84>Очередь крафта пуста</color>", _ui.Styles.Small);

    const float side = strip.Height - 10.0f * u, gap = 6.0f * u;
    // At u 1 a strip 400 wide and 64 high has cells of 54, so (400 - 10 + 6) / 60 gives 6 of them.
    const int visible = Max(1, FloorToInt((strip.Width - 10.0f * u + gap) / (gap + side)));
    const int count = static_cast<int>(queue.size());
    for (int i = 0; i < count; ++i) {
        const Recipe* recipe = queue[i] >= 0 ? Items::FindRecipe(queue[i]) : nullptr;
        if (!recipe) continue;
        const Rect cell{strip.X + 5.0f * u + (side + gap) * static_cast<float>(i), strip.Y + 5.0f * u, side, side};
        if (i == visible - 1 && count > visible) {
            Paint::Round(cell, SlotEmptyCol, 8.0f * u);
            // The last visible cell counts the entry it replaces too: 8 queued with 6 visible draw
            // five icons and then +3.
            Gui::Label(cell, "+" + std::to_string(count - visible + 1), _ui.Styles.BtnText);
            return;
        }
        Paint::Round(cell, SlotCol, 8.0f * u);
        Icons::Draw(cell.Inset(3.0f * u), Icons::Item(recipe->Result));
        if (i == 0) {
            // Only the first entry is in progress. With 3 s left of 10 the bar stands at 0.7; the
            // 0.01 floor avoids a division by zero for an instant recipe.
            const float done = 1.0f - client.CraftRemainingNow() / Max(recipe->Seconds, 0.01f);
            Paint::ProgressBar({cell.X + 4.0f * u, cell.YMax() - 7.0f * u, side - 8.0f * u, 4.0f * u}, done, QueueBar);
        }
        const Rect cancel{cell.XMax() - 16.0f * u, cell.Y + 2.0f * u, 14.0f * u, 14.0f * u};
        Paint::Round(cancel, CancelDisc, 7.0f * u);
        if (Gui::IsRepaint()) Gui::Label(cancel, "×", _ui.Styles.BtnSmall);
        // The whole cell cancels, the disc is just its sign. The request names the place in the
        // queue, not the recipe, and goes through _root because client is const here.
        if (Gui::InvisibleButton(cell)) _root.Client->SendCancelCraft(i);
    }
}

}  // namespace OstrelKethra::Client
