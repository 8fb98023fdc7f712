/*
 * Gives each item its swing style and windup from one switch, and answers which uses and tools
 * strike, cut while held or burn fuel. `StyleOf` and `Windup` both read `SwingOf`, so the two
 * values of an item stay together.
 */
#include "shared/combat/Melee.h"

#include "shared/core/Items.h"

namespace OstrelKethra::Shared::Melee {
namespace {

struct Swing {
    SwingStyle Style;
    float Windup;
};

Swing SwingOf(ItemId item) {
    using enum SwingStyle;
    switch (item) {
        case ItemId::Rock: return {Bash, 0.24f};
        case ItemId::Hatchet:
        case ItemId::MetalHatchet: return {Chop, 0.24f};
        case ItemId::StoneHatchet: return {Chop, 0.28f};
        case ItemId::HeavyAxe: return {Chop, 0.36f};
        case ItemId::Pickaxe:
        case ItemId::MetalPickaxe: return {Pick, 0.3f};
        case ItemId::StoneCrusher: return {Pick, 0.42f};
        case ItemId::Spear: return {Thrust, 0.24f};
        case ItemId::IronSpear: return {Thrust, 0.27f};
        case ItemId::Club: return {Overhead, 0.34f};
        case ItemId::BoneClub: return {Overhead, 0.32f};
        case ItemId::Machete: return {Slash, 0.16f};
        case ItemId::Hammer: return {Tap, 0.16f};
        case ItemId::BoneKnife: return {Stab, 0.1f};
        case ItemId::Katana: return {Heavy, 0.28f};
        case ItemId::Sword: return {Heavy, 0.36f};
        case ItemId::Chainsaw: return {Saw, 0.06f};
        // Also catches a new weapon that has no case yet: it punches with a 0.15 s windup.
        default: return {Punch, 0.15f};
    }
}

}  // namespace

SwingStyle StyleOf(ItemId item) {
    return SwingOf(item).Style;
}

float Windup(ItemId item) {
    return SwingOf(item).Windup;
}

// The building hammer has a use of its own, yet its swing lands a blow too.
bool Strikes(ItemUse use) {
    return use == ItemUse::Melee || use == ItemUse::Hammer;
}

// Separate from the test in `FuelOf`: a new tool that both cuts while held and burns fuel has to
// be added to each.
bool Continuous(ItemId item) {
    return item == ItemId::Chainsaw;
}

ItemId FuelOf(ItemId item) {
    return item == ItemId::Chainsaw ? ItemId::LowGradeFuel : ItemId::None;
}

}  // namespace OstrelKethra::Shared::Melee
