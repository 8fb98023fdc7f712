// The holds that a sweep of the body's states runs through, one item of each, and the two bodies it watches.
#pragma once

#include <string_view>

#include "avatar/driver/CharacterLibrary.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Testing {

using Shared::ItemId;

struct SweptHold {
    const char* Name;
    ItemId Item;
};
inline constexpr SweptHold SweptHolds[]{
    {"long gun", ItemId::AssaultRifle}, {"handgun", ItemId::Pistol},     {"bow", ItemId::Bow},
    {"spear", ItemId::Spear},           {"one-handed", ItemId::Machete}, {"two-handed tool", ItemId::Pickaxe},
    {"throwable", ItemId::BlastCharge}, {"consumable", ItemId::Bandage}, {"empty hands", ItemId::None},
};

struct SweptBody {
    const char* Name;
    std::string_view Look;
};
inline constexpr SweptBody SweptBodiesOf[]{{"other", Client::CharacterLibrary::BotLook},
                                           {"own", Client::CharacterLibrary::DefaultPlayerLook}};

}  // namespace OstrelKethra::Testing
