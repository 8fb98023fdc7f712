// How long a melee swing lasts: long enough to recover after the blow, and no longer than the item lets it be used
// again.
#include "shared/combat/Melee.h"
#include "shared/core/Items.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float BareSwing = 0.6f;
constexpr float CooldownShare = 0.95f;
constexpr float ShortestRecovery = 0.25f, LongestRecovery = 0.62f;

}  // namespace

float WorldView::SwingLength(ItemId item) {
    if (item == ItemId::None || item == ItemId::Count) return BareSwing;
    const float windup = Melee::Windup(item);
    return Clamp(CooldownShare * Items::Get(item).Cooldown, windup + ShortestRecovery, windup + LongestRecovery);
}

}  // namespace OstrelKethra::Client
