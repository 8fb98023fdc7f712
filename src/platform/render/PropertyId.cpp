/*
 * Numbers each distinct name from zero in the order of first use, with one table for properties
 * and another for keywords. A PropertyId keeps its number, a Keyword turns it into a bit. Names
 * are never removed, so a number holds for the whole run, but may differ in the next.
 */
#include "platform/render/PropertyId.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace OstrelKethra::Platform {
namespace {

constexpr int MaxKeywords = 64;

class NameTable {
public:
    int Intern(std::string_view name) {
        const std::scoped_lock lock(_mutex);
        if (const auto known = _indices.find(name); known != _indices.end()) return known->second;
        const int index = static_cast<int>(_names.size());
        // The key views the stored copy, since the caller's text may be gone later.
        _indices.emplace(_names.emplace_back(name), index);
        return index;
    }

    const std::string& NameOf(int index) {
        const std::scoped_lock lock(_mutex);
        return _names[index];
    }

private:
    std::mutex _mutex;
    // A deque does not move its strings as it grows, so the keys and the references from NameOf
    // stay valid.
    std::deque<std::string> _names;
    std::unordered_map<std::string_view, int> _indices;
};

NameTable& PropertyNames() {
    static NameTable table;
    return table;
}

NameTable& KeywordNames() {
    static NameTable table;
    return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) : _index(PropertyNames().Intern(name)) {}

const std::string& PropertyId::Name() const {
    return PropertyNames().NameOf(_index);
}

PropertyId PropertyId::Tiling() const {
    return Name() + "_ST";
}

Keyword::Keyword(std::string_view name) {
    const int index = KeywordNames().Intern(name);
    // Checked before the shift, which is undefined from 64 on. Index 3 gives the bit 8.
    if (index >= MaxKeywords) throw std::length_error("too many shader keywords");
    _bit = KeywordSet{1} << index;
}

std::string Keyword::Definitions(KeywordSet set) {
    std::string lines;
    for (int index = 0; index < MaxKeywords; ++index) {
        if (set >> index & 1) lines += "#define " + KeywordNames().NameOf(index) + " 1\n";
    }
    return lines;
}

}  // namespace OstrelKethra::Platform
