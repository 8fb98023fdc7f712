/*
 * Lays out and draws the two rows from which a building piece is chosen. LayoutPicker hides every
 * tab and tile, then gives places to the tabs and to the tiles of the current category; DrawPicker
 * paints what was placed, so the layout has to come first. The current tab is not stored but
 * follows from the piece in hand, and choosing a tab means taking up the piece last used there.
 * All sizes in the rows are multiplied by one shared fit, which drops below 1 only in touch mode.
 */
#include "screens/controls/BuildPicker.h"

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "screens/controls/Glass.h"
#include "screens/controls/HudButtons.h"
#include "screens/overlay/CostChips.h"
#include "screens/widgets/Padlock.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"
#include "shared/core/TechTree.h"
#include "shared/world/building/BuildMenu.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::Client {
namespace {

using namespace Glass;
using namespace Palette;

// In units.
constexpr float TabH = 40.0f;
constexpr float PickTile = 70.0f;
constexpr float PickGap = 6.0f;
constexpr float PickerTop = 128.0f;  // Below the top of the safe area.
constexpr float MapClearance = 14.0f;
constexpr float Margin = 20.0f;  // From the sides of the safe area.
constexpr float ChipHeight = 34.0f;
// Serves twice: as the floor for the fit of the whole picker and as the floor for a single tab
// name shrinking inside its tab.
constexpr float LeastFit = 0.7f;
constexpr float LegibleShare = 0.85f;   // Of a tile name's full size, below which it wraps.
constexpr float TwoLineShrink = 0.75f;  // Of the full size, where a phone's picker has to shrink to clear the minimap.

struct TileName {
    StructureKind Kind;
    std::string_view Name;
};

// Names short enough for a tile. A kind missing here is shown under its name from StructureDefs.
constexpr TileName TileNames[] = {
    {StructureKind::Foundation, "Квадрат"},
    {StructureKind::TriFoundation, "Треугольник"},
    {StructureKind::Wall, "Стена"},
    {StructureKind::Doorway, "Дверной проём"},
    {StructureKind::WindowWall, "Окно"},
    {StructureKind::LowWall, "Полстены"},
    {StructureKind::DoubleDoorway, "Двойной проём"},
    {StructureKind::GarageFrame, "Проём ворот"},
    {StructureKind::GableWall, "Фронтон"},
    {StructureKind::Floor, "Пол"},
    {StructureKind::TriFloor, "Треуг. пол"},
    {StructureKind::Roof, "Крыша"},
    {StructureKind::TriRoof, "Треуг. крыша"},
    {StructureKind::RoofPitch, "Скат"},
    {StructureKind::RoofHip, "Угол ската"},
    {StructureKind::Stairs, "Лестница"},
    {StructureKind::Door, "Деревянная"},
    {StructureKind::MetalDoor, "Железная"},
    {StructureKind::ArmoredDoor, "Укреплённая"},
    {StructureKind::DoubleDoor, "Двойная дер."},
    {StructureKind::DoubleMetalDoor, "Двойная жел."},
    {StructureKind::GarageDoor, "Ворота"},
    {StructureKind::WindowBars, "Решётка"},
    {StructureKind::Embrasure, "Бойница"},
    {StructureKind::Shutters, "Ставни"},
    {StructureKind::Box, "Ящик"},
    {StructureKind::LargeBox, "Большой ящик"},
    {StructureKind::Bag, "Спальник"},
    {StructureKind::Cupboard, "Шкаф"},
    {StructureKind::Furnace, "Печь"},
    {StructureKind::Workbench1, "Верстак"},
    {StructureKind::Turret, "Турель"},
};

// Layout and measuring both choose the name here, so the width reckoned for the row matches the
// labels put in it.
std::string_view TabName(const BuildMenu::Category& category, bool shortName) {
    return shortName ? category.Short : category.Name;
}

}  // namespace

// Each tab starts with the first piece of its category, so no category may be empty. The list has
// the order of Categories(), and a tab's index is used for both.
BuildPicker::BuildPicker(const HudContext& context) : HudPart(context) {
    for (const BuildMenu::Category& category : BuildMenu::Categories()) _tabPick.push_back(category.Kinds.front());
}

std::string_view BuildPicker::ShortName(StructureKind kind) {
    const auto* found = std::ranges::find(TileNames, kind, &TileName::Kind);
    return found != std::end(TileNames) ? found->Name : StructureDefs::Name(kind);
}

int BuildPicker::BuildTab() const {
    // A piece outside the categories counts for the first tab, which keeps the result usable as an
    // index.
    return Max(0, BuildMenu::CategoryOf(_root.BuildKind()));
}

