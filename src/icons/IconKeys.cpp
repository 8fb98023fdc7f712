/*
 * Writes items and structures as text keys and reads them back. A key is a prefix for the sort of
 * thing, then its name or number, then for some items a suffix for the loaded state. ParseKey
 * takes the suffix off first, then tries the item prefix and the structure prefix in turn.
 */
#include "icons/IconKeys.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client::IconModels {
namespace {

constexpr std::string_view ItemPrefix = "i/";
constexpr std::string_view StructPrefix = "s/";
constexpr std::string_view LoadedSuffix = "+loaded";
constexpr std::string_view EmptySuffix = "+empty";

template <typename Enum>
std::string Prefixed(std::string_view prefix, Enum value) {
    // A value without a name is written as its number, which ParseSubject can read back.
    return IsDefined(value) ? fmt::format("{}{}", prefix, NameOf(value))
                            : fmt::format("{}{}", prefix, static_cast<int>(value));
}

template <typename Enum>
std::optional<Enum> ParseSubject(std::string_view key, std::string_view prefix) {
    if (!key.starts_with(prefix)) return std::nullopt;
    key.remove_prefix(prefix.size());
    // A number need not belong to a defined member. One outside 0 to 255 goes on to the name test.
    if (const auto number = ParseInt(key); number && *number >= 0 && *number <= 255) return static_cast<Enum>(*number);
    const std::optional<Enum> member = ParseEnum<Enum>(key);
    // The name has to match exactly, so that another spelling ParseEnum may accept does not become
    // a second key for the same member.
    return member && NameOf(*member) == key ? member : std::nullopt;
}

}  // namespace

std::string Key(ItemId id) {
    return Prefixed(ItemPrefix, id);
}

std::string Key(ItemId id, bool loaded) {
    return Key(id).append(loaded ? LoadedSuffix : EmptySuffix);
}

std::string Key(StructureKind kind) {
    return Prefixed(StructPrefix, kind);
}

std::vector<std::string> AllKeys() {
    std::vector<std::string> keys;
    for (const ItemDef& item : Items::All()) keys.push_back(Key(item.Id));
    for (const ItemId id : LoadVariants) keys.insert(keys.end(), {Key(id, true), Key(id, false)});
    // Leaves out the first kind listed, which gets no key here.
    for (const StructureKind kind : EnumValues<StructureKind>().subspan(1)) keys.push_back(Key(kind));
    return keys;
}

std::optional<ParsedKey> ParseKey(std::string_view key) {
    // Stays empty without a suffix, which is not the same as false: "i/5" gives item 5 with no
    // state, "i/5+empty" gives item 5 with false.
    std::optional<bool> loaded;
    if (key.ends_with(LoadedSuffix) || key.ends_with(EmptySuffix)) {
        loaded = key.ends_with(LoadedSuffix);
        key = key.substr(0, key.rfind('+'));
    }
    if (const auto id = ParseSubject<ItemId>(key, ItemPrefix)) return ParsedKey{*id, loaded};
    if (const auto kind = ParseSubject<StructureKind>(key, StructPrefix)) return ParsedKey{*kind, loaded};
    return std::nullopt;
}

}  // namespace OstrelKethra::Client::IconModels
