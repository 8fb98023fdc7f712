#include "screens/settings/HudTab.h"

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "net/client/GameClient.h"
#include "screens/controls/ControlPainter.h"
#include "screens/controls/HotbarSlot.h"
#include "screens/controls/LayoutEditor.h"
#include "screens/settings/SettingsColumn.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using SettingsRows::Pct;

constexpr std::string_view MiniMapNames[] = {"Выкл", "Север вверху", "По взгляду"};
constexpr float SampleSide = 84.0f;
constexpr float HelpHeight = 80.0f;

constexpr std::string_view TouchHelp =
    "В редакторе перетаскивайте кнопки пальцем; выбранной кнопке можно задать свой размер и прозрачность. Отдельно для "
    "«Пешком», «Машина» и «Вертолёт».";
constexpr std::string_view DesktopHelp =
    "Расположение кнопок меняется на телефоне (или с включёнными экранными кнопками: «Управление → Движение»).";

void DrawLooks(SettingsColumn& column) {
    HudPrefs& prefs = Settings::Hud;
    column.SliderRow("Видимость кнопок", Pct(prefs.ButtonOpacity), prefs.ButtonOpacity,
                     {HudPrefs::MinOpacity, HudPrefs::MaxOpacity});
    column.SliderRow("Размер кнопок", Pct(prefs.ButtonScale), prefs.ButtonScale,
                     {HudPrefs::MinScale, HudPrefs::MaxScale});
    column.SliderRow("Фон быстрых слотов", Pct(prefs.HotbarOpacity), prefs.HotbarOpacity, {});
    column.Toggle("Подписи под значками", prefs.ButtonLabels);
    column.Toggle("Метки звуков у края экрана", Settings::SoundMarks);

    MiniMapMode miniMap = prefs.MiniMapFor(Settings::IsMobile());
    if (column.Choice("Миникарта", MiniMapNames, miniMap, 150.0f)) prefs.MiniMap = static_cast<int>(miniMap);
    if (miniMap == MiniMapMode::Off) return;
    column.SliderRow("Размер миникарты", Pct(prefs.MiniMapScale), prefs.MiniMapScale,
                     {HudPrefs::MinMiniMap, HudPrefs::MaxMiniMap});
}

}  // namespace

void HudTab::Draw(const Rect& body) {
    const SettingsColumn page(_ui, body);
    SettingsColumn left = page.FirstHalf();
    DrawLooks(left);
    SettingsColumn right = page.SecondHalf(left);
    DrawPreview(right.Row(120.0f));
    right.Skip(132.0f);
    DrawEditorEntry(right, body.YMax());
}

void HudTab::DrawPreview(const Rect& box) const {
    if (!Gui::IsRepaint()) return;
    const float u = _ui.U;
    const auto square = [&](float x, float side) { return Rect(x, box.CenterY() - side * 0.5f, side, side); };
    Paint::Round(box, {0.35f, 0.42f, 0.36f, 0.5f}, 12.0f * u);

    const Rect jump = square(box.X + 16.0f * u, SampleSide * u * Settings::Hud.ButtonScale);
    _painter.DrawControl({.Id = "preview", .Label = "Прыжок", .Icon = HudIcon::Jump, .Rect = jump});
    _painter.DrawControl(
        {.Id = "preview", .Label = "Голос", .Icon = HudIcon::Mic, .Rect = jump.WithX(jump.XMax() + 14.0f * u)});

    for (const int next : {0, 1}) {
        const int slot = (_root.HotbarSlot + next) % Inventory::HotbarSlots;
        const float x =
            box.XMax() - (2.0f * SampleSide + 26.0f) * u + static_cast<float>(next) * (SampleSide + 10.0f) * u;
        DrawHotbarSlot(_ui, square(x, SampleSide * u), _root, slot, next == 1);
    }
}

void HudTab::DrawEditorEntry(SettingsColumn& column, float bottom) {
    const bool touch = Settings::TouchMode();
    if (_ui.Btn(column.Row(60.0f), "Изменить расположение кнопок", {.Enabled = touch, .Picked = touch})) {
        _editor.Start(EditGroupKind::Foot);
    }
    column.Skip(70.0f);
    if (_ui.Btn(column.Row(50.0f), "Сбросить расположение и размеры", {.Style = &_ui.Styles.BtnSmall})) {
        Settings::Hud.ResetLayout();
        Settings::Dirty = true;
    }
    column.Skip(60.0f);
    // Where the two columns stack, in a window near square, the help keeps only what the page has left under the
    // buttons, and never less than its lines.
    column.Note(touch ? TouchHelp : DesktopHelp, Min(HelpHeight, (bottom - column.Y) / _ui.U));
}

}  // namespace OstrelKethra::Client