void BuildPicker::SelectBuildTab(int tab) {
    // Changing the piece is enough, since BuildTab reads the category back from it.
    if (tab >= 0 && tab < std::ssize(_tabPick)) _root.SetBuildKind(_tabPick[tab]);
}

float BuildPicker::TabW(std::string_view name) const {
    const float u = _ui.U;
    // The text is measured at full size and the fit applied to the result. With u = 1, a name 60
    // wide makes a tab of 86, or 60.2 at a fit of 0.7; a name 30 wide is held at the minimum of
    // 70.
    return Max(70.0f * u, TextW(_ui.Styles.BtnSmall, name) + 26.0f * u) * _fit;
}

float BuildPicker::TabsWidth(bool shortNames) const {
    // Starts one gap short because the loop adds a gap after every tab, the last one included:
    // three tabs of 80 give -6 + 3 * 86 = 252.
    float width = -PickGap * _ui.U * _fit;
    for (const BuildMenu::Category& category : BuildMenu::Categories()) {
        width += TabW(TabName(category, shortNames)) + PickGap * _ui.U * _fit;
    }
    return width;
}

float BuildPicker::DesktopRight() const {
    const float u = _ui.U;
    const float right = _ui.SafeRect().XMax() - Margin * u;
    // A narrow screen brings the minimap in the corner down beside the centred row.
    const Rect& map = _state.MiniMapBox;
    // The minimap limits the rows only if it is shown and reaches below the line where they start.
    if (map.Width <= 0.0f || map.YMax() < _ui.Top + PickerTop * u) return right;
    return Min(right, map.X - MapClearance * u);
}

// On a phone the minimap may hang beside the picker's rows, which hang under the stats.
float BuildPicker::TouchRight(float top) const {
    const float u = _ui.U;
    const float right = _ui.SafeRect().XMax() - Margin * u;
    const Rect& map = _state.MiniMapBox;
    // Reckoned at full size, since the fit depends on the result and isn't known yet. At u = 1 the
    // rows take 40 + 6 + 70 = 116, so rows from 60 to 176 give way to a minimap that spans 50 to
    // 170.
    const float bottom = top + (TabH + PickGap + PickTile) * u;
    if (map.Width <= 0.0f || map.YMax() <= top || map.Y >= bottom) return right;
    return Min(right, map.X - MapClearance * u);
}

// The order matters. Everything is hidden first, so that leaving build mode or editing a layout
// group leaves nothing behind to draw. The fit goes back to 1 before any width is measured,
// because TabW and TabsWidth multiply by it and would otherwise build on the value of the last
// pass.
void BuildPicker::LayoutPicker(HudButtons& buttons) {
    _area = Hidden;
    _fit = 1.0f;
    for (ControlButton* tab : buttons.BuildTabs) tab->Rect = Hidden;
    for (ControlButton* tile : buttons.BuildBar) tile->Rect = Hidden;
    if (!_root.BuildMode() || _state.EditGroup != EditGroupKind::None) return;
    // Remembers the piece in hand for its tab, however it was chosen, so that SelectBuildTab can
    // return to it.
    _tabPick[BuildTab()] = _root.BuildKind();

    const float u = _ui.U;
    const bool touch = Settings::TouchMode();
    const float touchTop = _state.StatusRect(_ui).YMax() + 12.0f * u;
    const float left = touch ? _ui.Left + 14.0f * u : _ui.SafeRect().X + Margin * u;
    const float right = touch ? TouchRight(touchTop) : DesktopRight();
    // Decided at full size, before any shrinking: the names are shortened first, and the fit only
    // has to make up what is still missing. In touch mode the full names may also take no more
    // than 56% of the screen's width.
    const bool shortNames = TabsWidth(false) > (touch ? Min(0.56f * _ui.Width, right - left) : right - left);
    const auto tileCount = static_cast<float>(BuildMenu::Categories()[BuildTab()].Kinds.size());
    // Reads the fit at each call: the call inside the clamp measures at full size, the later one
    // at the final size. The wider of the two rows counts.
    const auto rowsWidth = [&] {
        return Max(TabsWidth(shortNames), ((PickTile + PickGap) * tileCount - PickGap) * u * _fit);
    };
    // With 400 of room, rows of 500 get a fit of 0.8. Rows of 700 would need 0.57 but stop at 0.7
    // and remain 490 wide, as the floor goes before the room.
    if (touch) _fit = Clamp((right - left) / rowsWidth(), LeastFit, 1.0f);  // Every width scales with it.
    const float tilesWidth = ((PickTile + PickGap) * tileCount - PickGap) * u * _fit;
    // On a desktop screen 1280 wide, rows of 600 would start at 340 when centred; if they must end
    // at 900 they start at 300 instead. The left margin wins over both.
    const float width = rowsWidth();

    // Under the stats on a phone; otherwise centred, or left of the minimap where that is nearer.
    const Vector2 origin =
        touch ? Vector2(left, touchTop)
              : Vector2(Max(left, Min((_ui.Width - width) * 0.5f, right - width)), _ui.Top + PickerTop * u);
    LayoutTabs(buttons, origin, shortNames);
    // On a desktop the tiles are centred by their own width, which may differ from that of the
    // tabs above them.
    LayoutTiles(buttons, {touch ? origin.X : (_ui.Width - tilesWidth) * 0.5f, origin.Y + (TabH + PickGap) * u * _fit});
    _area = {origin, {width, (TabH + PickGap + PickTile) * u * _fit}};
}

