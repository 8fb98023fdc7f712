// Interned names of shader properties and keywords. Making one looks the text up, so code that runs every frame keeps
// its own: `const PropertyId BaseColorId = "_BaseColor";`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace OstrelKethra::Platform {

class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    int Index() const { return _index; }
    // The vector that holds a texture property's tiling (x, y) and offset (z, w): its name followed by "_ST".
    PropertyId Tiling() const;

    bool operator==(const PropertyId&) const = default;

private:
    int _index;
};

using KeywordSet = std::uint64_t;

// A switch that selects a variant of a shader, where it is a preprocessor definition. A program has at most 64.
class Keyword {
public:
    Keyword(std::string_view name);
    Keyword(const char* name) : Keyword(std::string_view(name)) {}

    KeywordSet Bit() const { return _bit; }
    KeywordSet SetIn(KeywordSet set, bool on) const { return on ? set | _bit : set & ~_bit; }

    // One "#define" line for each keyword of the set.
    static std::string Definitions(KeywordSet set);

private:
    KeywordSet _bit;
};

}  // namespace OstrelKethra::Platform
