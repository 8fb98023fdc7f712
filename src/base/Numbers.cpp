/*
 * Formats numbers by a pattern of up to three sections, split by semicolons, for positive,
 * negative and zero values, and parses numbers from text. Format has std::to_chars write the
 * magnitude as plain decimal text, and RoundDigits rounds that text, not the binary value. Compose
 * then sets the digits into the Layout that ParseLayout read from the section.
 */
#include "base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <stdexcept>

#include "base/Math.h"
#include "base/Utf8.h"

namespace OstrelKethra {
namespace {

// The largest double has 309 digits before the point, and the smallest, 5e-324, takes 326
// characters with its zeros.
constexpr std::size_t LongestFixedDouble = 400;

// One section of a pattern, taken apart.
struct Layout {
    std::string_view Prefix, Suffix;
    std::size_t WholeDigits = 0, MinDecimals = 0, MaxDecimals = 0;
};

// The digits run from the first '0' or '#' to the last, and the text around them is kept as it is.
// "x0.0#m" gives the prefix "x", the suffix "m", one whole digit, and one to two decimals.
Layout ParseLayout(std::string_view section) {
    const std::size_t first = section.find_first_of("0#");
    if (first == std::string_view::npos) throw std::invalid_argument("number pattern without digits");
    std::size_t end = section.find_last_of("0#") + 1;
    if (end < section.size() && section[end] == '.') ++end;  // "0." shows no point when it has no decimals.
    const std::string_view digits = section.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point, one past the whole part would lie beyond the end, where substr throws; Min
    // stops it there.
    const std::string_view decimals = digits.substr(Min(whole.size() + 1, digits.size()));
    return {.Prefix = section.substr(0, first),
            .Suffix = section.substr(end),
            .WholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .MinDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
            .MaxDecimals = decimals.size()};
}

// Section 0 exists for every pattern, even an empty one, so Format may dereference it unchecked.
std::optional<std::string_view> SectionOf(std::string_view pattern, int index) {
    for (; index > 0; --index) {
        const std::size_t end = pattern.find(';');
        if (end == std::string_view::npos) return std::nullopt;
        pattern.remove_prefix(end + 1);
    }
    return pattern.substr(0, pattern.find(';'));
}

// Carries from the right: "199" becomes "200", and "999" grows to "1000".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

// The digits of `magnitude` ("12.345") rounded to `decimals` places, without the point.
std::string RoundDigits(std::string_view magnitude, std::size_t decimals) {
    std::string digits(magnitude.substr(0, magnitude.find('.')));
    const std::string_view fraction = magnitude.substr(Min(digits.size() + 1, magnitude.size()));
    for (std::size_t place = 0; place < decimals; ++place) digits += place < fraction.size() ? fraction[place] : '0';
    // The first dropped digit decides alone, so halves go away from zero: "12.345" to two places
    // is "1234", then "1235".
    if (fraction.size() > decimals && fraction[decimals] >= '5') AddOne(digits);
    return digits;
}

std::string Compose(std::string_view magnitude, const Layout& layout, char separator) {
    const std::string digits = RoundDigits(magnitude, layout.MaxDecimals);
    // Counted from the end, because a carry can lengthen the whole part: "9.96" to one place comes
    // back as "100", which splits into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - layout.MaxDecimals);
    std::string decimals = digits.substr(whole.size());
    if (whole.size() < layout.WholeDigits) whole.insert(0, layout.WholeDigits - whole.size(), '0');
    while (decimals.size() > layout.MinDecimals && decimals.back() == '0') decimals.pop_back();

    std::string text = std::string(layout.Prefix) + whole;
    if (!decimals.empty()) text += separator + decimals;
    return text.append(layout.Suffix);
}

template <typename Real>
std::string Format(Real value, std::string_view pattern, char separator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    char buffer[LongestFixedDouble];
    // The overload for the value's own type gives the shortest text that reads back the same, so
    // 0.1f is "0.1" and not the longer digits it would have as a double.
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed).ptr;
    const std::string_view magnitude(buffer, end);

    const std::string_view positive = *SectionOf(pattern, 0);
    const std::optional<std::string_view> negative = SectionOf(pattern, 1);
    const Layout layout = ParseLayout(value < 0 ? negative.value_or(positive) : positive);
    // What rounds to zero is shown as zero, without a sign: -0.004 under "0.00" gives "0.00".
    // Compose gets a plain "0" because the zero section may show more decimals than the one tested
    // here.
    if (RoundDigits(magnitude, layout.MaxDecimals).find_first_not_of('0') == std::string::npos) {
        return Compose("0", ParseLayout(SectionOf(pattern, 2).value_or(positive)), separator);
    }
    // A negative section brings its own sign, so "0;(0)" shows -5 as "(5)". Otherwise the minus
    // goes before the prefix: "$0" gives "-$5".
    return (value < 0 && !negative ? "-" : "") + Compose(magnitude, layout, separator);
}

char LocalSeparator() {
    // Read from the environment once, at first use; later changes of locale are not seen.
    static const char separator = [] {
        try {
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (const std::runtime_error&) {
            return '.';  // The environment names a locale that is not installed.
        }
    }();
    return separator;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    text = Utf8::Trim(text);
    // std::from_chars takes a minus but no plus. In "+-5" the plus stays, so that it is refused
    // and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over, as in "12px", and a value out of range both give nothing, as does empty
    // text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatNumber(float value, std::string_view pattern) {
    return Format(value, pattern, '.');
}
std::string FormatNumber(double value, std::string_view pattern) {
    return Format(value, pattern, '.');
}
std::string FormatNumber(int value, std::string_view pattern) {
    // A double holds each 32-bit int exactly, and the magnitude of the lowest one does not
    // overflow there.
    return Format<double>(value, pattern, '.');
}
std::string FormatLocal(float value, std::string_view pattern) {
    return Format(value, pattern, LocalSeparator());
}
std::string FormatLocal(double value, std::string_view pattern) {
    return Format(value, pattern, LocalSeparator());
}
std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    // Expects a point whatever the locale, so text from FormatLocal may not read back. Exponents,
    // "inf" and "nan" are accepted.
    return Parse<float>(text);
}

}  // namespace OstrelKethra