// Buttons and categories are paired by index, so there may not be more tab buttons than
// categories.
void BuildPicker::LayoutTabs(HudButtons& buttons, Vector2 origin, bool shortNames) const {
    for (int index = 0; index < std::ssize(buttons.BuildTabs); ++index) {
        ControlButton& tab = *buttons.BuildTabs[index];
        tab.Label = TabName(BuildMenu::Categories()[index], shortNames);
        tab.Rect = {origin, {TabW(tab.Label), TabH * _ui.U * _fit}};
        tab.Highlight = index == BuildTab();
        origin.X = tab.Rect.XMax() + PickGap * _ui.U * _fit;
    }
}

// BuildBar is paired by index with BuildMenu::All(), across all categories. Tiles of the other
// tabs are passed over and stay hidden, and the place moves on only after a placed tile, so the
// shown ones stand side by side without holes.
void BuildPicker::LayoutTiles(HudButtons& buttons, Vector2 origin) const {
    for (std::size_t index = 0; index < buttons.BuildBar.size(); ++index) {
        const StructureKind kind = BuildMenu::All()[index];
        if (BuildMenu::CategoryOf(kind) != BuildTab()) continue;
        ControlButton& tile = *buttons.BuildBar[index];
        tile.Rect = {origin, Vector2::One * PickTile * _ui.U * _fit};
        tile.Highlight = kind == _root.BuildKind();
        origin.X = tile.Rect.XMax() + PickGap * _ui.U * _fit;
    }
}

void BuildPicker::DrawPicker(const HudButtons& buttons) const {
    if (!_root.BuildMode()) return;
    for (const ControlButton* tab : buttons.BuildTabs) {
        if (tab->Shown()) DrawTab(*tab);
    }

    // A lifted finger leaves the pointer where it was, which is how a phone hovers.
    const bool hovering = Settings::TouchMode() && Input::Touches().empty();
    // Counts the shown tiles, not their index in BuildBar, so the first tile of every tab is
    // labelled 1.
    int key = 0;
    for (std::size_t index = 0; index < buttons.BuildBar.size(); ++index) {
        const ControlButton& tile = *buttons.BuildBar[index];
        if (!tile.Shown()) continue;
        DrawTile(tile, BuildMenu::All()[index], ++key);
        // The tooltip hangs below the row, where the tiles drawn after it don't cover it.
        if (hovering && tile.Rect.Contains(Gui::Current().MousePosition))
            DrawTooltip(tile.Rect, BuildMenu::All()[index]);
    }
}

void BuildPicker::DrawTab(const ControlButton& tab) const {
    if (tab.Highlight) {
        Glossy(tab.Rect, {0.36f, 0.25f, 0.09f, 0.86f}, Accent, Max(2.0f * _ui.U, 1.5f));
    } else {
        Glossy(tab.Rect, tab.Held ? White(0.3f) : GlassCol, White(0.26f), Max(1.2f * _ui.U, 1.0f));
    }
    // A picker shrunk to fit a phone shrinks its tab names with it, all alike.
    GuiStyle label = _ui.Styles.BtnSmall;
    label.FontSize = RoundToInt(static_cast<float>(label.FontSize) * _fit);
    TextFit::FitLabel(tab.Rect.Inset(12.0f * _ui.U * _fit, 0.0f), tab.Label, label, true, LeastFit);
}

