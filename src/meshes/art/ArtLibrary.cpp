#include "meshes/art/ArtLibrary.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "meshes/art/LoadedOnce.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::uint32_t SeedScrambler = 2654435761u;

LoadedOnce<ArtLibrary> Library("ArtLibrary");

bool StandsFree(const ModelEntry& entry) {
    return entry.Valid() && !entry.Template->Name().starts_with("rock_face");
}

}  // namespace

const ArtLibrary* ArtLibrary::Instance() {
    return Library.Get();
}

void ArtLibrary::ForgetInstance() {
    Library.Forget();
}

const ModelEntry* ArtLibrary::Pick(const ModelList& list, int seed) {
    if (list.empty()) return nullptr;
    const ModelEntry& entry = list[static_cast<std::uint32_t>(seed) * SeedScrambler % list.size()];
    return entry.Valid() ? &entry : nullptr;
}

const ModelList& ArtLibrary::Closed(const ModelList& list) const {
    const auto [closed, isNew] = _closed.try_emplace(&list);
    if (isNew) std::ranges::copy_if(list, std::back_inserter(closed->second), StandsFree);
    return closed->second;
}

MaterialPtr ArtLibrary::OreVariant(const MaterialPtr& rock, bool sulfur) const {
    const std::vector<MaterialPtr>& veined = sulfur ? VeinSulfur : VeinMetal;
    for (size_t i = 0; rock && i < Min(VeinBase.size(), veined.size()); ++i)
        if (VeinBase[i] == rock && veined[i]) return veined[i];
    return rock;
}

}  // namespace OstrelKethra::Client
