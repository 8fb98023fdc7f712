// What the catalogue knows about one item.
#pragma once

#include <cstdint>
#include <string>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

enum class ItemUse : std::uint8_t { Resource, Melee, Ranged, Food, Heal, Explosive, Armor, Hammer, Drink };

// Also the index of the slot in the wear inventory.
enum class ArmorSlot : std::uint8_t { Head, Body, Legs, Feet, Hands };

struct ItemDef {
    ItemId Id = ItemId::None;
    std::string Name{};
    std::string Desc{};
    int Stack = 1;  // Most that one slot holds.
    ItemUse Use = ItemUse::Resource;
    float PlayerDamage = 0.0f;     // Per hit or projectile.
    float StructureDamage = 0.0f;  // Per hit, projectile or charge.
    float Cooldown = 0.6f;         // Seconds between two uses.
    float Range = 2.5f;            // Metres.
    int GatherWood = 0;            // Yield of a hit on a tree.
    int GatherOre = 0;             // Yield of a hit on a rock.
    float Restore = 0.0f;          // Hunger for food, health for medicine.
    ItemId Ammo = ItemId::None;
    ArmorSlot Slot = ArmorSlot::Head;
    float Protection = 0.0f;  // Share of damage absorbed, 0..1.
    bool CoversFace = false;
    float Water = 0.0f;  // Thirst restored by a portion or a sip.
    bool Component = false;
};

}  // namespace OstrelKethra::Shared
