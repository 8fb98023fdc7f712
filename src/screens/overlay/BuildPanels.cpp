/*
 * Draws the build pill and the hammer panel from the state that the game root, the client and the
 * on-screen controls hold. The pill is measured before it is drawn, because on touch its name may
 * be refitted and its centre moved to clear the stats box and the top buttons; its final rectangle
 * is left in the shared state. The hammer panel does no layout of its own for the rows: it draws
 * over the rectangles that the controls have set, so those must be current when it runs. Both
 * panels reuse one text buffer, which holds a text only until the next one is written.
 */
#include "screens/overlay/BuildPanels.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "base/Math.h"
#include "net/client/GameClient.h"
#include "screens/controls/OnScreenControls.h"
#include "screens/overlay/CostChips.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"
#include "shared/core/TechTree.h"
#include "shared/world/building/Placement.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/UpgradeRules.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color DoorSwatch{0.5f, 0.55f, 0.6f};
constexpr float PillClearance = 8.0f;
constexpr float PillHeight = 48.0f;
constexpr float NameShrink = 0.6f;  // The smallest share of its font that a piece's name shrinks to in the pill.
constexpr float KeysShrink = 0.6f;  // And the tool keys' line under the hammer panel, to the panel's width.

// The gap goes only between parts, so a first part gets no leading spaces.
void Append(std::string& text, std::string_view part) {
    if (!text.empty()) text += "   ";
    text += part;
}

Color Blend(float health) {
    return Palette::BadCol + (Palette::GoodCol - Palette::BadCol) * Clamp01(health);
}

}  // namespace

// Shift with a digit picks one of the seven sections of the build menu.
std::string_view BuildPanels::DesktopKeys() {
    return "<color=#c8ccd0>ЛКМ — поставить   1–9 — блок   Shift+1–7 — раздел   колесо — по всем   B — выйти</color>";
}

Color BuildPanels::GradeSwatch(BuildGrade grade) {
    switch (grade) {
        case BuildGrade::Wood: return {0.62f, 0.44f, 0.26f};
        case BuildGrade::Stone: return {0.62f, 0.62f, 0.6f};
        case BuildGrade::Metal: return {0.5f, 0.55f, 0.6f};
        case BuildGrade::Steel: return {0.78f, 0.82f, 0.88f};
        default: return {0.82f, 0.72f, 0.42f};
    }
}

// Joins up to four parts: the refusal, the stability, the root's own note and, in front of them
// all, the technology lock.
std::string BuildPanels::GhostNote() const {
    const StructureKind kind = _root.BuildKind();
    const BuildResult result = _root.GhostResult;
    std::string note(result == BuildResult::Ok ? std::string_view() : Build::ResultText(result));
    const bool footing = kind == StructureKind::Foundation || kind == StructureKind::TriFoundation;
    // The percentage is shown only beside these results; with any other refusal the note gives the
    // reason alone. Deployables and both foundations never show it.
    const bool steady = result == BuildResult::Ok || result == BuildResult::TooFar || result == BuildResult::Blocked ||
                        result == BuildResult::Unstable;
    if (!StructureDefs::IsDeployable(kind) && !footing && steady)
        Append(note, fmt::format("Устойчивость {}%", _root.GhostStability));
    if (!_root.GhostNote.empty()) Append(note, _root.GhostNote);
    // The lock is put first even when the spot itself is fine, so a good position does not read as
    // permission to build.
    if (!TechTree::PieceAllowed(kind, &_root.Client->Blueprints)) {
        note = note.empty() ? std::string("Закрыто: откройте в дереве технологий у верстака")
                            : "Закрыто: откройте в дереве технологий у верстака   " + note;
    }
    return note;
}

