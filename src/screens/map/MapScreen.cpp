/*
 * Draws the open map and routes input to it. On a repaint the map's layers go down first,
 * projected through MapView, which holds the centre and zoom that the buttons, mouse and fingers
 * change. The title bar and help line then register their rectangles with MapView, which uses them
 * to tell a press on a panel from one on the map. So the list is cleared before they are drawn,
 * and the mouse is handled after them. Closing from the title bar ends the pass at once.
 */
#include "screens/map/MapScreen.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/widgets/TextFit.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/social/MapMarks.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color BarCol{0.05f, 0.06f, 0.07f, 0.78f};
constexpr Color HelpCol{0.05f, 0.06f, 0.07f, 0.7f};
constexpr float MeZoom = 2.5f;  // "Ко мне" zooms in at least this far.
constexpr float ZoomStep = 1.5f;
constexpr float HelpShrink = 0.7f;                    // The smallest share of its font that the help line is drawn at.
constexpr float BarInset = 12.0f, BarHeight = 54.0f;  // Units: the title bar's margin and height.

constexpr std::string_view TouchHelp =
    "Касание — метка для команды (по ней же — убрать) · щипок — масштаб · тянуть — двигать";
constexpr std::string_view MouseHelp =
    "ЛКМ — метка для команды (по ней же или ПКМ — убрать) · колесо — масштаб · тянуть — двигать";

}  // namespace

void MapScreen::DrawMap() {
    _view.EnsureMapStyles();
    if (!_view.Picture()) return _view.Close();
    // Fingers are tested against the panels that an earlier pass registered, since the list is
    // cleared further down.
    if (Settings::IsMobile() && Gui::Current().Type == GuiEventType::Layout) _view.MapTouches();

    const Rect area = _view.MapArea();
    if (Gui::IsRepaint()) {
        Paint::Fill(_ui.ScreenRect(), Palette::MapSea);
        Gui::BeginGroup(area);
        const Rect local{0.0f, 0.0f, area.Width, area.Height};
        // Inside the group, coordinates start at the area's corner, so the projection and the clip
        // rectangle are both made local to it.
        const MapProj inside = _view.FullProj().Within(area);
        _layers.DrawPicture(inside, local);
        _layers.DrawGrid(inside, local);
        // Places and people under the title bar are left out: their names would lie beneath it.
        const float barBottom = (BarInset + BarHeight) * _ui.U;
        // With U at 1 the bar ends at 12 + 54 = 66, so an area 1000 high leaves 934 for names. The
        // Max keeps a very low area from giving a negative height.
        const Rect belowBar{0.0f, barBottom, area.Width, Max(area.Height - barBottom, 0.0f)};
        _layers.DrawPlaces(inside, belowBar, false);
        _layers.DrawPeople(inside, belowBar, false, 1.0f);
        Gui::EndGroup();
    }

    _view.ClearMapUi();
    if (!DrawTitleBar()) return;
    DrawHelpLine();
    const float u = _ui.U;
    _layers.DrawMapLegend({_ui.Width - _ui.Right - 12.0f * u, _ui.Height - _ui.Bottom - 12.0f * u});
    // Last, so that the bar and the help line are already registered and a press that starts on
    // them sets no mark.
    if (!Settings::IsMobile()) _view.MapMouse(Gui::Current());
}

bool MapScreen::DrawTitleBar() {
    const float u = _ui.U;
    GameClient& client = *_root.Client;
    const Rect bar{_ui.Left + BarInset * u, _ui.Top + BarInset * u,
                   _ui.Width - _ui.Left - _ui.Right - 2.0f * BarInset * u, BarHeight * u};
    _view.AddMapUi(bar);
    Paint::Round(bar, BarCol, 12.0f * u);
    if (std::string square = MapGrid::Label(client.RenderX, client.RenderZ); square != _square) {
        _title = "Карта  <color=#ffc060>" + square + "</color>";
        // Moved from only after the title has been built out of it.
        _square = std::move(square);
    }
    Paint::Shadowed({bar.X + 16.0f * u, bar.Y, 260.0f * u, BarHeight * u}, _title, _view.TitleStyle());
    return DrawBarButtons(bar);
}

