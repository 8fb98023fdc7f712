// Numbers to and from text. Stored text always uses a point; text for the player uses the locale's separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OstrelKethra {

// Formats by a pattern such as "0", "00", "0.0", "0.##" or "+0.0;-0.0": '0' is a digit that always shows, '#' one that
// shows unless it is a trailing zero, and other characters stand as they are. After a ';' comes the pattern for
// negative values, after a second one the pattern for zero. Halves round away from zero, judged on the shortest
// decimal form of the value, and what rounds to zero is never negative.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);

// As FormatNumber, with the decimal separator of the process's locale.
std::string FormatLocal(float value, std::string_view pattern);
std::string FormatLocal(double value, std::string_view pattern);

constexpr std::string_view FormatBool(bool value) {
    return value ? "True" : "False";
}

// The whole text must be the number, apart from white space around it and a leading '+'.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace OstrelKethra
