// The text that says where each icon lies in a baked atlas: "ostrel-icons _ _ COLUMNS ROWS", then "KEY CELL" lines.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Icons {

struct AtlasLayout {
    int Columns = 0;
    int Rows = 0;
    std::map<std::string, int> Cells;  // Counted row by row from the top left.

    Rect UvOf(int cell) const;
};

// Nothing when the header is wrong. Other lines that make no sense are skipped.
std::optional<AtlasLayout> ParseLayout(std::string_view text);

}  // namespace OstrelKethra::Client::Icons
