// The draws handed to the driver's helper processes, written to a file that each of them reads.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/gl/DrawRecipe.h"

namespace OstrelKethra::Platform {

void WriteRecipes(std::ostream& out, std::span<const DrawRecipe> recipes);
// None where the text is cut short or not such a list.
std::optional<std::vector<DrawRecipe>> ReadRecipes(std::istream& in);

}  // namespace OstrelKethra::Platform
