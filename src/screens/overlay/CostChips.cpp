#include "screens/overlay/CostChips.h"

#include "icons/Icons.h"
#include "shared/core/Inventory.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client::CostChips {
namespace {

constexpr float ChipGap = 6.0f;  // In units.
constexpr Color ShortFill{0.25f, 0.08f, 0.06f, 0.75f}, EnoughFill{0.1f, 0.2f, 0.1f, 0.7f};
constexpr Color ShortText{1.0f, 0.6f, 0.52f, 1.0f}, EnoughText{0.75f, 1.0f, 0.65f, 1.0f};

float ChipWidth(const Ui& ui, const ItemCost& cost, float height) {
    return TextW(ui.Styles.Badge, CountText(cost.Count)) + height + 12.0f * ui.U;
}

}  // namespace

float Width(const Ui& ui, CostList costs, float height) {
    if (costs.empty()) return 0.0f;
    float total = ChipGap * ui.U * static_cast<float>(costs.size() - 1);
    for (const ItemCost& cost : costs) total += ChipWidth(ui, cost, height);
    return total;
}

float Draw(const Ui& ui, const Inventory* carried, float x, float y, float height, CostList costs, bool centred) {
    const float u = ui.U;
    const float total = Width(ui, costs, height);
    if (centred) x -= total * 0.5f;
    GuiStyle count = ui.Styles.Badge;
    count.Alignment = GuiAlign::MiddleLeft;
    for (const ItemCost& cost : costs) {
        const float w = ChipWidth(ui, cost, height);
        const bool isShort = !carried || carried->CountOf(cost.Item) < cost.Count;
        Paint::Round({x, y, w, height}, isShort ? ShortFill : EnoughFill, 8.0f * u);
        if (!Icons::Draw({x + 2.0f * u, y + 2.0f * u, height - 4.0f * u, height - 4.0f * u}, cost.Item))
            Gui::Label({x, y, height, height}, Items::Get(cost.Item).Name, ui.Styles.SlotName);
        count.TextColor = isShort ? ShortText : EnoughText;
        Gui::Label({x + height, y, w - height, height}, CountText(cost.Count), count);
        x += w + ChipGap * u;
    }
    return total;
}

}  // namespace OstrelKethra::Client::CostChips
