// Enumerations that know their members' names, from the one list that declares them:
//
//     OSTREL_ENUM(Tier, std::uint8_t, Low, Medium, High = 5);
//     NameOf(Tier::Low) == "Low";  ParseEnum<Tier>("high") == Tier::High;  EnumValues<Tier>().size() == 3;
//
// Use it at namespace scope. Explicit values must be integer literals.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#define OSTREL_ENUM(Name, Underlying, ...)                        \
    enum class Name : Underlying { __VA_ARGS__ };                 \
    [[maybe_unused]] constexpr const char* EnumMemberList(Name) { \
        return #__VA_ARGS__;                                      \
    }                                                             \
    static_assert(true)

namespace OstrelKethra {

template <typename Enum>
concept NamedEnum = requires(Enum value) {
    EnumMemberList(value);
};

// The members of one enumeration, parsed from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value = 0;
    };

    explicit EnumTable(std::string_view memberList);

    template <NamedEnum Enum>
    static const EnumTable& Of() {
        static const EnumTable table(EnumMemberList(Enum{}));
        return table;
    }

    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    std::span<const Member> Members() const { return _members; }

private:
    std::vector<Member> _members;
    // Messages check every enumeration they read, so a name is looked up by its value in one step: by the value's
    // distance from the lowest.
    int _lowest = 0;
    std::vector<std::string_view> _namesFromLowest;
};

// Empty for a value that is no member.
template <NamedEnum Enum>
std::string_view NameOf(Enum value) {
    return EnumTable::Of<Enum>().NameOf(static_cast<int>(value));
}

template <NamedEnum Enum>
bool IsDefined(Enum value) {
    return !NameOf(value).empty();
}

// Ignores case.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

// In the order of the declaration.
template <NamedEnum Enum>
std::span<const Enum> EnumValues() {
    static const std::vector<Enum> values = [] {
        std::vector<Enum> list;
        for (const auto& member : EnumTable::Of<Enum>().Members()) list.push_back(static_cast<Enum>(member.Value));
        return list;
    }();
    return values;
}

}  // namespace OstrelKethra
