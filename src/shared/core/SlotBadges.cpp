/*
 * Decides which overlays an item's slot shows and computes their text, length and colour. The
 * functions keep no state and draw nothing, so they can be called in any order. The bar's length
 * and colour come from the same remaining fraction, while the attachment text is read from the
 * stack itself.
 */
#include "shared/core/SlotBadges.h"

#include <array>

#include <fmt/format.h>

#include "base/Math.h"
#include "shared/combat/Ranged.h"
#include "shared/combat/Weapons.h"
#include "shared/core/AttachSlots.h"
#include "shared/core/Durability.h"

namespace OstrelKethra::Shared::SlotBadges {
namespace {

struct BarStop {
    float Fraction;
    Rgb Color;
};

// Must rise strictly from 0 to 1: BarColor divides by the gap between neighbours.
constexpr std::array<BarStop, 4> BarStops = {{
    {0.0f, {0.93f, 0.33f, 0.27f}},
    {0.25f, {0.96f, 0.62f, 0.26f}},
    {0.55f, {0.92f, 0.85f, 0.45f}},
    {1.0f, {0.55f, 0.86f, 0.45f}},
}};

Rgb Blend(const Rgb& from, const Rgb& to, float share) {
    return {from.R + share * (to.R - from.R), from.G + share * (to.G - from.G), from.B + share * (to.B - from.B)};
}

}  // namespace

bool ShowsRounds(ItemId item) {
    return Weapons::IsFirearm(item) && !Ranged::IsArrow(item);
}

bool ShowsLoadedIcon(ItemId item) {
    return Ranged::IsArrow(item);
}

bool ShowsBar(ItemId item) {
    return Durability::Has(item);
}

bool Loaded(ItemId item, int rounds, int arrowsCarried) {
    return (item == ItemId::Bow ? arrowsCarried : rounds) > 0;
}

std::string RoundsText(int rounds) {
    return std::to_string(Max(0, rounds));
}

// With width 40 and height 4, a fraction of 0.05 gives 2, raised to 4. The outer Min keeps a bar
// that is higher than wide within its width.
float BarFill(float fraction, float width, float height) {
    if (fraction <= 0.0f) return 0.0f;
    return Min(width, Max(height, Min(fraction, 1.0f) * width));
}

// Finds the two stops around the fraction and eases between them. For 0.4 these are 0.25 and 0.55,
// so `along` is 0.5, and the smoothstep curve leaves it at 0.5.
Rgb BarColor(float fraction) {
    fraction = Clamp01(fraction);
    std::size_t upper = 1;
    while (upper + 1 < BarStops.size() && fraction > BarStops[upper].Fraction) ++upper;
    const BarStop& from = BarStops[upper - 1];
    const BarStop& to = BarStops[upper];
    const float along = (fraction - from.Fraction) / (to.Fraction - from.Fraction);
    return Blend(from.Color, to.Color, (along * along) * (3.0f - 2.0f * along));
}

std::string SlotsText(const ItemStack& stack) {
    const std::span<const AttachSlot> slots = AttachSlots::Of(stack.Item);
    if (slots.empty()) return {};
    std::string text = fmt::format("Модули {}/{}: ", AttachSlots::FilledCount(stack), slots.size());
    for (int index = 0; index < std::ssize(slots); ++index) {
        if (index > 0) text += ", ";
        text += AttachSlots::Name(slots[index]);
        text += AttachSlots::Filled(stack, index) ? " ●" : " ○";
    }
    return text;
}

}  // namespace OstrelKethra::Shared::SlotBadges
