#include "meshes/art/ArtLibrary.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::uint32_t SeedScrambler = 2654435761u;

constexpr std::string_view ResourceName = "ArtLibrary";

// The library while it is made from its recipe, and once it is.
struct Making {
    std::optional<std::shared_ptr<const ArtLibrary>> Made;  // Null inside when there is none.
    std::shared_ptr<const ArtRecipe> Recipe;
    std::shared_ptr<ArtLibrary> Library;
    std::size_t Next = 0;
};

// Never destroyed, as the resources are not: the library's textures may refer to the graphics context, which is gone
// by the time the process exits.
Making& making = *new Making;

void Begin() {
    making.Recipe = Resources::Load<ArtRecipe>(ResourceName);
    if (making.Recipe) {
        making.Library = std::make_shared<ArtLibrary>();
    } else {
        making.Made = Resources::Load<ArtLibrary>(ResourceName);
    }
}

// A part that fails leaves no library, as a generator that fails leaves no resource.
bool Step(bool wait) {
    if (making.Made) return true;
    if (!making.Recipe) {
        Begin();
        return making.Made.has_value();
    }
    try {
        if (making.Next < making.Recipe->Parts.size()) {
            if (making.Recipe->Parts[making.Next](*making.Library, wait)) ++making.Next;
            return false;
        }
        making.Made = std::move(making.Library);
    } catch (const std::exception& error) {
        Log::Error("Cannot generate {}: {}", ResourceName, error.what());
        making.Made = nullptr;
    }
    making.Recipe.reset();
    return true;
}

bool StandsFree(const ModelEntry& entry) {
    return entry.Valid() && !entry.Template->Name().starts_with("rock_face");
}

}  // namespace

const ArtLibrary* ArtLibrary::Instance() {
    while (!Step(true)) continue;
    return making.Made->get();
}

void ArtLibrary::ForgetInstance() {
    making = {};
}

bool ArtLibrary::MakeSome(const std::function<bool()>& more) {
    for (;;) {
        const std::size_t before = making.Next;
        if (Step(false)) return true;
        if (making.Next == before || !more()) return false;
    }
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
