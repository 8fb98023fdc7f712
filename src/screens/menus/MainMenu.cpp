/*
 * Draws the form and acts on its presses in the same pass. The logo comes first, because what room
 * it takes decides where the form's column starts and how wide it is; the rows then follow by
 * offsets, pushed down by the rows of servers. The server and its address are settled before the
 * play button is drawn, so a press finds the root's address up to date.
 */
#include "screens/menus/MainMenu.h"

#include "app/GameRoot.h"
#include "platform/gui/text/RichText.h"
#include "screens/menus/CreditsScreen.h"
#include "screens/menus/Logo.h"
#include "screens/widgets/TextFit.h"
#include "settings/ServerList.h"

namespace OstrelKethra::Client {
namespace {

constexpr int LongestName = 16;
constexpr int LongestAddress = 80;
// The smallest share of its font that the message under the form is drawn at: a failure that names the longest
// address stands on two lines in its box, its address cut short.
constexpr float MessageShrink = 0.8f;

// In units.
constexpr float FormWidth = 620.0f;
constexpr float WideHalf = 560.0f;  // A screen whose half is wider than this has the logo beside the form.
constexpr float Gap = 8.0f;
constexpr float ServerRowPitch = 68.0f;

// The known servers and one more choice, the player's own address, whose index equals the number
// of known servers.
int ServerChoices() {
    return static_cast<int>(ServerList::Known().size()) + 1;
}

// At least 1, as the choice of an own address is there even when no server is known, so it can be
// divided by.
int ServerColumns() {
    return Min(3, ServerChoices());
}

float ServerRows() {
    // Rounded up, so that a last row that is not full still gets its height: 4 choices in 3
    // columns give (4 + 2) / 3 = 2 rows.
    const int rows = (ServerChoices() + ServerColumns() - 1) / ServerColumns();
    return static_cast<float>(rows);
}

}  // namespace

void MainMenu::Draw() {
    const float u = _ui.U;
    Paint::Backdrop({0.06f, 0.07f, 0.08f});
    const Rect form = DrawLogoBesideForm();
    // Only the place and the width of the form's rectangle are used; each row brings its own
    // height.
    const auto row = [&](float top, float height) { return form.Moved(0.0f, top * u).WithHeight(height * u); };
    const float serversHeight = ServerRowPitch * ServerRows();
    _ui.Panel(row(0.0f, 500.0f + serversHeight).Grown(24.0f * u, 0.0f));

    Gui::Label(row(22.0f, 32.0f), "<color=#a8acb0>Имя</color>", _ui.Styles.Label);
    _ui.TextField(row(56.0f, 64.0f), _root.PlayerName, LongestName);
    Gui::Label(row(136.0f, 32.0f), "<color=#a8acb0>Сервер</color>", _ui.Styles.Label);
    DrawServerChoice(row(170.0f, 60.0f));

    const float addressTop = 170.0f + serversHeight;
    const bool idle = !_root.Client;
    DrawAddress(row(addressTop, 64.0f));
    if (_ui.Btn(row(addressTop + 86.0f, 84.0f), idle ? "Играть" : "Подключение…", {.Enabled = idle, .Picked = idle})) {
        _root.Connect();
    }
    DrawTools(row(addressTop + 182.0f, 64.0f));
    TextFit::BoxedLabel(row(addressTop + 258.0f, 60.0f), RichText::Escape(_root.MenuMessage), _ui.Styles.Center,
                        MessageShrink);
}

Rect MainMenu::DrawLogoBesideForm() const {
    const float u = _ui.U;
    const Rect safe = _ui.SafeRect();
    const float half = safe.Width * 0.5f;
    const float width = Min(FormWidth * u, safe.Width - 40.0f * u);
    // Narrow screens stack the logo above the form. With U 1, a safe width of 1100 has a half of
    // 550 and stacks, while 1280 has a half of 640 and puts them side by side.
    if (half <= WideHalf * u) {
        const Rect logo{(_ui.Width - width) * 0.5f, safe.Y + 40.0f * u, width, 90.0f * u};
        DrawLogo(_ui, logo);
        return logo.WithY(safe.Y + 140.0f * u);
    }
    const float logoWidth = Min(half - 80.0f * u, 640.0f * u);
    DrawLogo(_ui,
             Rect::Centered({safe.X + half * 0.5f, _ui.Height * 0.5f}, logoWidth, logoWidth / Branding::LogoAspect()));
    // Leaves at least 24 units on each side of the form within its half, as much as Draw grows the
    // panel by.
    const float besideWidth = Min(width, half - 48.0f * u);
    return {safe.CenterX() + (half - besideWidth) * 0.5f, safe.Y + 30.0f * u, besideWidth, 0.0f};
}

void MainMenu::DrawServerChoice(const Rect& firstRow) {
    const auto known = ServerList::Known();
    const int columns = ServerColumns();
    for (int index = 0; index < ServerChoices(); ++index) {
        const int rowIndex = index / columns;
        const Rect row = firstRow.Moved(0.0f, ServerRowPitch * _ui.U * static_cast<float>(rowIndex));
        // The last index is one past the known servers, so it must take the custom name and not be
        // looked up.
        const std::string_view name = index < std::ssize(known) ? known[index].Name : ServerList::CustomName;
        const ButtonLook look{
            .Enabled = !_root.Client, .Picked = index == ServerList::Selected, .Style = &_ui.Styles.BtnSmall};
        if (!_ui.Btn(ColumnOf(row, index % columns, columns, Gap * _ui.U), name, look)) continue;
        ServerList::Selected = index;
        _root.Address = ServerList::Address();
    }
}

void MainMenu::DrawAddress(const Rect& rect) {
    // Selected has to index a known server whenever the choice is not the custom one.
    if (!ServerList::IsCustom())
        return Gui::Label(rect, ServerList::Known()[ServerList::Selected].Address, _ui.Styles.Center);
    _ui.TextField(rect, ServerList::Custom, LongestAddress);
    // Copied on each draw, since the text can change on any frame, while a known server's address
    // is copied once, when it is pressed.
    _root.Address = ServerList::Custom;
}

void MainMenu::DrawTools(const Rect& row) {
    const ButtonLook look{.Enabled = !_root.Client};
    if (_ui.Btn(ColumnOf(row, 0, 2, Gap * _ui.U), "Редактор рук", look))
        _state.PoseEditorRequested.Raise(ItemId::Pistol);
    if (_ui.Btn(ColumnOf(row, 1, 2, Gap * _ui.U), "Титры", look)) _credits.Open(0.0f);
}

}  // namespace OstrelKethra::Client
