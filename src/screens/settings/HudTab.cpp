/*
 * Draws the rows for the look of the on-screen controls and the minimap, and beside or under them
 * a live preview and the two layout buttons. Draw fills the left half first, then picks from the
 * room left in the right half whether the preview and the buttons stack or stand side by side. The
 * rows write to Settings::Hud and the preview reads its button scale from there, so a moved size
 * slider shows in the samples. The layout editor is only started here.
 */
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

// In the order of MiniMapMode's values, as Choice casts the picked index to that type.
constexpr std::string_view MiniMapNames[] = {"Выкл", "Север вверху", "По взгляду"};
// In units.
constexpr float SampleSide = 84.0f;
constexpr float PreviewHeight = 120.0f, PreviewGap = 12.0f;
// At a button scale of 1 the samples end 198 units from the left (16 + 84 + 14 + 84) and the slots
// begin 194 from the right, so 400 leaves 8 between them.
constexpr float PreviewLeast = 400.0f;  // Its two sample buttons at the left and two slots at the right, apart.
constexpr float EditHeight = 60.0f, ResetHeight = 50.0f, ButtonGap = 10.0f;  // The editor's two buttons.
constexpr float ButtonsHeight = EditHeight + ButtonGap + ResetHeight + ButtonGap;
constexpr float ButtonsLeast = 240.0f;  // Beside the preview.
constexpr float BesideGap = 16.0f;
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

    // A local copy of the mode in force on this kind of device. It is written back only on a
    // change, so merely drawing the row doesn't replace the stored value.
    MiniMapMode miniMap = prefs.MiniMapFor(Settings::IsMobile());
    if (column.Choice("Миникарта", MiniMapNames, miniMap, 150.0f)) prefs.MiniMap = static_cast<int>(miniMap);
    // Without a map there is no size to set, and the column ends a row earlier.
    if (miniMap == MiniMapMode::Off) return;
    column.SliderRow("Размер миникарты", Pct(prefs.MiniMapScale), prefs.MiniMapScale,
                     {HudPrefs::MinMiniMap, HudPrefs::MaxMiniMap});
}

}  // namespace

// Where the two columns stack, in a window near square, the preview and the buttons under it would pass the page's
// foot: they stand side by side instead, when the page is wide enough for both. What still passes it scrolls.
float HudTab::Draw(const Rect& body) {
    const float u = _ui.U;
    const SettingsColumn page(_ui, body);
    SettingsColumn left = page.FirstHalf();
    DrawLooks(left);
    SettingsColumn right = page.SecondHalf(left);
    // The stack needs 120 + 12 + 130 = 262 units below the right half's top. The help text isn't
    // counted: it may pass the foot and scroll.
    const bool under = right.Y + (PreviewHeight + PreviewGap + ButtonsHeight) * u <= body.YMax();
    // Side by side takes 400 + 16 + 240 = 656 units of width. A narrower column stacks even when
    // that passes the foot.
    if (!under && right.Width >= (PreviewLeast + BesideGap + ButtonsLeast) * u) {
        DrawBeside(right);
    } else {
        DrawPreview(right.Row(PreviewHeight));
        right.Skip(PreviewHeight + PreviewGap);
        DrawEditorButtons(right);
    }
    right.Note(Settings::TouchMode() ? TouchHelp : DesktopHelp, HelpHeight);
    return Max(left.Y, right.Y);
}

void HudTab::DrawBeside(SettingsColumn& column) {
    const float u = _ui.U;
    const float previewWidth = PreviewLeast * u, skip = previewWidth + BesideGap * u;
    DrawPreview(column.Row(PreviewHeight).WithWidth(previewWidth));
    // A column of its own, with its own running top: the buttons move that one down and leave
    // `column` where the preview began.
    SettingsColumn buttons(_ui, {column.X + skip, column.Y, column.Width - skip, 0.0f});
    DrawEditorButtons(buttons);
    // Moves past the taller of the two, here the preview with its gap: 132 units against 130.
    column.Skip(Max(PreviewHeight + PreviewGap, ButtonsHeight));
}

void HudTab::DrawPreview(const Rect& box) const {
    // The samples only show, so the other passes have nothing to do here.
    if (!Gui::IsRepaint()) return;
    const float u = _ui.U;
    const auto square = [&](float x, float side) { return Rect(x, box.CenterY() - side * 0.5f, side, side); };
    Paint::Round(box, {0.35f, 0.42f, 0.36f, 0.5f}, 12.0f * u);

    // The second sample is this rectangle moved right, so both keep one size and one centre line
    // at any scale.
    const Rect jump = square(box.X + 16.0f * u, SampleSide * u * Settings::Hud.ButtonScale);
    _painter.DrawControl({.Id = "preview", .Label = "Прыжок", .Icon = HudIcon::Jump, .Rect = jump});
    _painter.DrawControl(
        {.Id = "preview", .Label = "Голос", .Icon = HudIcon::Mic, .Rect = jump.WithX(jump.XMax() + 14.0f * u)});

    // The current slot and the one after it, which wraps from the last slot to slot 0.
    for (const int next : {0, 1}) {
        const int slot = (_root.HotbarSlot + next) % Inventory::HotbarSlots;
        // The first slot starts 194 units from the right edge and the second 100, so the pair ends
        // 16 short of it, the margin that the samples have at the left.
        const float x =
            box.XMax() - (2.0f * SampleSide + 26.0f) * u + static_cast<float>(next) * (SampleSide + 10.0f) * u;
        DrawHotbarSlot(_ui, square(x, SampleSide * u), _root, slot, next == 1);
    }
}

void HudTab::DrawEditorButtons(SettingsColumn& column) {
    const bool touch = Settings::TouchMode();
    // Outside touch mode the button is disabled, and the help text under it then tells how to get
    // there.
    if (_ui.Btn(column.Row(EditHeight), "Изменить расположение кнопок", {.Enabled = touch, .Picked = touch})) {
        _editor.Start(EditGroupKind::Foot);
    }
    column.Skip(EditHeight + ButtonGap);
    if (_ui.Btn(column.Row(ResetHeight), "Сбросить расположение и размеры", {.Style = &_ui.Styles.BtnSmall})) {
        Settings::Hud.ResetLayout();
        // Set by hand, as this change goes through none of the rows that mark the settings dirty.
        Settings::Dirty = true;
    }
    column.Skip(ResetHeight + ButtonGap);
}

}  // namespace OstrelKethra::Client