void BuildPanels::DrawBuildInfo(float cx) {
    const float u = _ui.U;
    const StructureKind kind = _root.BuildKind();
    std::string_view name = StructureDefs::Name(kind);
    const CostList costs = StructureDefs::Cost(kind);
    GuiStyle heading = _ui.Styles.Heading;
    float nameWidth = TextW(heading, name);
    float sum = 0.0f;
    // Each cost takes a 40-unit chip, its count's text and an 18-unit gap. The chip size must
    // match the one passed to CostChips::Draw below, or the pill no longer fits its contents.
    for (const ItemCost& cost : costs) sum += 40.0f * u + TextW(_ui.Styles.Badge, CountText(cost.Count)) + 18.0f * u;
    // The 40 units are 16 before the name, 10 between name and costs, and 14 more on the right.
    const float chrome = sum + 40.0f * u;  // All of the pill but the name.
    if (Settings::TouchMode()) {
        // Where the stats box and the top right buttons leave too little room, the name wraps and shrinks to fit it.
        const float room = TopRoom() - chrome;
        // With 500 free, a chrome of 200 and a name of 360, the name is fitted into 300 and the
        // pill fills the 500 exactly. When the chrome alone uses up the room, the name is left as
        // it is.
        if (nameWidth > room && room > 0.0f) {
            const TextFit::Fitted& fitted = TextFit::WrapInBox(heading, name, room, PillHeight * u, NameShrink);
            heading.FontSize = fitted.Size;
            name = fitted.Text;
            nameWidth = room;
        }
    }
    const float w = nameWidth + chrome;
    // The rectangle passed here is provisional. Only the centre comes back, and the real pill is
    // built from it on the next line.
    if (Settings::TouchMode()) cx = ClearOfTopButtons(cx, {cx - w * 0.5f, _ui.Top + 46.0f * u, w, PillHeight * u});
    const Rect pill{cx - w * 0.5f, _ui.Top + 46.0f * u, w, PillHeight * u};
    _ui.Panel(pill, 0.9f);
    Paint::Shadowed({pill.X + 16.0f * u, pill.Y, nameWidth + 4.0f, PillHeight * u}, name, heading);
    CostChips::Draw(_ui, &_root.Client->Inv, pill.X + 26.0f * u + nameWidth, pill.Y + 4.0f * u, 40.0f * u, costs,
                    false);
    if (_root.HasGhost) {
        _text = GhostNote();
        Paint::Shadowed({cx - 400.0f * u, pill.YMax() + 4.0f * u, 800.0f * u, 26.0f * u}, _text, _ui.Styles.Small);
    }
    // Stored before the touch return below, so it is set in both modes.
    _state.BuildPill = pill;
    if (Settings::TouchMode()) return;
    const Rect picker = _controls.Picker.Area();
    Paint::Shadowed({cx - 450.0f * u, picker.YMax() + 6.0f * u, 900.0f * u, 26.0f * u}, DesktopKeys(),
                    _ui.Styles.Small);
}

// The width free along the pill's row between the stats box and the nearest of the top right buttons.
float BuildPanels::TopRoom() const {
    const float u = _ui.U;
    // The row starts right of the stats box, so buttons that lie wholly to its left do not count.
    const float left = _state.StatusRect(_ui).XMax() + PillClearance * u;
    const Rect row{left, _ui.Top + 46.0f * u, _ui.Width - left, PillHeight * u};
    float right = _ui.SafeRect().XMax();
    // Only shown press buttons that cross the row limit it, and the nearest wins: with a unit
    // scale of 1, a left edge of 300 and buttons at 900 and 1000, the right edge becomes 892 and
    // the room 592. The result can be zero or less, which the caller has to check.
    for (const ControlButton& button : _root.Controls.Buttons) {
        if (!button.Shown() || button.Kind != ControlKind::Press) continue;
        const Rect placed = _root.Controls.PlacedRect(button);
        if (placed.Overlaps(row)) right = Min(right, placed.X - PillClearance * u);
    }
    return right - left;
}

// On a narrow touch screen the buttons of the top right corner reach past the middle: the pill moves left of them,
// though never onto the stats box.
float BuildPanels::ClearOfTopButtons(float cx, const Rect& pill) const {
    float right = pill.XMax();
    for (const ControlButton& button : _root.Controls.Buttons) {
        if (!button.Shown() || button.Kind != ControlKind::Press) continue;
        const Rect placed = _root.Controls.PlacedRect(button);
        // A button that starts left of the pill is ignored, because moving the pill left would not
        // clear it.
        if (placed.Overlaps(pill) && placed.X > pill.X) right = Min(right, placed.X - PillClearance * _ui.U);
    }
    const float leftmost = _state.StatusRect(_ui).XMax() + PillClearance * _ui.U + pill.Width * 0.5f;
    // The overlap is taken off the centre, down to a floor. A pill from 400 to 800 with a button
    // at 760 would move from 600 to 552, but a stats box ending at 360 holds it at 568. The inner
    // Min keeps the floor from pushing a pill right when it already stands further left.
    return Max(cx - (pill.XMax() - right), Min(cx, leftmost));
}

