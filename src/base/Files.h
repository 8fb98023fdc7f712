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

// Removes the temporary copies that WriteFileAtomically left beside the file when a process died before it could
// rename or remove them. A copy stays while the process that wrote it may still be alive, or while it is fresh.
void RemoveAbandonedCopies(const std::string& path);

}  // namespace OstrelKethra
