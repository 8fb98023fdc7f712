// What the credits say, line by line.
#pragma once

#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace OstrelKethra::Client::Credits {

OSTREL_ENUM(Kind, int, Logo, Header, Note, Name, Credit, Licence, Space);

struct Line {
    Credits::Kind Kind = Kind::Space;
    std::string_view Text;
};

// A group or a section with nothing to credit is left out.
std::vector<Line> Roll();

}  // namespace OstrelKethra::Client::Credits
