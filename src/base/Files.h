// Whole files in and out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace OstrelKethra {

enum class FileAccess { Everyone, OwnerOnly };

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// A file read only when it is a regular one, or a link to one, and no larger than a bound: a named pipe, a device or a
// folder in its place is not opened for long, and nothing is read from it.
struct BoundedRead {
    enum class Outcome { Read, Missing, NotRegular, TooLarge, Failed };
    Outcome Result = Outcome::Missing;
    std::string Content;  // When read.
};
BoundedRead ReadRegularFile(const std::string& path, std::size_t mostBytes);

// Replaces the file so that a crash leaves the old content or the new, never a mix. Creates missing folders.
// Throws std::system_error.
void WriteFileAtomically(const std::string& path, std::string_view content, FileAccess access = FileAccess::Everyone);

// The first name "<file>.unreadable-N" beside the file at which nothing stands, where a file that could not be read is
// kept rather than overwritten.
std::string FreeNameBeside(const std::string& path);

// Moves what stands at the path to the first free name beside it and gives that name. A link is moved, not what it
// points to, and nothing is read. Throws std::system_error.
std::string MoveAside(const std::string& path);

// Removes the temporary copies that WriteFileAtomically left beside the file when a process died before it could
// rename or remove them. A copy stays while the process that wrote it may still be alive, or while it is fresh.
void RemoveAbandonedCopies(const std::string& path);

}  // namespace OstrelKethra
