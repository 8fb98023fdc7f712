// The JSON form of the hand poses.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "hands/poses/HandPoses.h"

namespace OstrelKethra::Client::HandPoseFile {

using Entries = std::map<ItemId, HandPoses::Entry>;

// Entries that name no item are passed over, and missing members keep their defaults. Throws for a malformed text.
Entries Read(std::string_view text);
std::string Write(const Entries& entries);

}  // namespace OstrelKethra::Client::HandPoseFile
