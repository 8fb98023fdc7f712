/*
 * Reads the atlas text into a grid size and a map from key to cell, and turns a cell into its
 * rectangle of the texture. The pieces it splits are views into the text, while the keys are
 * copied, so a layout may outlive its text.
 */
#include "icons/AtlasLayout.h"

#include <vector>

#include "base/Numbers.h"
#include "base/Utf8.h"

namespace OstrelKethra::Client::Icons {
namespace {

constexpr std::string_view Header = "ostrel-icons";

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest is added even when empty, so there is at least one piece and ParseLayout may read
    // the first line of an empty text.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Tokens(std::string_view line) {
    return Split(Utf8::Trim(line), ' ');
}

}  // namespace

Rect AtlasLayout::UvOf(int cell) const {
    const Vector2 size{1.0f / Columns, 1.0f / Rows};
    const int column = cell % Columns;
    const int row = cell / Columns;
    // Rows count down from the top but V runs up from the bottom. With 4 columns and 2 rows, cell
    // 5 is column 1 of row 1 and starts at (0.25, 0).
    return {{column * size.X, 1.0f - (row + 1.0f) * size.Y}, size};
}

std::optional<AtlasLayout> ParseLayout(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::vector<std::string_view> header = Tokens(lines[0]);
    if (header.size() < 5 || header[0] != Header) return std::nullopt;
    AtlasLayout layout{ParseInt(header[3]).value_or(0), ParseInt(header[4]).value_or(0), {}};
    if (layout.Columns <= 0 || layout.Rows <= 0) return std::nullopt;

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> tokens = Tokens(lines[i]);
        if (const auto cell = tokens.size() >= 2 ? ParseInt(tokens[1]) : std::nullopt)
            layout.Cells[std::string(tokens[0])] = *cell;
    }
    return layout;
}

}  // namespace OstrelKethra::Client::Icons
