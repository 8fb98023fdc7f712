/*
 * Shows the researchable recipes as a grid on the left and the chosen one on the right, with a
 * button bar that starts or cancels research. The choice and the scroll live in the shared bench
 * state, so other screens can set them before this tab draws. Draw first makes sure that the
 * choice is in the list, then draws the grid, where a click changes it, and then the detail. Title
 * and detail text are rebuilt when a key made from their inputs changes, and research itself
 * starts and ends by requests to the server.
 */
#include "screens/items/ResearchTab.h"

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/items/BesideIcon.h"
#include "screens/items/InventoryLayout.h"
#include "screens/items/RecipeTile.h"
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
constexpr float Gap = 6.0f, Pad = 10.0f;
// The title carries the scrap and the count learnt beside the close button; on a 4:3 screen it only fits smaller.
constexpr float TitleShrink = 0.62f;
constexpr Color WellReady{0.35f, 0.25f, 0.1f, 0.6f};
constexpr Color ResearchBar{0.65f, 0.55f, 1.0f, 1.0f};
constexpr Color CancelTint{0.35f, 0.12f, 0.1f, 0.9f};

// Unsigned, because the product may overflow, and unsigned numbers wrap where signed ones would be
// undefined.
std::uint32_t Mix(std::uint32_t key, std::uint32_t value) {
    return key * 31u + value;
}

// Gives -1 for an id that is not in the list, such as the -1 of a choice not yet made.
int ListIndexOf(int recipeId) {
    const auto list = Research::List();
    const auto found = std::ranges::find(list, recipeId, &Recipe::Id);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

// Clearing the strings is what forces the rebuild: both caches also test for an empty text, so
// even a key that equals the reset value cannot bring back an old one.
void ResearchTab::Reset() {
    _titleKey = _detailKey = std::numeric_limits<int>::min();
    _title.clear();
    _detailText.clear();
    _detailBox = {};
}

const std::string& ResearchTab::Title(int scrap) {
    const Blueprints& known = _root.Client->Blueprints;
    // The title depends on the scrap held and on what is learnt, and the version stands for the
    // latter. Version 2 with 10 scrap gives 2 + 79190 = 79192. Anything else shown in the title
    // must join this key.
    const int key =
        static_cast<int>(static_cast<std::uint32_t>(known.Version) + 7919u * static_cast<std::uint32_t>(scrap));
    if (key == _titleKey && !_title.empty()) return _title;
    _titleKey = key;
    _title = "<color=#c8d8a0>" + std::to_string(scrap) + "</color>  Изучение  <color=#8a8e94>" +
             std::to_string(known.LearnedCount()) + "/" + std::to_string(Research::List().size()) + "</color>";
    return _title;
}

// Keeps a choice that is in the list, learnt or not. Otherwise it takes the first recipe not yet
// known, or the first of the list when nothing is left to learn. The list must not be empty.
void ResearchTab::ChooseDefault() {
    int& choice = _pick.Bench.ResearchChoice;
    if (ListIndexOf(choice) >= 0) return;
    const auto list = Research::List();
    const Blueprints& known = _root.Client->Blueprints;
    const auto open = std::ranges::find_if(list, [&](const Recipe* recipe) { return !known.Knows(*recipe); });
    choice = (open == list.end() ? list.front() : *open)->Id;
}

void ResearchTab::Draw(float x, float y, float w, float titleY, float headH, float bottom) {
    const float u = _ui.U;
    const int scrap = _root.Client->Inv.CountOf(Research::Currency);
    Icons::Draw({x, titleY, headH, headH}, Icons::Item(Research::Currency));
    const float titleWidth = w - InventoryLayout::CloseWidth(_ui, w) - 16.0f * u - headH - 6.0f * u;
    TextFit::FitLabel({x + headH + 6.0f * u, titleY, titleWidth, headH}, Title(scrap), _ui.Styles.Heading, true,
                      TitleShrink);
    // ChooseDefault takes the front of the list, so an empty one must stop here; the title is
    // already drawn by then.
    if (Research::List().empty()) return;
    ChooseDefault();

    // The grid may use up to half the width, and the detail gets what the whole tiles leave over,
    // so the split follows the grid's used width and not the middle.
    const float half = std::floor(w / 2.0f), gap = Gap * u;
    const TileGrid grid = TileGrid::Fit(half, u);
    const float listWidth = grid.UsedWidth(half);
    DrawGrid({x, y, listWidth, bottom - y}, grid);
    if (const Recipe* recipe = Items::FindRecipe(_pick.Bench.ResearchChoice)) {
        DrawDetail(*recipe, scrap, {x + listWidth + 2.0f * gap, y, w - listWidth - 2.0f * gap, bottom - y});
    }
}

void ResearchTab::DrawGrid(const Rect& grid, const TileGrid& tiles) {
    const float u = _ui.U;
    const auto list = Research::List();
    const float content = tiles.Step * static_cast<float>(tiles.Rows(static_cast<int>(list.size())));
    const float scroll = Scroll(grid, tiles, content);

    const GameClient& client = *_root.Client;
    BenchChoice& bench = _pick.Bench;
    // Inside the group, positions count from the grid's own corner, which is why the tiles are
    // tested against its height alone.
    Gui::BeginGroup(grid);
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const Rect rect = tiles.TileAt(i, scroll);
        // Tiles scrolled out of view are neither drawn nor clickable.
        if (!TileGrid::Shows(rect, grid.Height)) continue;
        const Recipe& recipe = *list[i];
        const bool known = client.Blueprints.Knows(recipe);
        RecipeTile(_ui, rect, recipe, known ? RecipeState::Ready : RecipeState::Locked,
                   {.Picked = recipe.Id == bench.ResearchChoice,
                    .Learned = known,
                    .Busy = recipe.Id == client.ResearchRecipe});
        // The click changes the choice after this tile is drawn, but DrawDetail runs later and
        // already sees the new one.
        if (Gui::InvisibleButton(rect)) bench.ResearchChoice = recipe.Id;
    }
    // A second walk for the padlocks, with the same scroll as the first so that they land on their
    // tiles. It must skip the same hidden tiles, and the known ones, which have no lock.
    for (int i = 0; i < static_cast<int>(list.size()) && Gui::IsRepaint(); ++i) {
        const Rect rect = tiles.TileAt(i, scroll);
        if (!TileGrid::Shows(rect, grid.Height) || client.Blueprints.Knows(*list[i])) continue;
        RecipeTileLock(_ui, rect, RecipeState::Locked, {.Busy = list[i]->Id == client.ResearchRecipe});
    }
    Gui::EndGroup();
    if (content > grid.Height)
        ScrollBar({grid.XMax() - 3.0f * u, grid.Y, 3.0f * u, grid.Height}, bench.ResearchScroll, content, grid.Height,
                  u);
}

