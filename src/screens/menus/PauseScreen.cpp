/*
 * Draws a column of buttons over a dimmed backdrop and acts on each press at once. The rows hang
 * from one origin, and DrawExits fills the last of them. A press on the social, admin or exit
 * button ends the drawing for that frame, while the other two let it go on.
 */
#include "screens/menus/PauseScreen.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/widgets/TextFit.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ButtonHeight = 66.0f;
constexpr Color AdminTint{0.2f, 0.3f, 0.45f, 0.95f};
constexpr float HelpShrink = 0.8f;  // In the smallest windows the help is cut short rather than run over the buttons.

constexpr std::string_view KeysHelp =
    "<color=#a8acb0>WASD — ходьба, Shift — бег, Пробел — прыжок, C / Ctrl — присесть\n"
    "ЛКМ — удар, ПКМ — прицел, R — перезарядка, E — взять, Tab — вещи, B — строить, 1–6 / колесо — хотбар\n"
    "Enter — чат, V — говорить, P — команда, клан и голос  ·  клавиши меняются в «Настройки → Управление»</color>";

std::string SocialLabel() {
    if (Settings::IsMobile()) return "Команда, клан и голос";
    return std::string("Команда, клан и голос  (").append(KeyBinds::Name(KeyBinds::Act::Social)).append(")");
}

}  // namespace

void PauseScreen::Draw() {
    const float u = _ui.U;
    const float width = Min(580.0f * u, _ui.Width - 40.0f * u);
    // Shorter on mobile, where the help is not drawn: the last button ends at 314 + 66 = 380, and
    // the help would start at 394.
    const float height = Settings::IsMobile() ? 440.0f : 560.0f;
    // Centred, but kept 26 units below the top. With U 1, Top 0 and a panel of 560, a window 1080
    // high gives 260, and one 600 high would give 20, so 26 is taken.
    const Vector2 origin{(_ui.Width - width) * 0.5f, Max(_ui.Top + 26.0f * u, (_ui.Height - height * u) * 0.5f)};
    const auto row = [&](float top, float rowHeight) {
        return Rect(origin.X, origin.Y + top * u, width, rowHeight * u);
    };

    Paint::Backdrop({0.03f, 0.04f, 0.05f, 0.8f});
    _ui.Panel(row(0.0f, height).Grown(22.0f * u, 0.0f));
    Paint::Shadowed(row(12.0f, 54.0f), "TARSEL · Пауза", _ui.Styles.PauseTitle);
    if (_ui.Btn(row(74.0f, ButtonHeight), "Продолжить", {.Picked = true})) _root.Paused = false;
    if (_ui.Btn(row(152.0f, ButtonHeight), "Настройки")) _settings.Open();
    if (_ui.Btn(row(230.0f, ButtonHeight), SocialLabel())) {
        _root.Paused = false;
        _state.SocialOpen = true;
        return;
    }
    if (DrawExits(row(314.0f, ButtonHeight))) return;
    if (Settings::IsMobile()) return;
    TextFit::BoxedLabel(row(394.0f, 110.0f).Grown(10.0f * u, 0.0f), KeysHelp, _ui.Styles.NoteC, HelpShrink);
}

bool PauseScreen::DrawExits(const Rect& row) {
    const bool admin = _root.Client->IsAdmin;
    const float gap = 10.0f * _ui.U;
    // The check for an admin comes first, so for others this button is not even drawn and the exit
    // takes the whole row.
    if (admin && _ui.Btn(ColumnOf(row, 0, 2, gap), "Админ-панель", {.Tint = AdminTint})) {
        _root.Paused = false;
        _root.AdminOpen = true;
        return true;
    }
    if (!_ui.Btn(admin ? ColumnOf(row, 1, 2, gap) : row, "Выйти в меню", {.Tint = Palette::DangerTint})) return false;
    _root.Disconnect();
    return true;
}

}  // namespace OstrelKethra::Client
