#include "platform/system/Preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/system/PreferenceText.h"
#include "platform/system/PreferenceWriter.h"
#include "platform/system/UserCache.h"

namespace OstrelKethra::Platform::Preferences {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Store {
    fs::path File;
    Json Values = Json::object();
    bool Changed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

PreferenceWriter& TheWriter() {
    static PreferenceWriter writer;
    return writer;
}

const Json* Find(std::string_view key) {
    const Json& values = TheStore().Values;
    const auto value = values.find(key);
    return value == values.end() ? nullptr : &*value;
}

void Put(std::string_view key, Json value) {
    const Json* old = Find(key);
    if (old && old->is_number_float() == value.is_number_float() && *old == value) return;
    TheStore().Values[std::string(key)] = std::move(value);
    TheStore().Changed = true;
}

// Moves what stands in the file's place aside, without reading it. False when it has to stay where it is.
bool SetAside(const fs::path& file) {
    try {
        const std::string aside = MoveAside(file.string());
        Log::Warning("Cannot read {}: it is kept as {}", file.string(), aside);
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Cannot read or move {} ({}): preferences will not be saved", file.string(), error.code().message());
        return false;
    }
}

// A copy of a file that was read only in part, beside it. False when none could be made.
bool KeepCopy(const fs::path& file, std::string_view content) {
    const std::string aside = FreeNameBeside(file.string());
    try {
        WriteFileAtomically(aside, content, FileAccess::OwnerOnly);
    } catch (const std::system_error& error) {
        Log::Error("Cannot keep a copy of {} ({}): preferences will not be saved", file.string(), error.what());
        return false;
    }
    Log::Warning("Some of {} could not be read: the whole file is kept as {}", file.string(), aside);
    return true;
}

// A link to the store's file is written through, so that it stays a link.
fs::path WrittenPath(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return file;
    fs::path target = fs::canonical(file, error);
    return error ? file : target;
}

// What can be read of the file is kept; the rest waits beside it, and the next save writes the file afresh.
void TakeIn(Store& store, std::string_view content) {
    store.File = WrittenPath(store.File);
    RemoveAbandonedCopies(store.File.string());
    PreferenceText::Reading reading = PreferenceText::Read(content);
    store.Values = std::move(reading.Values);
    if (reading.Whole) return;
    if (KeepCopy(store.File, content)) {
        store.Changed = true;
    } else {
        store.File.clear();
    }
}

}  // namespace

fs::path DefaultFile() {
    fs::path folder = FolderNamedBy("XDG_CONFIG_HOME");
    if (folder.empty() && !FolderNamedBy("HOME").empty()) folder = FolderNamedBy("HOME") / ".config";
    return folder.empty() ? folder : folder / "ostrel-kethra" / "preferences.json";
}

void Open(const fs::path& file) {
    TheWriter().Settle();  // What was handed over is on the disk before any file is read.
    Store& store = TheStore();
    store = {.File = file};
    if (file.empty()) return;
    const BoundedRead read = ReadRegularFile(file.string(), PreferenceText::MostBytes);
    switch (read.Result) {
        case BoundedRead::Outcome::Read: return TakeIn(store, read.Content);
        case BoundedRead::Outcome::Missing: return RemoveAbandonedCopies(file.string());
        case BoundedRead::Outcome::NotRegular:
        case BoundedRead::Outcome::TooLarge:
        case BoundedRead::Outcome::Failed:
            if (!SetAside(file)) store.File.clear();
            return;
    }
}

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= std::numeric_limits<int>::max() ? static_cast<int>(number) : fallback;
    }
    const auto number = value->get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()
               ? static_cast<int>(number)
               : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number()) return fallback;
    const auto number = value->get<double>();
    // Beyond the range of a float it is no setting that this program wrote.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Put(key, value);
}
void SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void Remove(std::string_view key) {
    TheStore().Changed |= TheStore().Values.erase(std::string(key)) > 0;
}

// The store's last text handed over was not written: it is changed still, so that the next flush tries again.
bool Settled() {
    if (TheWriter().Settle()) return true;
    TheStore().Changed = true;
    return false;
}

void FlushSoon() {
    Store& store = TheStore();
    if (!store.Changed || store.File.empty()) return;
    TheWriter().Write(store.File, PreferenceText::Write(store.Values));
    store.Changed = false;
}

bool Flush() {
    FlushSoon();
    return Settled();
}

}  // namespace OstrelKethra::Platform::Preferences
