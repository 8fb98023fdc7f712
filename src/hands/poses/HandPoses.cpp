#include "hands/poses/HandPoses.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "hands/poses/HandPoseFile.h"
#include "platform/resources/Resources.h"
#include "platform/system/Device.h"
#include "platform/system/Preferences.h"

namespace OstrelKethra::Client::HandPoses {
namespace {

namespace fs = std::filesystem;

std::optional<HandPoseFile::Entries> loadedEntries;
std::optional<Places> chosenPlaces;

HandPoseFile::Entries& Entries() {
    if (!loadedEntries) Load();
    return *loadedEntries;
}

std::string FileBeside(const fs::path& neighbour) {
    return neighbour.empty() ? std::string() : (neighbour.parent_path() / FileName).string();
}

Places CurrentPlaces() {
    if (chosenPlaces) return *chosenPlaces;
    return {FileBeside(Preferences::DefaultFile()),
            Device::IsMobile() ? std::string() : FileBeside(Resources::AssetFolder())};
}

bool Exists(const std::string& path) {
    std::error_code unreachable;
    return fs::exists(path, unreachable);
}

void Merge(std::string_view source, std::string_view text) {
    try {
        for (const auto& [item, entry] : HandPoseFile::Read(text)) (*loadedEntries)[item] = entry;
    } catch (const std::exception& error) {
        Log::Warning("Hand poses ({}): {}", source, error.what());
    }
}

void MergeFile(const std::string& path) {
    const BoundedRead read = ReadRegularFile(path, HandPoseFile::MostBytes);
    switch (read.Result) {
        case BoundedRead::Outcome::Read: return Merge(path, read.Content);
        case BoundedRead::Outcome::Missing: return;
        case BoundedRead::Outcome::NotRegular: return Log::Warning("Hand poses ({}): not a file", path);
        case BoundedRead::Outcome::TooLarge: return Log::Warning("Hand poses ({}): larger than any poses are", path);
        case BoundedRead::Outcome::Failed: return Log::Warning("Hand poses ({}): the file cannot be read", path);
    }
}

void Write(const std::string& path) {
    if (path.empty()) throw std::runtime_error("нет папки для данных");
    WriteFileAtomically(path, ToJson());
}

}  // namespace

FingerValues HandShape::Curls() const {
    FingerValues curls = Fingers;
    if (Trigger && !Offsets) curls[Finger::Index] = TriggerCurl;
    return curls;
}

void HandShape::Refit() {
    Fingers = {};
    Offsets = true;
}

Entry* Get(ItemId item) {
    const auto found = Entries().find(item);
    return item != Suppress && found != Entries().end() ? &found->second : nullptr;
}

bool Has(ItemId item) {
    return Entries().contains(item);
}

void Set(ItemId item, const std::optional<Entry>& entry) {
    if (entry) {
        Entries()[item] = *entry;
    } else {
        Entries().erase(item);
    }
}

void Load() {
    loadedEntries.emplace();
    if (const auto packaged = Resources::LoadText(ResourceName)) Merge("Resources", *packaged);
    const Places places = CurrentPlaces();
    MergeFile(places.Persistent);
    MergeFile(places.BesideProgram);
}

WriteResult Save() {
    const Places places = CurrentPlaces();
    try {
        Write(places.Persistent);
        if (!Exists(places.BesideProgram)) return {true, "Сохранено: " + places.Persistent};
        Write(places.BesideProgram);
        return {true, fmt::format("Сохранено: {}, {}", places.Persistent, places.BesideProgram)};
    } catch (const std::exception& error) {
        return {false, fmt::format("Ошибка сохранения: {}", error.what())};
    }
}

WriteResult Export() {
    const Places places = CurrentPlaces();
    const std::string& path = places.BesideProgram.empty() ? places.Persistent : places.BesideProgram;
    try {
        Write(path);
        return {true, "Экспортировано: " + path, path};
    } catch (const std::exception& error) {
        return {false, fmt::format("Ошибка экспорта: {}", error.what()), path};
    }
}

std::string ToJson() {
    return HandPoseFile::Write(Entries());
}

void UsePlaces(std::optional<Places> places) {
    chosenPlaces = std::move(places);
    loadedEntries.reset();
}

}  // namespace OstrelKethra::Client::HandPoses
