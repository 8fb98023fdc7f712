// The JSON form of the hand poses.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "hands/poses/HandPoses.h"

namespace OstrelKethra::Client::HandPoseFile {

using Entries = std::map<ItemId, HandPoses::Entry>;

// Far beyond the poses of every item, which take about 70 KB.
inline constexpr std::size_t MostBytes = 4 * 1024 * 1024;
// Arrays and objects within each other: an item's finger lies five deep.
inline constexpr int MostDepth = 16;

// Entries that name no item are passed over, and missing members keep their defaults. Throws for a malformed text,
// and for one nested deeper than MostDepth, which the parser would follow until the stack ran out.
Entries Read(std::string_view text);
std::string Write(const Entries& entries);

}  // namespace OstrelKethra::Client::HandPoseFile
