/*
 * Draws the administrator's panel over a dimmed screen: a title, a row of tabs with a close
 * button, and the body of the chosen tab. The tab row is handled before the body, so a click on a
 * tab already shows its body in the same pass, and a click on the close button leaves the body
 * out. The tab index is the shared state: DrawTabs sets it through ShowTab, and the actions tab
 * can move it to the map.
 */
#include "screens/admin/AdminPanel.h"

#include <array>

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/overlay/ToastQueue.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color BackdropCol{0.03f, 0.04f, 0.05f, 0.82f};
constexpr std::array<std::string_view, 3> AdminTabs{"Действия", "Предметы", "Карта"};

// In units.
constexpr float WidestTab = 170.0f, TabGap = 6.0f;

}  // namespace

// The fade has to be ended on both ways out, or it would stay open for whatever is drawn next.
// Toasts come after it, so they don't fade with the panel, and they are skipped in the pass that
// closes it.
void AdminPanel::Draw() {
    const float u = _ui.U;
    Paint::Backdrop(BackdropCol);
    _ui.BeginScreenFade("admin");
    if (!DrawPanel(_ui.SafeRect().Inset(16.0f * u))) return _ui.EndScreenFade();
    _ui.EndScreenFade();
    _toasts.DrawToasts(_ui.Width / 2.0f, _ui.Height - _ui.Bottom - 64.0f * u, true);
}

// False where its close button shut it.
bool AdminPanel::DrawPanel(const Rect& panel) {
    const float u = _ui.U;
    _ui.Panel(panel);
    const Gui::PanelFrame frame(panel);
    const float x = panel.X + 14.0f * u, width = panel.Width - 28.0f * u, y0 = panel.Y + 14.0f * u;
    Paint::Shadowed({x, y0, 300.0f * u, 54.0f * u}, "Админ-панель", _ui.Styles.Heading);
    const float top = DrawTabs(x, y0, width);
    // DrawTabs clears the flag when the close button is pressed. A teleport from the map clears it
    // too, but only after this test, so that pass still finishes as an open one.
    if (!_root.AdminOpen) return false;

    GameClient& client = *_root.Client;
    const Rect area = Rect::FromEdges(x, top, x + width, panel.YMax() - 14.0f * u);
    if (_adminTab == 0) {
        // The callback sets the index directly instead of calling ShowTab, so the scroll positions
        // survive the jump to the map.
        _actions.Draw(client, area, [this] { _adminTab = 2; });
    } else if (_adminTab == 1) {
        _items.Draw(client, area);
    } else {
        _map.Draw(client, area);
    }
    return true;
}

// An index outside the tabs goes to the nearest one: -1 opens the first and 7 the last.
void AdminPanel::ShowTab(int tab) {
    _adminTab = Clamp(tab, 0, static_cast<int>(AdminTabs.size()) - 1);
    _items.ResetScroll();
    _actions.ResetScroll();
}

float AdminPanel::DrawTabs(float x, float y0, float width) {
    const float u = _ui.U;
    const float tabs = static_cast<float>(AdminTabs.size());
    // The row shares its line with the title (300 units), the close button (150) and 20 of
    // spacing. At a width of 700 units each tab gets (700 - 470) / 3 = 76.7, of which 70.7 remain
    // for the button after its gap.
    float tabWidth = Min(WidestTab * u, (width - 300.0f * u - 150.0f * u - 20.0f * u) / tabs);
    float start = x + width - 150.0f * u - 10.0f * u - tabs * tabWidth, rowY = y0;
    // A row of their own, under the title, where the title leaves the tabs too little room, or a tab too little for
    // its name; there they share the panel's width.
    if (start < x + 220.0f * u || !_ui.TabsHoldNames(AdminTabs, tabWidth - TabGap * u)) {
        start = x;
        rowY = y0 + 54.0f * u + 6.0f * u;
        // Each button is drawn one gap narrower than its share, so one gap is added before
        // dividing: at 400 units, 406 / 3 = 135.3 each, and the last button ends exactly at 400.
        tabWidth = Min(WidestTab * u, (width + TabGap * u) / tabs);
    }
    for (int i = 0; i < static_cast<int>(AdminTabs.size()); ++i) {
        const Rect tab{start + tabWidth * static_cast<float>(i), rowY, tabWidth - TabGap * u, 54.0f * u};
        if (_ui.Btn(tab, AdminTabs[i], {.Picked = _adminTab == i, .Style = &_ui.Styles.BtnSmall})) {
            ShowTab(i);
        }
    }
    if (_ui.Btn({x + width - 150.0f * u, y0, 150.0f * u, 54.0f * u}, "Закрыть", {.Style = &_ui.Styles.BtnSmall})) {
        _root.AdminOpen = false;
    }
    // The body starts 12 units below whichever row the tabs ended up on.
    return rowY + 54.0f * u + 12.0f * u;
}

}  // namespace OstrelKethra::Client
