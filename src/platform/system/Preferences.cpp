#include "platform/system/Preferences.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Log.h"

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

// Moves a file to the first free name beside it. False when it has to stay where it is.
bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("Cannot read or move {} ({}): preferences will not be saved", file.string(), error.message());
        return false;
    }
    Log::Warning("Cannot read {}: it is kept as {}", file.string(), aside.string());
    return true;
}

}  // namespace

fs::path DefaultFile() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && value[0] == '/' ? fs::path(value) : fs::path();
    };
    fs::path folder = folderIn("XDG_CONFIG_HOME");
    if (folder.empty() && !folderIn("HOME").empty()) folder = folderIn("HOME") / ".config";
    return folder.empty() ? folder : folder / "ostrel-kethra" / "preferences.json";
}

void Open(const fs::path& file) {
    Store& store = TheStore();
    store = {.File = file};
    if (file.empty()) return;
    RemoveAbandonedCopies(file);
    std::error_code error;
    if (fs::status(file, error).type() == fs::file_type::not_found) return;
    Json values = Json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (values.is_object()) {
        store.Values = std::move(values);
    } else if (!SetAside(file)) {
        store.File.clear();
    }
}

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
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

bool Flush() {
    Store& store = TheStore();
    if (!store.Changed || store.File.empty()) return true;
    const std::string text = store.Values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    try {
        RemoveAbandonedCopies(store.File);
        WriteFileAtomically(store.File, text, FileAccess::OwnerOnly);
    } catch (const std::system_error& error) {
        Log::Error("Cannot save the preferences: {}", error.what());
        return false;
    }
    store.Changed = false;
    return true;
}

}  // namespace OstrelKethra::Platform::Preferences
