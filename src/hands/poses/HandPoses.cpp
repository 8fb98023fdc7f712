#include "hands/poses/HandPoses.h"

#include <filesystem>
#include <set>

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
// The player's files that the last load could not read: each is kept aside before a save writes in its place, since
// the store holds none of its poses.
std::set<std::string> unreadFiles;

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

// False when the text could not be read; its fault is logged.
bool Merge(std::string_view source, std::string_view text) {
    try {
        for (const auto& [item, entry] : HandPoseFile::Read(text)) (*loadedEntries)[item] = entry;
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Hand poses ({}): {}", source, error.what());
        return false;
    }
}

// False when a file stands at the path but could not be read.
bool MergeFile(const std::string& path) {
    const BoundedRead read = ReadRegularFile(path, HandPoseFile::MostBytes);
    switch (read.Result) {
        case BoundedRead::Outcome::Read: return Merge(path, read.Content);
        case BoundedRead::Outcome::Missing: return true;
        case BoundedRead::Outcome::NotRegular: Log::Warning("Hand poses ({}): not a file", path); break;
        case BoundedRead::Outcome::TooLarge: Log::Warning("Hand poses ({}): larger than any poses are", path); break;
        case BoundedRead::Outcome::Failed: Log::Warning("Hand poses ({}): the file cannot be read", path); break;
    }
    return false;
}

void MergePlayersFile(const std::string& path) {
    if (!MergeFile(path)) unreadFiles.insert(path);
}

// A file that could not be read is moved aside first, so that the poses in it are not lost to the save.
void Write(const std::string& path) {
    if (path.empty()) throw std::runtime_error("нет папки для данных");
    const std::string text = ToJson();  // Loads the store first, if it was not.
    if (unreadFiles.contains(path)) {
        const std::string aside = MoveAside(path);
        unreadFiles.erase(path);
        Log::Warning("Hand poses ({}): the file that could not be read is kept as {}", path, aside);
    }
    WriteFileAtomically(path, text);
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
    unreadFiles.clear();
    if (const auto packaged = Resources::LoadText(ResourceName)) Merge("Resources", *packaged);
    const Places places = CurrentPlaces();
    MergePlayersFile(places.Persistent);
    MergePlayersFile(places.BesideProgram);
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
