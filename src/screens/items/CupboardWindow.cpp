/*
 * Draws the tool cupboard from top to bottom: protection status, slot grid, daily upkeep chips, a
 * help line, the list of authorized players and the buttons that change it. Slots come from the
 * open inventory, while the rest comes from the client's cupboard record, which may be absent;
 * status, upkeep and list heading then show placeholders, and the names and buttons are left out.
 * Each part hands its lower edge to the next, and the buttons stick to the bottom. Clicks only
 * send operations to the server; the record is never changed here.
 */
#include "screens/items/CupboardWindow.h"

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/gui/text/RichText.h"
#include "screens/widgets/Glyphs.h"
#include "screens/widgets/TextFit.h"
#include "shared/core/GameConfig.h"
#include "shared/core/Upkeep.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

// In units.
constexpr float StatusSide = 34.0f, ChipHeight = 34.0f, RowHeight = 26.0f, ButtonHeight = 54.0f, MaxButton = 260.0f;
constexpr float NoteShrink = 0.7f;  // The smallest share of its font that the help line is drawn at.
constexpr Color EnoughChip{0.1f, 0.2f, 0.1f, 0.7f}, LowChip{0.28f, 0.17f, 0.05f, 0.75f},
    EmptyChip{0.25f, 0.08f, 0.06f, 0.75f};
constexpr Color EnoughText{0.75f, 1.0f, 0.65f}, LowText{1.0f, 0.8f, 0.5f}, EmptyText{1.0f, 0.6f, 0.52f};
constexpr Color JoinTint{0.22f, 0.45f, 0.2f, 0.95f}, ClearTint{0.45f, 0.16f, 0.12f, 0.95f};

}  // namespace

// Picks the Russian form by the last digit, with the teens as the exception: 1 and 21 take one, 3
// and 22 take few, while 5, 11 and 12 take many.
std::string_view Plural(int count, std::string_view one, std::string_view few, std::string_view many) {
    const int ones = count % 10, tens = count % 100;
    if (ones == 1 && tens != 11) return one;
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return few;
    return many;
}

bool CupboardWindow::IsCupboardWindow(const Structure* structure) {
    return structure && structure->Kind == StructureKind::Cupboard;
}

// Returns the lower edge of the button row, the same with or without a record.
float CupboardWindow::Draw(const Inventory& inventory, int container, float x, float y, float w, float bottom,
                           float side, float gap) {
    const float u = _ui.U;
    const GameClient& client = *_root.Client;
    // The client may still hold the record of another cupboard, so it counts only if its id is
    // that of the open container. Otherwise this cupboard would show another one's players and
    // upkeep.
    const CupboardInfo* record =
        client.Cupboard && client.Cupboard->Id == client.OpenContainerId ? &*client.Cupboard : nullptr;
    DrawStatus(record, x, y, w);

    // Held between 3 and 6 columns, so a wide panel does not stretch the grid into one long row.
    const int columns = Clamp(FloorToInt((w + gap) / (side + gap)), 3, 6);
    const float gridTop = y + StatusSide * u + 6.0f * u;
    _cells.DrawGrid(inventory, container, x, gridTop, side, gap, columns);
    const int rows = (inventory.Size() + columns - 1) / columns;
    const float help =
        DrawUpkeep(record, inventory, x, gridTop + (side + gap) * static_cast<float>(rows) + 4.0f * u, w);

    const std::string radius = std::to_string(static_cast<int>(GameConfig::CupboardRadius));
    TextFit::BoxedLabel(
        {x, help, w, 24.0f * u},
        "<color=#8a8e94>Дерево, камень, металлолом и сталь — по материалам построек в радиусе " + radius + " м</color>",
        _ui.Styles.Note, NoteShrink);
    const float listTop = help + 30.0f * u;
    // The buttons sit at the bottom but never rise above the list heading: at u 1 and bottom 600
    // they start at 546, or at 560 if the heading is there.
    const float buttonsY = Max(listTop, bottom - ButtonHeight * u);
    const int listed = record ? static_cast<int>(record->Authed.size()) : 0;
    Gui::Label({x, listTop, w, RowHeight * u},
               "<b>Авторизованы</b>  <color=#8a8e94>" + std::to_string(listed) + "</color>", _ui.Styles.Note);
    if (!record) return buttonsY + ButtonHeight * u;
    DrawList(*record, x, listTop + 28.0f * u, w, buttonsY);
    DrawButtons(*record, container, x, buttonsY, w);
    return buttonsY + ButtonHeight * u;
}

