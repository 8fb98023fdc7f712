/*
 * Parses the text of an enumeration's declaration once, in the constructor, into a list of members
 * and an array of names indexed by value. NameOf then takes one array step, while ValueOf searches
 * the list. The names are views into the text handed in, so that text must outlive the table.
 */
#include "base/EnumNames.h"

#include <algorithm>
#include <string>

#include "base/Utf8.h"

namespace OstrelKethra {

EnumTable::EnumTable(std::string_view memberList) {
    int value = 0;
    for (const std::string_view declaration : Utf8::Split(Utf8::Trim(memberList), ',', false)) {
        const std::vector<std::string_view> sides = Utf8::Split(declaration, '=');
        // Base 0 reads hexadecimal literals too. An explicit value restarts the count: "Low,
        // Medium, High = 5" gives 0, 1 and 5.
        if (sides.size() > 1) value = std::stoi(std::string(sides[1]), nullptr, 0);
        _members.push_back({Utf8::Trim(sides[0]), value++});
    }
    if (_members.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(_members, {}, &Member::Value);
    _lowest = lowest.Value;
    // Values in a gap keep an empty name, which is how NameOf reports that they are no member.
    _namesFromLowest.resize(static_cast<std::size_t>(highest.Value - lowest.Value) + 1);
    // A value that two members share is named by the first.
    for (auto member = _members.rbegin(); member != _members.rend(); ++member)
        _namesFromLowest[static_cast<std::size_t>(member->Value - _lowest)] = member->Name;
}

std::string_view EnumTable::NameOf(int value) const {
    // A value below the lowest wraps round to a huge index, so the one comparison turns away both
    // sides.
    const auto index = static_cast<std::size_t>(static_cast<unsigned>(value) - static_cast<unsigned>(_lowest));
    return index < _namesFromLowest.size() ? _namesFromLowest[index] : std::string_view();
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
