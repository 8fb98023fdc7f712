// The names of icons: "i/Wood", "i/Bow+loaded", "s/Foundation".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client::IconModels {

inline constexpr ItemId LoadVariants[] = {ItemId::Bow, ItemId::Crossbow};

std::string Key(ItemId id);
std::string Key(ItemId id, bool loaded);
std::string Key(StructureKind kind);

// Items, then load variants, then structures.
std::vector<std::string> AllKeys();

struct ParsedKey {
    std::variant<ItemId, StructureKind> Subject;
    std::optional<bool> Loaded;
};

// The subject is a member's exact name, or a number.
std::optional<ParsedKey> ParseKey(std::string_view key);

}  // namespace OstrelKethra::Client::IconModels