float ResearchTab::Scroll(const Rect& grid, const TileGrid& tiles, float content) {
    BenchChoice& bench = _pick.Bench;
    ScrollByPointer(grid, bench.ResearchScroll, _ui.U);
    // The request is dropped after one use, or the list would jump back on each pass and could not
    // be scrolled by hand.
    if (bench.ResearchScrollTo) {
        bench.ResearchScrollTo = false;
        if (const int index = ListIndexOf(bench.ResearchChoice); index >= 0) {
            const int row = index / tiles.Columns;
            // With 4 columns, a step of 80, a tile of 74 and a grid 300 high, index 13 is in row
            // 3: 240 - 113 = 127 puts that row in the middle.
            bench.ResearchScroll = tiles.Step * static_cast<float>(row) - (grid.Height - tiles.Tile) / 2.0f;
        }
    }
    // Clamping comes last because both the pointer and the centring can leave the range; a row
    // near the top would centre at a negative scroll. Content shorter than the grid stays at 0.
    bench.ResearchScroll = Clamp(bench.ResearchScroll, 0.0f, Max(0.0f, content - grid.Height));
    return bench.ResearchScroll;
}

void ResearchTab::DrawDetail(const Recipe& recipe, int scrap, const Rect& area) {
    const float u = _ui.U, pad = Pad * u;
    const GameClient& client = *_root.Client;
    const bool learned = client.Blueprints.Knows(recipe);
    const int have = client.Inv.CountOf(recipe.Result);
    // True for research on any recipe, not just the one shown, since DrawBar then shows its
    // progress here whatever is chosen.
    const bool busy = client.ResearchRecipe >= 0;
    Paint::Round(area, Color::White.WithAlpha(0.04f), 10.0f * u);
    const float tile = Clamp(0.3f * area.Width, 60.0f * u, 104.0f * u);
    const float barHeight = Clamp(0.17f * area.Height, 46.0f * u, 60.0f * u);
    // The bar is fixed to the bottom of the area and the text scrolls above it, so a long
    // description cannot push the buttons out.
    const float barY = area.YMax() - barHeight - pad;

    // The space above the bar grows from 6 to 44 units while research runs, to hold the progress
    // row. For an area 400 high at a scale of 1 the bar is 60 high and starts at 330, so the text
    // gets 324, or 286 when busy.
    const float viewHeight = Max(0.0f, barY - (busy ? 44.0f * u : 6.0f * u) - area.Y);
    const float top = BeginScrollBox(_detailBox, area.WithHeight(viewHeight), recipe.Id, u);
    const Rect well{pad, top + pad, tile, tile};
    // The well is highlighted only when there is an item in the pack to research and the recipe is
    // still unknown.
    const bool plain = have < 1 || learned;
    Paint::Round(well, plain ? Color::Black.WithAlpha(0.3f) : WellReady, 12.0f * u);
    Paint::Ring(well, plain ? Color::White.WithAlpha(0.22f) : Accent, Max(1.5f, 2.0f * u), 12.0f * u);
    Icons::Draw(well.Inset(8.0f * u), Icons::Item(recipe.Result), !learned && have < 1 ? 0.3f : 1.0f);
    if (learned) {
        Paint::Round({pad + tile - 16.0f * u, top + pad + 6.0f * u, 10.0f * u, 10.0f * u}, GoodCol, 5.0f * u);
    } else if (have == 0) {
        DrawLock(Rect::Centered(well.Center(), 28.0f * u, 28.0f * u), Color::White.WithAlpha(0.55f));
    }
    const float next = DrawDetailText(recipe, scrap, have, learned, top, tile, area.Width);
    EndScrollBox(_detailBox, pad + next, u);
    // The badge is placed outside the scroll box, so its position adds the corner of the area. It
    // is left out once the icon's top has moved above that area.
    if (area.Y <= area.Y + pad + top) _cells.InfoBadge({area.X + pad, area.Y + pad + top, tile, tile}, recipe.Result);
    DrawBar(recipe, scrap, have, learned, area, barY, barHeight);
}