void BuildPanels::DrawHammerPanel() {
    const Structure* piece = _root.HammerTarget.get();
    const Rect panel = _controls.HammerPanel.Panel;
    // A panel without width has not been laid out, so there is nothing to draw on.
    if (!piece || panel.Width <= 0.0f) return;
    const float u = _ui.U;
    _ui.Panel(panel, 0.92f);
    const float x0 = panel.X + 10.0f * u, cw = panel.Width - 20.0f * u, y0 = panel.Y + 10.0f * u;
    _text = fmt::format("<b>{}</b>", StructureDefs::Name(piece->Kind));
    Paint::Shadowed({x0, y0 - 2.0f * u, cw, 24.0f * u}, _text, _ui.Styles.SmallL);

    std::string_view state = StructureDefs::IsGraded(piece->Kind) ? StructureDefs::GradeName(piece->Grade) : "";
    // For a door the lock replaces the grade on this line. Only the lowest bit of Lock is read.
    if (StructureDefs::IsDoor(piece->Kind))
        state = piece->Lock & 1 ? "<color=#ff8a70>заперта кодом</color>" : "<color=#8ee08e>разблокирована</color>";
    const float maxHp = StructureDefs::MaxHp(*piece);
    const bool unbreakable = StructureDefs::Indestructible(piece->Kind);
    // Health is rounded up, so a piece with 0.4 left shows 1 and not 0.
    const std::string health =
        unbreakable ? std::string("не ломается") : fmt::format("{} / {}", CeilToInt(piece->Hp), ToInt(maxHp));
    const Rect line{x0, y0 + 20.0f * u, cw, 18.0f * u};
    Gui::Label(line, fmt::format("<color=#a8acb0>{}</color>", state), _ui.Styles.Note);
    Gui::Label(line, fmt::format("<color=#a8acb0>{}</color>", health), _ui.Styles.NoteR);
    // The lower limit on maxHp also keeps the division below away from zero.
    if (!unbreakable && maxHp > 1.0f) {
        const float share = Clamp01(piece->Hp / maxHp);
        Paint::ProgressBar({x0, y0 + 42.0f * u, cw, 4.0f * u}, share, Blend(share));
    }
    const float editLeft = _root.Client->EditSecondsLeft(*piece);
    // Only the owner sees the time left. It shares the name's line, aligned right, and drops
    // fractions: 125.7 seconds read "2:05".
    if (editLeft > 0.0f && piece->Owner == _root.Client->MyId) {
        const int seconds = static_cast<int>(editLeft);
        Gui::Label({x0, y0, cw, 20.0f * u},
                   fmt::format("<color=#a8acb0>снос {}:{:02}</color>", seconds / 60, seconds % 60), _ui.Styles.NoteR);
    }
    const auto& rows = _controls.HammerPanel.Rows;
    for (int row = 0; row < std::ssize(rows); ++row) DrawUpgradeRow(*piece, row);
    // Repair follows the last upgrade row, or takes the place of the first when there are none.
    DrawRepair(*piece, rows.empty() ? y0 + 50.0f * u : rows.back().Button->Rect.YMax() + 5.0f * u);

    // Set is tested first because it may be null.
    const bool tools = _controls.Set && (_controls.Set->Rotate->Shown() || _controls.Set->Demolish->Shown());
    if (!Settings::TouchMode() && tools) DrawToolKeys(panel);
}

// Under the panel, over the world, so shadowed like the other hints there, and shrunk to the panel's width. The line
// is centred by its measured width: a centred label here lost its shadow.
void BuildPanels::DrawToolKeys(const Rect& panel) const {
    constexpr std::string_view keys = "<color=#9aa0a6>T — повернуть · G — снести</color>";
    const TextFit::Fitted& fitted = TextFit::FitOneLine(_ui.Styles.Note, keys, panel.Width, KeysShrink);
    GuiStyle style = _ui.Styles.Note;
    style.FontSize = fitted.Size;
    // Measured after the new font size is set, or the line would be centred by its old width. The
    // cap keeps it from starting left of the panel when even the smallest size is too wide.
    const float width = Min(panel.Width, TextW(style, fitted.Text));
    Paint::Shadowed({panel.CenterX() - width * 0.5f, panel.YMax() + 2.0f * _ui.U, width, 18.0f * _ui.U}, fitted.Text,
                    style);
}

