/*
 * Draws a chip with icon, text and bar for the running craft, then one for the running research,
 * each from the client's recipe number and remaining time. DrawProgressChips works out place and
 * progress, and ProgressChip only paints what it is given. ProtectionChip stands apart and draws a
 * pill from its arguments alone.
 */
#include "screens/overlay/ProgressChips.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "base/Math.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"
#include "shared/core/Research.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float ChipWidth = 236.0f, ChipHeight = 44.0f, ChipGap = 6.0f;

constexpr Color CraftCol{0.4f, 0.75f, 1.0f}, ResearchCol{0.65f, 0.55f, 1.0f};
constexpr Color ChipBody{0.05f, 0.06f, 0.07f, 0.7f};
constexpr Color Protected{0.2f, 0.32f, 0.18f, 0.85f}, Unprotected{0.16f, 0.17f, 0.19f, 0.85f};

// An id outside the table gives null, which the callers read as nothing running.
const Recipe* RecipeAt(int id) {
    const auto recipes = Items::Recipes();
    return id >= 0 && id < std::ssize(recipes) ? &recipes[id] : nullptr;
}

// Rounding up shows 1 for the last 0.2 seconds, so 0 appears only when the time is out.
int SecondsUp(float seconds) {
    return CeilToInt(seconds);
}

}  // namespace

void ProgressChips::DrawProgressChips() {
    const GameClient& client = *_root.Client;
    const float u = _ui.U;
    const float top = Settings::TouchMode() ? _state.StatusRect(_ui).YMax() + 8.0f * u : _ui.Top + 12.0f * u;
    Rect chip{_ui.Left + 14.0f * u, top, ChipWidth * u, ChipHeight * u};
    if (const Recipe* craft = RecipeAt(client.CraftRecipe); craft && client.CraftQueued > 0) {
        const float left = client.CraftRemainingNow();
        _text = fmt::format("{} с", SecondsUp(left));
        // The count includes the craft in progress, so 3 queued shows +2.
        if (client.CraftQueued >= 2)
            fmt::format_to(std::back_inserter(_text), "  <color=#a8acb0>+{}</color>", client.CraftQueued - 1);
        // The bar fills as time runs down: 2 seconds left of 8 gives 0.75. The floor of 0.01
        // prevents a division by zero.
        ProgressChip(chip, craft->Result, 1.0f - left / Max(craft->Seconds, 0.01f), CraftCol, _text);
        // Moves down only after a craft chip was drawn, so research alone takes the top place.
        chip = chip.Moved(0.0f, (ChipHeight + ChipGap) * u);
    }
    if (const Recipe* research = RecipeAt(client.ResearchRecipe)) {
        const float left = client.ResearchRemainingNow();
        _text = fmt::format("изучение {} с", SecondsUp(left));
        ProgressChip(chip, research->Result, 1.0f - left / Max(Research::Seconds(*research), 0.01f), ResearchCol,
                     _text);
    }
}

void ProgressChips::ProgressChip(const Rect& rect, ItemId item, float fraction, Color colour,
                                 std::string_view text) const {
    const float u = _ui.U;
    Paint::Round(rect, ChipBody, 10.0f * u);
    const float side = rect.Height - 4.0f * u;
    Icons::Draw({rect.X + 3.0f * u, rect.Y + 2.0f * u, side, side}, item);
    // Text and bar both start right of the square icon, 49 units in for a 44 unit chip.
    const float x0 = rect.X + 3.0f * u + side + 6.0f * u;
    Gui::Label({x0, rect.Y + 2.0f * u, rect.XMax() - x0 - 8.0f * u, 0.55f * rect.Height}, text, _ui.Styles.SmallL);
    Paint::ProgressBar({x0, rect.YMax() - 12.0f * u, rect.XMax() - x0 - 10.0f * u, 6.0f * u}, fraction, colour);
}

// A radius of half the height rounds the ends fully, and FitLabel gets the text because the width
// is the caller's choice.
void ProgressChips::ProtectionChip(const Rect& chip, std::string_view text, double protection) const {
    const float u = _ui.U;
    Paint::Round(chip, protection > 0.0 ? Protected : Unprotected, chip.Height * 0.5f);
    TextFit::FitLabel({chip.X + 11.0f * u, chip.Y, chip.Width - 18.0f * u, chip.Height}, text, _ui.Styles.SmallL, false,
                      0.75f);
}

}  // namespace OstrelKethra::Client