// The starting values are what a missing record shows: dots and a muted lock. Having no buildings
// is tested before the time, because then there is nothing to protect whatever the time says.
void CupboardWindow::DrawStatus(const CupboardInfo* record, float x, float y, float w) const {
    const float u = _ui.U, side = StatusSide * u;
    std::string text = "<color=#a8acb0>…</color>";
    Glyph glyph = Glyph::Lock;
    Color color = MutedCol;
    if (record && record->Pieces <= 0) {
        text = "<color=#a8acb0>Рядом нет построек — содержать нечего</color>";
    } else if (record) {
        const double left = _root.Client->CupboardProtectedNow(*record);
        // A negative time is unlimited protection.
        if (left > 0.0 || left < 0.0) {
            // Unlimited time has to be named separately: being negative, it would fail the
            // comparison and be coloured as running out.
            const bool longLeft = left < 0.0 || left > LongProtection;
            text = std::string("Защищено <b><color=") + (longLeft ? "#9be07a" : "#ffb04a") + ">" +
                   Upkeep::FormatTime(left, false) + "</color></b>";
            color = longLeft ? GoodCol : Accent;
        } else {
            text = "<color=#ff7a60><b>Не защищено</b></color>  <color=#a8acb0>постройки гниют</color>";
            glyph = Glyph::Crack;
            color = BadCol;
        }
    }
    DrawGlyph({x, y + 3.0f * u, side - 6.0f * u, side - 6.0f * u}, glyph, color);
    TextFit::FitLabel({x + side + 2.0f * u, y, w - side, side}, text, _ui.Styles.Label, false, 0.7f);
}

// Returns the y under the last line of chips. The dash shown when there are none fills the first
// line, so the content below keeps its place.
float CupboardWindow::DrawUpkeep(const CupboardInfo* record, const Inventory& inventory, float x, float y,
                                 float w) const {
    const float u = _ui.U;
    std::string header = "<b>Содержание в сутки</b>";
    if (record && record->Pieces >= 1) {
        header += "  <color=#8a8e94>" + std::to_string(record->Pieces) + " " +
                  std::string(Plural(record->Pieces, "постройка", "постройки", "построек")) + "</color>";
    }
    Gui::Label({x, y, w, 26.0f * u}, header, _ui.Styles.Note);

    float chipX = x, chipY = y + 28.0f * u;
    bool any = false;
    for (std::size_t i = 0; record && i < Upkeep::Resources.size(); ++i) {
        // Daily runs parallel to Upkeep::Resources, so both must keep the same order and length.
        const int daily = record->Daily[i];
        if (daily <= 0) continue;
        const int have = inventory.CountOf(Upkeep::Resources[i]);
        // The number is the daily need, not the stock; what the cupboard holds shows only in the
        // colour.
        const std::string text = CountText(daily);
        const float width = 34.0f * u + TextW(_ui.Styles.Badge, text) + 14.0f * u;
        if (chipX + width > x + w) {
            chipX = x;
            chipY += 40.0f * u;
        }
        const Rect chip{chipX, chipY, width, ChipHeight * u};
        // Since daily is above 0 here, nothing held can never count as enough. For a need of 100,
        // 120 held is enough, 40 is low and 0 is empty.
        const bool enough = have >= daily, empty = have == 0;
        Paint::Round(chip, enough ? EnoughChip : empty ? EmptyChip : LowChip, 8.0f * u);
        Icons::Draw({chipX + 2.0f * u, chipY + 2.0f * u, 30.0f * u, 30.0f * u}, Icons::Item(Upkeep::Resources[i]));
        GuiStyle badge = _ui.Styles.Badge;
        badge.Alignment = GuiAlign::MiddleLeft;
        badge.TextColor = enough ? EnoughText : empty ? EmptyText : LowText;
        Gui::Label({chipX + 34.0f * u, chipY, width - 34.0f * u, ChipHeight * u}, text, badge);
        chipX += width + 6.0f * u;
        any = true;
    }
    if (!any) Gui::Label({x, chipY, w, ChipHeight * u}, "<color=#8a8e94>—</color>", _ui.Styles.Note);
    return chipY + ChipHeight * u + 6.0f * u;
}

