// Where the user's programs keep what they can make again, but would rather not make at every launch.
#pragma once

#include <filesystem>
#include <string_view>

namespace OstrelKethra::Platform {

// The folder that the environment variable names, when it names one by an absolute path; empty otherwise.
std::filesystem::path FolderNamedBy(const char* variable);

// The user's cache, shared by all programs; empty where the user has none.
std::filesystem::path UserCacheFolder();

// A file of that name in this program's own folder of the user's cache; empty where the user has none.
std::filesystem::path UserCacheFile(std::string_view name);

}  // namespace OstrelKethra::Platform
