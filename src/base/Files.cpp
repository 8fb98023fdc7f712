#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace OstrelKethra {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAndFlush(const std::string& path, std::string_view content, FileAccess access) {
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    const File file(fdopen(descriptor, "wb"));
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
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content, FileAccess access) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::string temporary = fmt::format("{}.{}.tmp", path, getpid());
    unlink(temporary.c_str());
    if (WriteAndFlush(temporary, content, access) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    const int error = errno;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), path);
}

}  // namespace OstrelKethra