bool MapScreen::DrawBarButtons(const Rect& bar) {
    const float u = _ui.U;
    GameClient& client = *_root.Client;
    float right = bar.XMax() - 6.0f * u;
    // Lays the buttons from right to left, so the order of the calls is their order on screen.
    // With U at 1 and the bar ending at 1000, close spans 876 to 994, the next 750 to 868.
    const auto next = [&](float width) {
        const Rect rect{right - width * u, bar.Y + 5.0f * u, width * u, 44.0f * u};
        right = rect.X - 8.0f * u;
        return rect;
    };
    if (std::string key = KeyBinds::Name(KeyBinds::Act::Map); key != _closeKey) {
        _closeLabel = "Закрыть (" + key + ")";
        _closeKey = std::move(key);
    }
    // The explicit string_view gives both branches one type, so the result views _closeLabel
    // itself and not a temporary string.
    const std::string_view close = Settings::TouchMode() ? std::string_view("Закрыть") : _closeLabel;
    const Rect closeRect = next(118.0f), meRect = next(118.0f), clearRect = next(118.0f);
    const Rect plusRect = next(54.0f), minusRect = next(54.0f);
    const GuiStyle* small = &_ui.Styles.BtnSmall;

    if (_ui.Btn(closeRect, close, {.Picked = true, .Style = small})) {
        _view.Close();
        return false;
    }
    if (_ui.Btn(meRect, "Ко мне", {.Style = small})) {
        // Never zooms out: a zoom of 1 becomes 2.5, while 6 stays 6.
        _view.SetMapView(client.RenderX, client.RenderZ, Max(_view.Zoom(), MeZoom));
    }
    if (_ui.Btn(clearRect, "Убрать метку", {.Enabled = client.TryOwnMark().has_value(), .Style = small})) {
        client.SendClearMapMark();
    }
    const Vector2 centre = _view.MapArea().Center();
    if (_ui.Btn(plusRect, "+", {.Enabled = _view.Zoom() < MapView::MapMaxZoom})) _view.MapZoomAt(centre, ZoomStep);
    // The inverse of the plus step, so one undoes the other unless a zoom limit cut it short.
    if (_ui.Btn(minusRect, "−", {.Enabled = _view.Zoom() > 1.0f})) _view.MapZoomAt(centre, 1.0f / ZoomStep);
    return true;
}

void MapScreen::DrawHelpLine() {
    const float u = _ui.U;
    const std::string_view help = Settings::TouchMode() ? TouchHelp : MouseHelp;
    const GuiStyle& style = _ui.Styles.Note;
    // The plain text is measured, without the colour tags of the line that is drawn. The pill is
    // that text plus 15 units of padding at either end, but leaves at least 206 units of the safe
    // width free.
    const float width = Min(_ui.Width - _ui.Left - _ui.Right - 36.0f * u - 170.0f * u, TextW(style, help) + 30.0f * u);
    const Rect pill{_ui.Left + 12.0f * u, _ui.Height - _ui.Bottom - 12.0f * u - 34.0f * u, width, 34.0f * u};
    _view.AddMapUi(pill);
    Paint::Round(pill, HelpCol, 17.0f * u);
    static const std::string touchLine = "<color=#c8ccd0>" + std::string(TouchHelp) + "</color>";
    static const std::string mouseLine = "<color=#c8ccd0>" + std::string(MouseHelp) + "</color>";
    TextFit::BoxedLabel({pill.X + 15.0f * u, pill.Y, pill.Width - 30.0f * u, 34.0f * u},
                        Settings::TouchMode() ? touchLine : mouseLine, style, HelpShrink);
}

}  // namespace OstrelKethra::Client
