/*
 * Lets an admin search the items by name, choose an amount and give an item by releasing the
 * pointer on its tile. Draw keeps the filtered list between passes and rebuilds it when the search
 * text changes, then hands it to the grid. Scrolling and clicking share the same pointer events,
 * so the grid lets AdminScroll see each event first and draws nothing in the pass where a drag
 * ends.
 */
#include "screens/admin/AdminItems.h"

#include <cmath>

#include "base/Utf8.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/widgets/PageDrag.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"
#include "shared/core/Admin.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

constexpr int SearchLength = 24;
constexpr float WheelPitch = 30.0f;
constexpr float NameShrink = 0.6f;  // The smallest share of its font that a name under its tile is drawn at.

}  // namespace

std::vector<ItemId> AdminItems::Matching(std::string_view search) {
    const std::string query = Utf8::ToLower(Utf8::Trim(search));
    std::vector<ItemId> found;
    // Id 0 is left out, and ids that are invalid or have no name are skipped even when the search
    // is empty.
    for (int id = 1; id < static_cast<int>(ItemId::Count); ++id) {
        const auto item = static_cast<ItemId>(id);
        if (!Items::IsValid(item) || Items::Get(item).Name.empty()) continue;
        // Both sides are lowered before comparing. A search of nothing but spaces is trimmed to
        // empty and so finds every named item.
        if (query.empty() || Utf8::ToLower(Items::Get(item).Name).find(query) != std::string::npos ||
            Utf8::ToLower(NameOf(item)).find(query) != std::string::npos) {
            found.push_back(item);
        }
    }
    return found;
}

void AdminItems::Draw(GameClient& client, const Rect& area) {
    const float u = _ui.U, rowH = Max(52.0f * u, 44.0f);
    const Rect field{area.X, area.Y, Min(420.0f * u, area.Width / 2.0f), rowH};
    _ui.TextField(field, _adminSearch, SearchLength);
    if (_adminSearch.empty()) {
        // Halfway down the field, where the typed text will stand.
        GuiStyle placeholder = _ui.Styles.Rich;
        placeholder.Alignment = GuiAlign::MiddleLeft;
        Gui::Label(field.Moved(14.0f * u, 0.0f), "<color=#80848a>Поиск предмета…</color>", placeholder);
    }
    DrawAmounts(field.XMax() + 14.0f * u, area, rowH);
    // The empty list makes the first draw fill the grid, when both texts are still empty and
    // equal. A search without hits is therefore run again in each pass.
    if (_adminSearch != _adminFiltered || _adminItems.empty()) {
        _adminFiltered = _adminSearch;
        _adminItems = Matching(_adminSearch);
    }
    DrawGrid(client, Rect::FromEdges(area.X, area.Y + rowH + 12.0f * u, area.XMax(), area.YMax()));
}

void AdminItems::DrawAmounts(float x0, const Rect& area, float rowH) {
    const float u = _ui.U, gap = 8.0f * u;
    // The width is divided for four amounts with three gaps between them: 424 units with gaps of 8
    // give buttons of 100.
    const float width = (area.XMax() - x0 - 3.0f * gap) / 4.0f;
    for (std::size_t i = 0; i < Admin::GiveAmounts.size(); ++i) {
        const int amount = Admin::GiveAmounts[i];
        const Rect button{x0 + (width + gap) * static_cast<float>(i), area.Y, width, rowH};
        if (_ui.Btn(button, "×" + std::to_string(amount),
                    {.Picked = amount == _adminAmount, .Style = &_ui.Styles.BtnSmall})) {
            _adminAmount = amount;
        }
    }
}

