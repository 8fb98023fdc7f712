/*
 * An empty path stands for "no usable folder" and passes up through these functions, none of which
 * creates a folder or checks that one exists.
 */
#include "platform/system/UserCache.h"

#include <cstdlib>

namespace OstrelKethra::Platform {

namespace fs = std::filesystem;

fs::path FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value gives the empty path.
    return value && value[0] == '/' ? fs::path(value) : fs::path();
}

fs::path UserCacheFolder() {
    const fs::path named = FolderNamedBy("XDG_CACHE_HOME");
    if (!named.empty()) return named;
    const fs::path home = FolderNamedBy("HOME");
    return home.empty() ? home : home / ".cache";
}

fs::path UserCacheFile(std::string_view name) {
    const fs::path folder = UserCacheFolder();
    return folder.empty() ? folder : folder / "ostrel-kethra" / name;
}

}  // namespace OstrelKethra::Platform
