// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OstrelKethra {

enum class FileAccess { Everyone, OwnerOnly };

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file so that a crash leaves the old content or the new, never a mix. Creates missing folders.
// Throws std::system_error.
void WriteFileAtomically(const std::string& path, std::string_view content, FileAccess access = FileAccess::Everyone);

}  // namespace OstrelKethra
