// What using each kind of structure means, and the prompt that says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {

struct Structure;

OSTREL_ENUM(InteractKind, std::uint8_t, None, Door, Storage, Oven, Workbench, Cupboard, LootCrate, Breakable, Recycler,
            WreckDoor, Smelter, Pickup);

namespace Interactables {

InteractKind Of(StructureKind kind);
// Using it leads to loot, or to a screen like the loot screen.
bool IsLootTarget(StructureKind kind);
// Nothing for what players build: the interface words those prompts itself.
std::optional<std::string> Hint(const Structure& structure, bool touch);

}  // namespace Interactables
}  // namespace OstrelKethra::Shared
