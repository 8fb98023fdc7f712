/*
 * Lays out the supply crate's window from top to bottom: header, slot grid, take-all button and
 * note, each placed from the end of the one before. SlotCells handles the clicks on single slots,
 * while the button only sends a request for the container. Draw returns the y below the note, so
 * the caller can continue from there.
 */
#include "screens/items/SupplyCrateWindow.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/items/TurretWindow.h"
#include "screens/widgets/TextFit.h"
#include "shared/loot/Airdrops.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HeaderHeight = 74.0f;  // Units.
constexpr float TitleShrink = 0.75f;
constexpr float NoteShrink = 0.7f;  // The smallest share of its font that the smoke line and the note are drawn at.
constexpr Color HeaderFill{0.55f, 0.1f, 0.07f, 0.92f}, HeaderRing{1.0f, 0.45f, 0.3f, 0.5f};
constexpr Color Stripe{1.0f, 0.7f, 0.3f, 0.95f};
constexpr Color TakeTint{0.5f, 0.16f, 0.1f, 0.95f};

}  // namespace

// Fractions are dropped, so 125.9 gives 2:05 and the last second reads 0:00. Expects no negative
// time; the header calls it only with time left.
std::string SmokeClock(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int rest = whole % 60;
    return std::to_string(static_cast<int>(std::floor(seconds / 60.0f))) + ":" + (rest < 10 ? "0" : "") +
           std::to_string(rest);
}

bool SupplyCrateWindow::IsSupplyWindow(const Structure* structure) {
    return structure && structure->Kind == StructureKind::SupplyCrate;
}

void SupplyCrateWindow::DrawHeader(const Structure& crate, float x, float y, float w) const {
    const float u = _ui.U;
    const Rect box{x, y, w, HeaderHeight * u};
    Paint::Round(box, HeaderFill, 10.0f * u);
    Paint::Ring(box, HeaderRing, Max(1.0f, u), 10.0f * u);
    Paint::Round({x + 12.0f * u, y + 14.0f * u, 8.0f * u, HeaderHeight * u - 28.0f * u}, Stripe, 4.0f * u);
    // On one line, shrinking where the third panel is narrow.
    TextFit::FitLabel({x + 30.0f * u, y + 6.0f * u, w - 40.0f * u, 34.0f * u},
                      "<b>АВИАСБРОС</b>  <color=#ffd0b0>военный груз</color>", _ui.Styles.Label, false, TitleShrink);
    // The client is asked only while the crate smokes. Zero stands for both no smoke and time run
    // out, and picks the line without a clock.
    const float left = Airdrops::Smoking(crate) ? _root.Client->SmokeLeft(crate.Id) : 0.0f;
    const std::string smoke = left > 0.0f
                                  ? "Красный дым ещё " + SmokeClock(left) + " — его видно издалека, сюда могут идти"
                                  : std::string("Дым рассеялся");
    TextFit::BoxedLabel({x + 30.0f * u, y + 38.0f * u, w - 40.0f * u, 28.0f * u},
                        "<color=#ffe2d0>" + smoke + "</color>", _ui.Styles.Note, NoteShrink);
}

float SupplyCrateWindow::Draw(const Structure& crate, const Inventory& inventory, int container, float x, float y,
                              float w, float side, float gap) {
    const float u = _ui.U;
    DrawHeader(crate, x, y, w);
    const int columns = WindowColumns(w, side, gap);
    const float gridTop = y + HeaderHeight * u + 12.0f * u;
    _cells.DrawGrid(inventory, container, x, gridTop, side, gap, columns);
    // Rounds up with the same column count that the grid was drawn with, so the button clears the
    // last row: 14 slots in 6 columns take 3 rows.
    const int rows = (inventory.Size() + columns - 1) / columns;
    // Each row's step includes a gap, and the one after the last row is taken off again. With side
    // 80, gap 6 and 3 rows, the button starts 258 - 6 = 252 plus 6 units below the grid's top.
    const float buttonY = gridTop + (side + gap) * static_cast<float>(rows) - gap + 6.0f * u;
    // True as soon as the crate holds anything, not only when each slot is taken; an empty crate
    // leaves the button disabled.
    const bool full = !inventory.IsEmpty();
    if (_ui.Btn({x, buttonY, Min(w, 360.0f * u), 60.0f * u}, "Забрать всё", {.Enabled = full, .Tint = TakeTint})) {
        _root.Client->SendTakeAll(container);
    }
    const float note = buttonY + 60.0f * u + 8.0f * u;
    TextFit::BoxedLabel({x, note, w, 40.0f * u},
                        "<color=#8a8e94>Пустой ящик исчезнет. Ещё сигнальная ракета — ещё один самолёт.</color>",
                        _ui.Styles.Note, NoteShrink);
    return note + 40.0f * u;
}

}  // namespace OstrelKethra::Client