void BuildPicker::DrawTile(const ControlButton& tile, StructureKind kind, int key) const {
    const float u = _ui.U;
    const Rect& rect = tile.Rect;
    const bool allowed = TechTree::PieceAllowed(kind, &_root.Client->Blueprints);
    // A locked piece counts as not affordable even with the materials at hand, so it gets the red
    // name and the faded picture as well as the padlock.
    const bool affordable = allowed && _root.Client->Inv.Has(StructureDefs::Cost(kind));
    // The highlight takes the place of the red edge; for a picked piece that can't be paid for,
    // the name and the picture still tell.
    if (tile.Highlight) {
        Glossy(rect, {0.3f, 0.22f, 0.1f, 0.88f}, Accent, Max(2.5f * u, 2.0f), 12.0f * u, 0.04f);
    } else {
        Glossy(rect, tile.Held ? ButtonDown : Color(0.06f, 0.07f, 0.08f, 0.62f),
               affordable ? SlotEdge : BadCol.WithAlpha(0.55f), Max(u, 1.0f), 12.0f * u, 0.04f);
    }

    GuiStyle name = _ui.Styles.SlotName;
    name.TextColor = affordable ? Color(0.9f, 0.91f, 0.93f) : BadCol;
    // From 68% to 98% of the tile's height. At u = 1 and a tile of 70, the band is 21 high and,
    // after the inset, 62 wide.
    const Rect nameBand = Rect(rect.PointAt(0.0f, 0.68f), {rect.Width, 0.3f * rect.Height}).Inset(4.0f * u, 0.0f);
    const bool twoLines = NeedsTwoLines(name, ShortName(kind), nameBand.Width);

    // The picture is centred either way. With two lines it ends at 57% of the height, as the
    // taller text band starts at 56%; with one line it may reach 70%.
    const Rect picture = twoLines ? Rect{rect.PointAt(0.23f, 0.03f), rect.Size() * 0.54f}
                                  : Rect{rect.PointAt(0.17f, 0.04f), rect.Size() * 0.66f};
    if (!Icons::Draw(picture, Icons::Structure(kind), affordable ? 1.0f : 0.4f)) {
        TextFit::IconStandIn(picture, StructureDefs::Name(kind), _ui.Styles.SlotName);
    }
    // Drawn after the picture so that it lies on top, in the upper right corner.
    if (!allowed) DrawLock({rect.PointAt(0.64f, 0.06f), rect.Size() * 0.3f}, LockColor);

    if (twoLines) {
        const Rect tallBand = Rect(rect.PointAt(0.0f, 0.56f), {rect.Width, 0.42f * rect.Height}).Inset(4.0f * u, 0.0f);
        TextFit::WrappedLabel(tallBand, ShortName(kind), name, 2, TwoLineShrink);
    } else {
        // A long single word ("Треугольник") would run into the tile's outline at the full size, so it shrinks to fit
        // inside it.
        TextFit::FitLabel(nameBand, ShortName(kind), name, false, 0.6f);
    }
    // The numbers stand for keys, so touch mode goes without them.
    if (!Settings::TouchMode())
        Gui::Label(rect.Moved(6.0f * u, 3.0f * u).WithHeight(18.0f * u), CountText(key), _ui.Styles.TileKey);
}

// A name of two words that would shrink below legible size goes on two lines over a smaller picture.
bool BuildPicker::NeedsTwoLines(const GuiStyle& style, std::string_view text, float width) {
    // A single word has nowhere to break and is left to shrink. For a font of 20 the limit is 17:
    // a name that fits at 16 is wrapped, one that fits at 17 stays on one line.
    if (text.find(' ') == std::string_view::npos) return false;
    return static_cast<float>(TextFit::FitOneLine(style, text, width, 0.6f).Size) <
           LegibleShare * static_cast<float>(style.FontSize);
}

void BuildPicker::DrawTooltip(const Rect& tile, StructureKind kind) const {
    const float u = _ui.U;
    const std::string_view name = StructureDefs::Name(kind);
    const float nameWidth = TextW(_ui.Styles.Small, name) + 20.0f * u;
    // The box has to be measured before it is drawn, because its width decides its place. At u =
    // 1, a name 100 wide gives 120 + 12, and a cost whose count is 20 wide adds 34 + 18 + 20 = 72.
    // The 18 makes room around the chip's picture and text, so it has to suit what CostChips::Draw
    // lays out.
    float width = nameWidth + 12.0f * u;
    for (const ItemCost& cost : StructureDefs::Cost(kind)) {
        width += (ChipHeight + 18.0f) * u + TextW(_ui.Styles.Badge, CountText(cost.Count));
    }

    const Rect room = _ui.SafeRect().Inset(4.0f);
    // Starts at the tile's left edge and slides left where it would pass the safe area on the
    // right.
    const Rect box{Clamp(tile.X, room.X, room.XMax() - width), tile.YMax() + 6.0f * u, width, 42.0f * u};
    Shape(box, {0.03f, 0.035f, 0.045f, 0.96f}, White(0.14f), Max(u, 1.0f), 8.0f * u);
    Gui::Label(box.Moved(10.0f * u, 0.0f), name, _ui.Styles.SmallL);
    CostChips::Draw(_ui, &_root.Client->Inv, box.X + nameWidth + 6.0f * u, box.Y + 4.0f * u, ChipHeight * u,
                    StructureDefs::Cost(kind), false);
}

}  // namespace OstrelKethra::Client