float ResearchTab::DrawDetailText(const Recipe& recipe, int scrap, int have, bool learned, float top, float tile,
                                  float width) {
    const float u = _ui.U, pad = Pad * u;
    const GuiStyle& style = _ui.Styles.RichSmall;
    const float full = width - 2.0f * pad;
    const float next =
        DrawBesideIcon(_heights, DetailText(recipe, scrap, have, learned), style,
                       {.Pad = pad, .Top = top, .Icon = tile, .Width = width, .After = 10.0f * u, .Unit = u});
    // DetailText fills this as a side effect, so it must be read after the call above; before it,
    // the note could belong to the recipe shown earlier.
    const std::string& shown = _detailNote;  // Made with the text above.
    if (shown.empty()) return next;
    const float height = _heights.Of(shown, style, full);
    Gui::Label({pad, next, full, height}, shown, style);
    return next + height;
}

void ResearchTab::DrawBar(const Recipe& recipe, int scrap, int have, bool learned, const Rect& area, float barY,
                          float barHeight) {
    const float u = _ui.U, pad = Pad * u;
    GameClient& client = *_root.Client;
    const float full = area.Width - 2.0f * pad, x = area.X + pad;
    // Running research comes before the other cases: until it ends or is cancelled, neither the
    // start button nor the way to crafting is offered, even for a learnt recipe.
    if (client.ResearchRecipe >= 0) {
        const Recipe* running = Items::FindRecipe(client.ResearchRecipe);
        if (running) {
            Icons::Draw({x, barY - 38.0f * u, 30.0f * u, 30.0f * u}, Icons::Item(running->Result));
            // With 30 seconds in all and 12 left the bar stands at 0.6. The lower limit keeps a
            // recipe of zero seconds from dividing by zero.
            const float done = 1.0f - client.ResearchRemainingNow() / Max(Research::Seconds(*running), 0.01f);
            Paint::ProgressBar({x + 38.0f * u, barY - 28.0f * u, full - 38.0f * u, 10.0f * u}, done, ResearchBar);
        }
        const Rect cancel{x, barY, full, barHeight};
        const std::string_view text = "Отменить изучение";
        if (_ui.Btn(cancel, text, {.Style = &BtnStyleFor(_ui, text, full), .Tint = CancelTint}))
            client.SendCancelResearch();
        return;
    }
    if (learned) {
        if (_ui.Btn({x, barY, full, barHeight}, "К крафту",
                    {.Picked = true, .Style = &BtnStyleFor(_ui, "К крафту", full)})) {
            _pick.ShowCraft(recipe);
        }
        return;
    }
    // Three pads are taken off: left, between and right. An area 300 wide with a pad of 10 gives
    // two buttons of 135.
    const float half = (area.Width - 3.0f * pad) / 2.0f;
    // Needs one item in the pack and enough scrap for the item price, which is separate from the
    // price in the tree.
    const bool ok = have >= 1 && Research::Cost(recipe, ResearchMode::Item) <= scrap;
    if (_ui.Btn({x, barY, half, barHeight}, "Изучить",
                {.Enabled = ok, .Picked = ok, .Style = &BtnStyleFor(_ui, "Изучить", half)})) {
        client.SendResearch(recipe.Id, ResearchMode::Item);
    }
    // Null for a recipe with no place in the tree, which disables the button. The callback is
    // tested as well, since it may not be set.
    const TechNode* node = TechTree::ForRecipe(recipe.Id);
    const Rect tree{x + pad + half, barY, half, barHeight};
    if (_ui.Btn(tree, "В дереве", {.Enabled = node != nullptr, .Style = &BtnStyleFor(_ui, "В дереве", half)}) && node &&
        _state.OpenTechTree) {
        _state.OpenTechTree(0, node->Id);
    }
}

