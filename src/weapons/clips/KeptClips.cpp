/*
 * Looks a clip up in a function's own static map and builds it on a miss. References stay valid as
 * more clips are added, since std::map does not move its entries.
 */
#include "weapons/clips/KeptClips.h"

#include <map>
#include <tuple>

#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client::KeptClips {

const ReloadClip& Reload(ItemId item, bool handgun, int rounds) {
    static std::map<std::tuple<ItemId, bool, int>, ReloadClip> kept;
    const auto key = std::tuple(item, handgun, rounds);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    // Built with fromEmpty set, so the key needs no place for it.
    return kept.emplace(key, ReloadClip::For(WeaponModels::Get(item).Rig, handgun, true, rounds)).first->second;
}

const ReloadClip& Rack(ItemId item) {
    static std::map<ItemId, ReloadClip> kept;
    if (const auto found = kept.find(item); found != kept.end()) return found->second;
    return kept.emplace(item, ReloadClip::Rack(item)).first->second;
}

}  // namespace OstrelKethra::Client::KeptClips
