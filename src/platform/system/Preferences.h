// The player's persistent key-value store. It holds the client token, so only its owner can read the file and no
// value is ever logged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace OstrelKethra::Platform::Preferences {

// ostrel-kethra/preferences.json in the user's configuration folder; empty when there is no such folder.
std::filesystem::path DefaultFile();

// Replaces the store by the file's content. Only a regular file of at most two megabytes is read; a link to one is read
// and written through, so that it stays a link. What cannot be read at all (another kind of file, a larger one, text
// that is no JSON object) is set aside under another name. A file read only in part keeps every value that could be
// read, and a copy of the whole waits beside it. With an empty path, and before the first call, the store lives in
// memory only.
void Open(const std::filesystem::path& file);

bool Has(std::string_view key);

// A missing value, or one of another type, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

// Writes the store if it changed, replacing the file in one step, and waits for it. A failure is logged and gives
// false.
bool Flush();
// The same, but written on a thread of its own, so that the caller does not wait for the disk. A failure is logged
// there; Flush and Open wait for what was handed over, and the next flush tries a failed write again.
void FlushSoon();

}  // namespace OstrelKethra::Platform::Preferences
