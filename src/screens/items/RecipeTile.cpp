/*
 * Paints a recipe tile in layers: fill, craftable strip, ring, picture, count and corner dots,
 * with the padlock as a separate call for after the grid's tiles. Both functions do nothing
 * outside the repaint pass and take no clicks; the caller puts its own button over the rectangle.
 */
#include "screens/items/RecipeTile.h"

#include "icons/Icons.h"
#include "screens/widgets/Padlock.h"
#include "screens/widgets/TextFit.h"
#include "screens/widgets/Ui.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

constexpr Color PickedFill{0.3f, 0.22f, 0.1f, 0.9f};
constexpr Color BusyCol{0.6f, 0.75f, 1.0f, 0.9f};
constexpr Color BusyLock{0.6f, 0.85f, 1.0f, 1.0f};

float IconAlpha(RecipeState state) {
    if (state == RecipeState::Locked) return 0.38f;
    return state == RecipeState::NeedsBench ? 0.6f : 1.0f;
}

void DrawDot(const Ui& ui, const Rect& tile, Color color) {
    Paint::Round({tile.XMax() - 12.0f * ui.U, tile.Y + 6.0f * ui.U, 7.0f * ui.U, 7.0f * ui.U}, color, 4.0f * ui.U);
}

}  // namespace

void RecipeTile(const Ui& ui, const Rect& rect, const Recipe& recipe, RecipeState state, const TileMarks& marks) {
    if (!Gui::IsRepaint()) return;
    const float u = ui.U, w = rect.Width;
    const float radius = 10.0f * u;
    const bool locked = state == RecipeState::Locked;
    Paint::Round(rect, marks.Picked ? PickedFill : locked ? SlotEmptyCol : SlotCol, radius);
    // A picked tile leaves the strip out, as its fill and ring already mark it.
    if (marks.Can && !marks.Picked) {
        Paint::Round({rect.X + 6.0f * u, rect.YMax() - 5.0f * u, w - 12.0f * u, 3.0f * u}, GoodCol, 2.0f * u);
    }
    const float strong = Max(2.5f * u, 2.0f);
    // One ring at most is drawn, and picked wins over busy. A busy tile that is picked still shows
    // it through the lock's colour while it is locked.
    if (marks.Picked) {
        Paint::Ring(rect, Accent, strong, radius);
    } else if (marks.Busy) {
        Paint::Ring(rect, BusyCol, strong, radius);
    } else {
        Paint::Ring(rect, SlotEdge, Max(u, 1.0f), radius);
    }
    // A square tile of 100 gets a picture of 80 by 82 at (10, 8).
    const Rect picture{rect.X + 0.1f * w, rect.Y + 0.08f * w, w - 0.2f * w, rect.Height - 0.18f * w};
    // When no picture was drawn, the item's name takes its place.
    if (!Icons::Draw(picture, Icons::Item(recipe.Result), IconAlpha(state))) {
        TextFit::IconStandIn(rect, Items::Get(recipe.Result).Name, ui.Styles.SlotName);
    }
    if (recipe.ResultCount > 1) {
        Paint::Shadowed({rect.X, rect.Y, w - 6.0f * u, rect.Height - 4.0f * u},
                        "×" + std::to_string(recipe.ResultCount), ui.Styles.Badge);
    }
    if (state == RecipeState::NeedsBench) DrawDot(ui, rect, BadCol);
    // Both dots share one corner, so the learned dot, drawn last, covers the other.
    if (marks.Learned) DrawDot(ui, rect, GoodCol);
}

void RecipeTileLock(const Ui& ui, const Rect& rect, RecipeState state, const TileMarks& marks) {
    if (!Gui::IsRepaint() || state != RecipeState::Locked) return;
    const float lock = 0.3f * rect.Width;
    DrawLock({rect.XMax() - lock - 4.0f * ui.U, rect.Y + 4.0f * ui.U, lock, lock}, marks.Busy ? BusyLock : LockColor);
}

}  // namespace OstrelKethra::Client
