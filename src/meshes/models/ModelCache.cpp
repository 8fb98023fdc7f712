#include "meshes/models/ModelCache.h"

#include <map>
#include <mutex>
#include <utility>

#include "meshes/art/BuildSkin.h"

namespace OstrelKethra::Client::Models {
namespace {

// Meshes are made ahead on the worker pool while the main thread asks for others. A mesh is built outside the lock, so
// that one long build holds up no other request; where two threads build the same key at once, the first one stored
// is the one that everybody gets.
class Store {
public:
    MeshPtr Find(std::string_view key) {
        const std::lock_guard held(_lock);
        const auto found = _meshes.find(key);
        return found == _meshes.end() ? nullptr : found->second;
    }

    MeshPtr Keep(std::string_view key, MeshPtr mesh) {
        const std::lock_guard held(_lock);
        return _meshes.emplace(key, std::move(mesh)).first->second;
    }

private:
    std::mutex _lock;
    std::map<std::string, MeshPtr, std::less<>> _meshes;
};

Store& Cache() {
    static Store store;
    return store;
}

MeshPtr FindOrBuild(std::string_view key, const BuildAction& build, MeshBuilder::ColorRule slotOf,
                    MeshBuilder::FaceRule slotOfFace) {
    if (MeshPtr found = Cache().Find(key)) return found;
    MeshBuilder builder;
    builder.SlotOf = std::move(slotOf);
    builder.SlotOfFace = std::move(slotOfFace);
    build(builder);
    return Cache().Keep(key, builder.ToMesh(std::string(key)));
}

}  // namespace

MeshPtr Cached(std::string_view key, const BuildAction& build, MeshBuilder::ColorRule slotOf) {
    return FindOrBuild(key, build, std::move(slotOf), {});
}

MeshPtr CachedFaces(std::string_view key, const BuildAction& build, MeshBuilder::FaceRule slotOfFace) {
    return FindOrBuild(key, build, {}, std::move(slotOfFace));
}

std::string_view CabinSuffix(BuildGrade grade) {
    return BuildingSkins::IsCabin(grade) ? "/cabin" : "";
}

}  // namespace OstrelKethra::Client::Models