// The index must be valid in the panel's Rows. The door flag belongs to the whole panel and
// switches cost, swatch and key together.
void BuildPanels::DrawUpgradeRow(const Structure& piece, int index) {
    const float u = _ui.U;
    const HammerPanelLayout::Row& row = _controls.HammerPanel.Rows[index];
    const Rect r = row.Button->Rect;
    const bool door = _controls.HammerPanel.Door;
    const CostList cost = door ? StructureDefs::DoorUpgradeCost(piece.Kind) : UpgradeRules::Cost(piece.Kind, row.Grade);
    const bool has = _root.Client->Inv.Has(cost);
    // A held button shows its highlight whether or not the cost can be paid; the ring below still
    // tells the two apart.
    const Color fill = row.Button->Held ? Color::White.WithAlpha(0.26f)
                       : has            ? Color(0.12f, 0.16f, 0.12f, 0.72f)
                                        : Color(0.2f, 0.07f, 0.06f, 0.72f);
    Paint::Round(r, fill, 10.0f * u);
    Paint::Ring(r, has ? Palette::GoodCol.WithAlpha(0.45f) : Palette::BadCol.WithAlpha(0.5f), Max(1.0f, 1.2f * u),
                10.0f * u);
    Paint::Round({r.X + 9.0f * u, r.CenterY() - 0.21f * r.Height, 0.42f * r.Height, 0.42f * r.Height},
                 door ? DoorSwatch : GradeSwatch(row.Grade), 4.0f * u);
    std::string key;
    // The first row and a door's row answer to R, the others to Alt with the number of their
    // grade. On touch the key stays empty, and the label then takes nearly the whole height
    // instead of the upper half.
    if (!Settings::TouchMode()) key = index == 0 || door ? "R" : fmt::format("Alt+{}", static_cast<int>(row.Grade));
    const float labelX = r.X + 16.0f * u + 0.42f * r.Height;
    Paint::Shadowed({labelX, r.Y + 2.0f * u, r.Width, r.Height * (key.empty() ? 0.96f : 0.52f)},
                    fmt::format("<b>{}</b>", row.Button->Label), _ui.Styles.SmallL);
    if (!key.empty())
        Gui::Label({labelX, r.CenterY(), 80.0f * u, 0.45f * r.Height}, fmt::format("<color=#9aa0a6>{}</color>", key),
                   _ui.Styles.Note);
    const float chip = 0.62f * r.Height;
    // Placed from the right edge by its measured width. The top margin of 0.19 and the chip's 0.62
    // leave 0.19 below, so the chips sit centred in the row.
    CostChips::Draw(_ui, &_root.Client->Inv, r.XMax() - 7.0f * u - CostChips::Width(_ui, cost, chip),
                    r.Y + 0.19f * r.Height, chip, cost, false);
}

void BuildPanels::DrawRepair(const Structure& piece, float y) {
    const std::vector<ItemCost> repair = StructureDefs::RepairCost(piece.Kind, piece.Grade, piece.Hp);
    // An empty list means there is no repair to offer, so the label is left out too.
    if (repair.empty()) return;
    const float u = _ui.U;
    const Rect panel = _controls.HammerPanel.Panel;
    const std::string label =
        Settings::TouchMode() ? "<color=#c8ccd0>Ремонт</color>" : "<color=#c8ccd0>Ремонт (ЛКМ)</color>";
    Gui::Label({panel.X + 10.0f * u, y, 90.0f * u, 26.0f * u}, label, _ui.Styles.Note);
    // Measured at the same chip size as it is drawn, which keeps the right margin exact.
    const float width = CostChips::Width(_ui, repair, 24.0f * u);
    CostChips::Draw(_ui, &_root.Client->Inv, panel.XMax() - 10.0f * u - width, y + u, 24.0f * u, repair, false);
}

}  // namespace OstrelKethra::Client
