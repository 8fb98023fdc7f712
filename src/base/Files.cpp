/*
 * Reads whole files, and replaces them by way of a temporary copy that is flushed and then renamed
 * over the target. The copy's name carries the writer's process number. RemoveAbandonedCopies
 * reads that number back to tell a dead writer's leftovers from a copy still in use. Files that
 * must be kept are instead renamed to a numbered name beside the original.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace OstrelKethra {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TemporarySuffix = ".tmp";
// A process in another process namespace looks dead from here; none takes this long between its write and its rename.
constexpr std::chrono::seconds AbandonedAfter{60};

// The copy stands in the target's own folder because rename cannot cross from one file system to
// another. WriterOf takes this name apart again, so the two must change together.
std::string TemporaryOf(const std::string& path, pid_t process) {
    return fmt::format("{}.{}{}", path, process, TemporarySuffix);
}

// The process that wrote a temporary copy named "<file>.<pid>.tmp", when the name is one.
std::optional<pid_t> WriterOf(std::string_view name, std::string_view file) {
    // For the file "a.json", the name "a.json.812.tmp" shrinks to ".812" and then to 812.
    if (!name.starts_with(file) || !name.ends_with(TemporarySuffix)) return std::nullopt;
    name.remove_prefix(file.size());
    name.remove_suffix(TemporarySuffix.size());
    if (name.size() < 2 || name.front() != '.') return std::nullopt;
    name.remove_prefix(1);
    pid_t process = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), process);
    // The number must fill the whole rest of the name and be positive: kill takes zero and
    // negative numbers for process groups.
    if (error != std::errc() || end != name.data() + name.size() || process <= 0) return std::nullopt;
    return process;
}

bool MayBeAlive(pid_t process) {
    // Signal 0 delivers nothing and only checks that the process can be reached. A refusal for
    // lack of permission still proves that it exists, so only ESRCH counts as dead.
    return process == getpid() || kill(process, 0) == 0 || errno != ESRCH;
}

bool IsFresh(const fs::path& copy) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(copy, error);
    // A copy whose age cannot be read counts as fresh, and so is kept.
    return error || fs::file_time_type::clock::now() - written < AbandonedAfter;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAndFlush(const std::string& path, std::string_view content, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL refuses a file or link that already stands at the name, so the mode given here is the
    // one that the new file gets, less the umask.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    const File file(fdopen(descriptor, "wb"));
    // Empty content skips fwrite, which returns 0 for it as it does for a failure. The flush must
    // come before fsync, which only reaches what has left the stream's own buffer.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(descriptor) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string content;
    char block[BUFSIZ];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) content.append(block, size);
    // A read of 0 bytes means either the end or an error. Without this check, a file cut short by
    // an error would pass for a whole one.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

// Opened without waiting, so that a pipe with no writer cannot hold the caller; only then is it known what it is.
BoundedRead ReadRegularFile(const std::string& path, std::size_t mostBytes) {
    using enum BoundedRead::Outcome;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return {errno == ENOENT ? Missing : Failed, {}};
    const File file(fdopen(descriptor, "rb"));
    if (!file) {
        // Until fdopen succeeds the descriptor has no owner; afterwards closing the stream closes
        // it too.
        close(descriptor);
        return {Failed, {}};
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the answer holds for the file that is read
    // even if another takes its name meanwhile.
    if (fstat(descriptor, &status) != 0) return {Failed, {}};
    if (!S_ISREG(status.st_mode)) return {NotRegular, {}};
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) return {TooLarge, {}};
    BoundedRead read{Read, {}};
    read.Content.reserve(static_cast<std::size_t>(status.st_size));
    char block[BUFSIZ];
    // Up to a byte more than the bound, to see a file that grew since it was measured.
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) {
        read.Content.append(block, size);
        if (read.Content.size() > mostBytes) return {TooLarge, {}};
    }
    if (std::ferror(file.get())) return {Failed, {}};
    return read;
}

void WriteFileAtomically(const std::string& path, std::string_view content, FileAccess access) {
    // Made absolute first, since a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::string temporary = TemporaryOf(path, getpid());
    // An earlier process with the same number may have left a copy here, and O_EXCL would then
    // fail the write.
    unlink(temporary.c_str());
    if (WriteAndFlush(temporary, content, access) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    // Kept before unlink can overwrite it.
    const int error = errno;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), path);
}

std::string FreeNameBeside(const std::string& path) {
    std::error_code error;
    std::string aside;
    // The link itself is looked at, so a name held by a dangling link counts as taken. With 1 and
    // 2 taken, the result ends in "unreadable-3".
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    return aside;
}

std::string MoveAside(const std::string& path) {
    std::string aside = FreeNameBeside(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) throw std::system_error(errno, std::generic_category(), path);
    return aside;
}

void RemoveAbandonedCopies(const std::string& path) {
    const fs::path file(path);
    const std::string name = file.filename().string();
    std::error_code error;
    const fs::path folder = fs::absolute(file, error).parent_path();
    // With the error code overloads, a folder that is missing or cannot be listed ends the loop
    // instead of throwing.
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string(), name);
        std::error_code ignored;  // A copy that cannot be removed is only left where it is.
        if (writer && !MayBeAlive(*writer) && !IsFresh(entry->path())) fs::remove(entry->path(), ignored);
    }
}

}  // namespace OstrelKethra
