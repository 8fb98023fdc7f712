#include "platform/render/gl/DriverCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "base/UsableCores.h"
#include "platform/render/gl/Gl.h"
#include "platform/system/UserCache.h"

namespace OstrelKethra::Platform::Gl {
namespace {

namespace fs = std::filesystem;

std::string_view Text(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

// As the driver reads its switches: "1", "true", "y" and "yes" are on, whatever their case.
bool SwitchedOn(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value) return false;
    std::string lower(value);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower == "1" || lower == "true" || lower == "y" || lower == "yes";
}

// The driver makes a folder of its own inside the one that its switch names, or else inside the user's cache.
fs::path MesaCacheFolder() {
    fs::path base = FolderNamedBy("MESA_SHADER_CACHE_DIR");
    if (base.empty()) base = UserCacheFolder();
    if (base.empty()) return {};
    const char* suffix = SwitchedOn("MESA_DISK_CACHE_DATABASE")      ? "_db"
                         : SwitchedOn("MESA_DISK_CACHE_SINGLE_FILE") ? "_sf"
                                                                     : "";
    return base / fmt::format("mesa_shader_cache{}", suffix);
}

std::string Identity(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return "none";
    return fmt::format("{}:{}", status.st_dev, status.st_ino);
}

// The driver keys the code it keeps on how many processors the process may run on and how many the machine has: the
// same folder holds none of it for a process that is allowed another number of them.
std::string Processors() {
    return fmt::format("{} of {}", UsableCores(), sysconf(_SC_NPROCESSORS_CONF));
}

}  // namespace

std::string DriverCacheStamp() {
    if (!HasContext()) return {};
    const std::string_view version = Text(GL_VERSION);
    if (version.find("Mesa") == std::string_view::npos) return {};
    if (SwitchedOn("MESA_SHADER_CACHE_DISABLE") || SwitchedOn("MESA_GLSL_CACHE_DISABLE")) return {};
    const fs::path folder = MesaCacheFolder();
    const std::string folderIdentity = folder.empty() ? "none" : Identity(folder);
    if (folderIdentity == "none") return {};
    return fmt::format("{}; {}; {} {}; index {}; processors {}", Text(GL_RENDERER), version, folder.string(),
                       folderIdentity, Identity(folder / "index"), Processors());
}

}  // namespace OstrelKethra::Platform::Gl
