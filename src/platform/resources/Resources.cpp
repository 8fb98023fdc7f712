/*
 * Finds resources by type and name, first in the cache, then among the files of the assets folder,
 * then among the registered generators. One store holds the folder, the generators and the cache,
 * and the public functions all work on it. Failures of loaders and generators that derive from
 * std::exception are logged and become null, and that null is cached like any other result.
 * Shaders bypass the store on loading.
 */
#include "platform/resources/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "base/Log.h"
#include "platform/render/Shader.h"
#include "platform/resources/AssetFormats.h"

namespace OstrelKethra::Platform::Resources {
namespace {

namespace fs = std::filesystem;
using Detail::TypeKey;
using Resource = std::shared_ptr<const void>;

template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

fs::path DefaultAssetFolder() {
    // SDL hands over a string that must go back to SDL_free. Without a program folder the path
    // falls back to the working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    return fs::path(programFolder ? programFolder.get() : ".") / "assets";
}

struct Store {
    fs::path Folder = DefaultAssetFolder();
    std::map<TypeKey, ByName<std::function<Resource()>>> Generators;
    std::map<TypeKey, ByName<Resource>> Loaded;  // Null for a name that was found missing.
};

// Never destroyed: what it holds may refer to the graphics context, which is gone by then.
Store& TheStore() {
    static auto* store = new Store;
    return *store;
}

bool StaysInsideFolder(const fs::path& name) {
    // Compares whole path components, so "Audio/../x" is refused while "Audio/a..b" passes. Names
    // with a root are refused because joining one to the folder would replace the folder.
    return !name.has_root_path() && std::ranges::find(name, "..") == name.end();
}

Resource LoadFile(TypeKey type, std::string_view name) {
    if (!StaysInsideFolder(name)) return nullptr;
    for (const AssetFormat& format : AssetFormats()) {
        if (format.Type != type) continue;
        // The extension is appended, not substituted, so the name "rock.old" looks for
        // "rock.old.png".
        const fs::path path = (TheStore().Folder / name) += format.Extension;
        if (std::error_code error; !fs::is_regular_file(path, error)) continue;
        try {
            return format.Load(path);
        } catch (const std::exception& error) {
            // After a failure the loop goes on to the next format of the type, and when none is
            // left the null result lets Load turn to the generator.
            Log::Warning("Cannot load {}: {}", path.string(), error.what());
        }
    }
    return nullptr;
}

Resource Generate(TypeKey type, std::string_view name) {
    const auto& generators = TheStore().Generators[type];
    const auto found = generators.find(name);
    if (found == generators.end()) return nullptr;
    try {
        return found->second();
    } catch (const std::exception& error) {
        Log::Error("Cannot generate {}: {}", name, error.what());
        return nullptr;
    }
}

void ListFiles(TypeKey type, std::string_view folder, std::set<std::string>& names) {
    if (!StaysInsideFolder(folder)) return;
    const fs::path& root = TheStore().Folder;
    std::error_code error;  // No folder is the usual case, and means no files.
    // The error code overloads do not throw on file system errors: a folder that cannot be opened
    // yields the end iterator at once.
    for (fs::recursive_directory_iterator file(root / folder, error), end; file != end; file.increment(error)) {
        const auto reads = [&](const AssetFormat& format) {
            return format.Type == type && file->path().extension() == format.Extension;
        };
        // Cuts the folder and the extension off, so that the result can be passed to Load:
        // "Audio/step.wav" below the root becomes "Audio/step".
        if (std::ranges::any_of(AssetFormats(), reads))
            names.insert(file->path().lexically_relative(root).replace_extension().generic_string());
    }
}

}  // namespace

void Detail::Register(TypeKey type, std::string name, std::function<Resource()> generate) {
    // Drops the cached result, even a null one, so that the next Load runs the new generator.
    // Callers that still share the old resource keep it.
    TheStore().Loaded[type].erase(name);
    TheStore().Generators[type].insert_or_assign(std::move(name), std::move(generate));
}

Resource Detail::Load(TypeKey type, std::string_view name) {
    if (type == KeyOf<Shader>) return Shader::Find(name);
    // This reference stays valid while a generator loads other names of the same type, because
    // inserting into a std::map does not move its elements.
    ByName<Resource>& loaded = TheStore().Loaded[type];
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    loaded.emplace(name, nullptr);  // A generator that asks for itself gets null instead of recursing.
    Resource resource = LoadFile(type, name);
    if (!resource) resource = Generate(type, name);
    // Replaces the placeholder. A null stays too, so a missing name is not searched for again
    // until Register, SetAssetFolder or Reset forgets it.
    return loaded[std::string(name)] = std::move(resource);
}

std::vector<std::string> Detail::List(TypeKey type, std::string_view folder) {
    const std::string prefix = (fs::path(folder) / "").generic_string();
    // The set sorts the names and merges duplicates, such as a generator and a file that share a
    // name, or "a.txt" beside "a.json".
    std::set<std::string> names;
    for (const auto& [name, generator] : TheStore().Generators[type]) {
        if (name.starts_with(prefix)) names.insert(name);
    }
    ListFiles(type, folder, names);
    return {names.begin(), names.end()};
}

void RegisterText(std::string name, std::function<std::string()> generate) {
    Register<std::string>(std::move(name),
                          [generate = std::move(generate)] { return std::make_shared<std::string>(generate()); });
}

std::shared_ptr<const std::string> LoadText(std::string_view name) {
    return Load<std::string>(name);
}

void RegisterModel(std::string name, std::function<void(Node*)> build) {
    Register<ModelAsset>(name, [name, build = std::move(build)] {
        // The root gets the last part of the name: "Props/crate" builds a template called "crate".
        return ModelAsset::Build(fs::path(name).filename().string(), build);
    });
}

Node* LoadModel(std::string_view name) {
    const auto model = Load<ModelAsset>(name);
    // The local shared pointer ends here, but the cache still owns the model. The returned node
    // therefore lasts until its name is registered again, the folder is set or the store is reset.
    return model ? model->Root.Get() : nullptr;
}

std::string AssetFolder() {
    return TheStore().Folder.string();
}

void SetAssetFolder(std::string path) {
    TheStore().Folder = std::move(path);
    // Cached nulls go as well, so names missing from the old folder are looked up in the new one.
    // Generators stay.
    TheStore().Loaded.clear();
}

void Reset() {
    TheStore() = {};
}

}  // namespace OstrelKethra::Platform::Resources
