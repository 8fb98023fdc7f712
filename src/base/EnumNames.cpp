#include "base/EnumNames.h"

#include <algorithm>
#include <string>

#include "base/Utf8.h"

namespace OstrelKethra {

EnumTable::EnumTable(std::string_view memberList) {
    int value = 0;
    for (const std::string_view declaration : Utf8::Split(Utf8::Trim(memberList), ',', false)) {
        const std::vector<std::string_view> sides = Utf8::Split(declaration, '=');
        if (sides.size() > 1) value = std::stoi(std::string(sides[1]), nullptr, 0);
        _members.push_back({Utf8::Trim(sides[0]), value++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto member = std::ranges::find(_members, value, &Member::Value);
    return member == _members.end() ? std::string_view() : member->Name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    // Names mostly come spelt as declared, and folding case is slow.
    if (const auto exact = std::ranges::find(_members, name, &Member::Name); exact != _members.end())
        return exact->Value;
    for (const Member& member : _members) {
        if (Utf8::EqualsIgnoreCase(member.Name, name)) return member.Value;
    }
    return std::nullopt;
}

}  // namespace OstrelKethra
