#include "meshes/models/ModelCache.h"

#include <map>
#include <utility>

#include "meshes/art/BuildSkin.h"

namespace OstrelKethra::Client::Models {
namespace {

std::map<std::string, MeshPtr, std::less<>> Cache;

MeshPtr FindOrBuild(std::string_view key, const BuildAction& build, MeshBuilder::ColorRule slotOf,
                    MeshBuilder::FaceRule slotOfFace) {
    if (const auto found = Cache.find(key); found != Cache.end()) return found->second;
    MeshBuilder builder;
    builder.SlotOf = std::move(slotOf);
    builder.SlotOfFace = std::move(slotOfFace);
    build(builder);
    return Cache.emplace(key, builder.ToMesh(std::string(key))).first->second;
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