void AdminItems::DrawGrid(GameClient& client, const Rect& grid) {
    const float u = _ui.U, gap = 8.0f * u;
    const float target = (Settings::IsMobile() ? 112.0f : 96.0f) * u;
    // The last column has no gap after it, so one is added to the width before dividing. At one
    // pixel per unit, a desktop grid 1000 wide fits floor(1008 / 104) = 9 columns; the tiles then
    // stretch from 96 to 1008 / 9 - 8 = 104 and fill the width exactly.
    const int columns = Max(1, static_cast<int>(std::floor((grid.Width + gap) / (target + gap))));
    const float tile = (grid.Width + gap) / static_cast<float>(columns) - gap, step = tile + gap;
    // Rounds up, so a partly filled row counts: 20 items in 9 columns make 3 rows.
    const int rows = (static_cast<int>(_adminItems.size()) + columns - 1) / columns;
    const float maxScroll = Max(0.0f, step * static_cast<float>(rows) - gap - grid.Height);
    // Has to come before the tiles, or the release that ends a drag would also give the item under
    // the pointer.
    if (!AdminScroll(grid, maxScroll)) return;
    if (_adminItems.empty()) {
        Gui::Label(grid, "<color=#a8acb0>Ничего не найдено</color>", _ui.Styles.Rich);
        return;
    }
    // From here on tiles are placed from the grid's own corner, not the screen's. The return for
    // an empty list stands above, so each BeginGroup meets its EndGroup.
    Gui::BeginGroup(grid);
    GuiEvent& event = Gui::Current();
    for (std::size_t k = 0; k < _adminItems.size(); ++k) {
        const ItemId item = _adminItems[k];
        const std::size_t column = k % columns, row = k / columns;
        const Rect box{step * static_cast<float>(column), step * static_cast<float>(row) - _adminScroll, tile, tile};
        // Rows wholly above or below the grid are skipped, which spares drawing them.
        if (box.YMax() < 0.0f || box.Y > grid.Height) continue;
        const bool under = box.Contains(event.MousePosition);
        Paint::Round(box, under ? Color::White.WithAlpha(0.12f) : Color::Black.WithAlpha(0.35f), 10.0f * u);
        const Rect picture{box.X + 0.12f * tile, box.Y + 0.04f * tile, 0.76f * tile, 0.7f * tile};
        const std::string& name = Items::Get(item).Name;
        if (!Icons::Draw(picture, item)) TextFit::IconStandIn(picture, name, _ui.Styles.NoteC);
        TextFit::BoxedLabel({box.X + 2.0f, box.Y + 0.72f * tile, tile - 4.0f, 0.28f * tile}, name, _ui.Styles.NoteC,
                            NameShrink);
        // Acts on the release, since at the press it is not yet known whether a drag will follow.
        if (under && event.Type == GuiEventType::MouseUp && event.Button == 0) {
            client.SendAdminGive(item, _adminAmount);
            event.Use();
        }
    }
    Gui::EndGroup();
}

bool AdminItems::AdminScroll(const Rect& rect, float maxScroll) {
    GuiEvent& event = Gui::Current();
    const Vector2 point = event.MousePosition;
    if (event.Type == GuiEventType::ScrollWheel && rect.Contains(point)) {
        _adminScroll += event.Delta.Y * WheelPitch * _ui.U;
        event.Use();
    } else if (event.Type == GuiEventType::MouseDown && rect.Contains(point)) {
        // The press is only noted and not used up; a start of -1 means that no press is being
        // followed.
        _adminDragY = point.Y;
        _adminDragged = false;
        _adminDragFrom = _adminScroll;
    } else if (event.Type == GuiEventType::MouseDrag && _adminDragY >= 0.0f) {
        const float moved = point.Y - _adminDragY;
        // Past the slop the press stays a drag, even if the pointer comes back to where it began.
        if (std::abs(moved) > ScrollSlop * _ui.U) _adminDragged = true;
        if (_adminDragged) {
            // Counted from the offset at the press, so the content follows the pointer: from 200,
            // a move up by 50 gives 250.
            _adminScroll = _adminDragFrom - moved;
            event.Use();
        }
    } else if (event.Type == GuiEventType::MouseUp && _adminDragY >= 0.0f) {
        _adminDragY = -1.0f;
        if (_adminDragged) {
            _adminDragged = false;
            event.Use();
            return false;
        }
    }
    // Done for every event, as a new search may have shortened the list below the current offset.
    _adminScroll = Clamp(_adminScroll, 0.0f, maxScroll);
    return true;
}

}  // namespace OstrelKethra::Client