const std::string& ResearchTab::DetailText(const Recipe& recipe, int scrap, int have, bool learned) {
    const Blueprints& known = _root.Client->Blueprints;
    std::uint32_t k1 = static_cast<std::uint32_t>(scrap) + 31u * static_cast<std::uint32_t>(recipe.Id);
    // The text asks only whether there is an item at all, so the count enters as 0 or 1 and a
    // second copy causes no rebuild.
    std::uint32_t k2 = Mix(k1, static_cast<std::uint32_t>(Min(have, 1)));
    std::uint32_t k3 = 2u * k2 + (learned ? 1u : 0u);
    // The version covers what has been learnt, on which the line about the parent node depends. A
    // new input to the text must be mixed in here too, or the old text would stay.
    const int key = static_cast<int>(static_cast<std::uint32_t>(known.Version) + 31u * k3);
    if (key == _detailKey && !_detailText.empty()) return _detailText;
    _detailKey = key;
    const std::string& description = Items::Get(recipe.Result).Desc;
    // Set before the early return for learnt recipes, so that they show their description too.
    _detailNote = description.empty() ? std::string() : "<color=#a8acb0>" + description + "</color>";

    std::string text = "<b>" + Items::Get(recipe.Result).Name + "</b>  <color=#8a8e94>" +
                       std::string(Items::CategoryName(recipe.Category)) + "</color>\n";
    if (learned) {
        _detailText = text + "<color=#9fd08a>Изучено: делается во вкладке крафта у верстака</color>\n";
        return _detailText;
    }
    const int cost = Research::Cost(recipe, ResearchMode::Item);
    text += "<color=#a8acb0>" + FormatLocal(Research::Seconds(recipe), "0") + " с у верстака</color>\n";
    // Green needs both the scrap and the item. With enough scrap but no item the line is red and
    // says why.
    text += cost <= scrap && have >= 1 ? "<color=#9fd08a>" : "<color=#ff9a8a>";
    text += "С предметом: " + std::to_string(cost) + " обломков";
    if (have < 1) text += " (нет предмета)";
    text += "</color>\n";
    if (const TechNode* node = TechTree::ForRecipe(recipe.Id)) {
        const bool parentOpen = TechTree::ParentOpen(*node, known);
        // Orange when the scrap falls short or the parent is still closed. The parent is named
        // only in the second case, and only if it can be found.
        text += node->Cost > scrap || !parentOpen ? "<color=#ffb070>" : "<color=#9fd08a>";
        text += "В дереве технологий: " + std::to_string(node->Cost) + " обломков";
        const TechNode* parent = TechTree::Get(node->Parent);
        if (!parentOpen && parent) text.append(", сначала «").append(parent->Name()).append("»");
        text += "</color>";
    }
    _detailText = std::move(text);
    return _detailText;
}

}  // namespace OstrelKethra::Client
