// The small overlays of an inventory slot: the round count, the loaded mark, the wear bar and the attachments.
#pragma once

#include <string>

#include "shared/core/ItemStack.h"

namespace OstrelKethra::Shared::SlotBadges {

struct Rgb {
    float R = 0.0f, G = 0.0f, B = 0.0f;
};

bool ShowsRounds(ItemId item);
bool ShowsLoadedIcon(ItemId item);
bool ShowsBar(ItemId item);

// A bow has no magazine: it counts as loaded while there are arrows to hand.
bool Loaded(ItemId item, int rounds, int arrowsCarried);
// Short enough to never allocate.
std::string RoundsText(int rounds);

// The length of the wear bar. While anything is left, it is at least as long as it is high.
float BarFill(float fraction, float width, float height);
Rgb BarColor(float fraction);

// Reads like "Модули 1/2: прицел ●, дуло ○"; empty for an item without slots.
std::string SlotsText(const ItemStack& stack);

}  // namespace OstrelKethra::Shared::SlotBadges
