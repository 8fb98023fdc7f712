// The preference file's text, read and written. The reader keeps every value that it can read and bounds how deep a
// value may nest, so that no file can drive it, or the writer after it, into a stack overflow or a file of gigabytes.
// It takes any bytes, so that a fuzzer can drive it. Private to the preference store.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace OstrelKethra::Platform::PreferenceText {

constexpr std::size_t MostBytes = 2 * 1024 * 1024;  // A larger file is not read at all.
constexpr int MostDepth = 16;  // Arrays and objects within arrays and objects, below the top object.

struct Reading {
    nlohmann::json Values = nlohmann::json::object();
    // Every byte was read as it stands. Otherwise some values were left out (nested too deep, a number beyond any
    // double, a setting whose text is broken, what followed a fault on no later line that begins a setting) or
    // repaired (text that is not UTF-8), and Values holds the rest.
    bool Whole = true;
};

Reading Read(std::string_view text);

// Indented, unless that would make the file larger than a reader takes.
std::string Write(const nlohmann::json& values);

}  // namespace OstrelKethra::Platform::PreferenceText