// Draws as many names as fit above the buttons, keeping 8 units clear of them, and sums up the
// rest in one line.
void CupboardWindow::DrawList(const CupboardInfo& record, float x, float y, float w, float buttonsY) const {
    const float u = _ui.U, row = RowHeight * u;
    const int count = static_cast<int>(record.Authed.size());
    const int me = _root.Client->MyId;
    float rowY = y;
    if (count == 0) {
        if (rowY + row <= buttonsY - 8.0f * u) {
            Gui::Label({x, rowY - 4.0f * u, w, row}, "<color=#8a8e94>Список пуст — строить здесь может любой</color>",
                       _ui.Styles.Note);
        }
        return;
    }
    for (int i = 0; i < count; ++i, rowY += 0.8f * row) {
        // Checked before each name, so the remainder takes the place of the first that does not
        // fit. At u 1, y 100 and buttonsY 180 the names at 100, 120.8 and 141.6 end by 172, the
        // fourth would not, and five players give three names and a remainder of 2.
        if (rowY + row > buttonsY - 8.0f * u) {
            Gui::Label({x, rowY - 4.0f * u, w, row}, "<color=#8a8e94>и ещё " + std::to_string(count - i) + "</color>",
                       _ui.Styles.Note);
            return;
        }
        const CupboardInfo::Listed& entry = record.Authed[i];
        const bool mine = entry.Id == me;
        Paint::Round({x, rowY + 3.0f * u, 8.0f * u, 8.0f * u}, mine ? GoodCol : MutedCol, 4.0f * u);
        // Player names may contain tag characters. They are escaped before our own tags go around
        // them; the other way round our tags would be shown as text.
        const std::string name = RichText::Escape(entry.Name);
        Gui::Label({x + 16.0f * u, rowY - 6.0f * u, w - 16.0f * u, row},
                   mine ? "<b>" + name + "</b> <color=#8a8e94>(вы)</color>" : name, _ui.Styles.Note);
    }
}

// The first button joins or leaves depending on the record, so it changes only when a new record
// arrives, not on the click.
void CupboardWindow::DrawButtons(const CupboardInfo& record, int container, float x, float y, float w) {
    const float u = _ui.U;
    GameClient& client = *_root.Client;
    // Two buttons share the width with 10 units between them, up to a limit: at u 1 a width of 400
    // gives 195 each, and 600 gives 260 instead of 295.
    const float width = Min((w - 10.0f * u) / 2.0f, MaxButton * u), height = ButtonHeight * u;
    if (record.Authorized) {
        if (_ui.Btn({x, y, width, height}, "Выйти из списка"))
            client.SendCupboardOp(container, CupboardOp::Deauthorize);
    } else if (_ui.Btn({x, y, width, height}, "Авторизоваться", {.Tint = JoinTint})) {
        client.SendCupboardOp(container, CupboardOp::Authorize);
    }
    if (_ui.Btn({x + width + 10.0f * u, y, width, height}, "Очистить список",
                {.Enabled = !record.Authed.empty(), .Tint = ClearTint})) {
        client.SendCupboardOp(container, CupboardOp::ClearList);
    }
}

}  // namespace OstrelKethra::Client
