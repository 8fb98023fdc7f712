/*
 * Maps a place to a set of wreck models, and a set, size and seed to one model. Size is not stored
 * but derived from the length of the model's shape, so changing a shape can change what Pick
 * returns. Names and numbers come from a separate catalogue, searched by model.
 */
#include "shared/world/wrecks/WreckSets.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace OstrelKethra::Shared::WreckSets {
namespace {

using enum WreckModel;

constexpr float LongestCar = 5.6f;
constexpr float LongestLorry = 7.5f;

// Each model but Code stands in exactly one of these lists. A new model that is left out of them
// is never picked.
constexpr WreckModel MilitaryModels[] = {Jeep, Armoured, Ambulance, Kung};
constexpr WreckModel CivilModels[] = {Sedan1, Sedan2, Crashed, Zil, Fiat};
constexpr WreckModel BurntModels[] = {Van, Burnt, Police};
constexpr WreckModel BusModels[] = {Bus};

struct CatalogueEntry {
    WreckModel Model;
    int Number;
    std::string_view Name;
};

constexpr CatalogueEntry Catalogue[] = {
    {Code, 0, "Брошенная машина"},         {Jeep, 213, "Разбитый армейский джип"},
    {Armoured, 214, "Брошенный броневик"}, {Ambulance, 215, "Армейская «скорая»"},
    {Kung, 216, "Кунг (будка грузовика)"}, {Sedan1, 217, "Брошенный седан"},
    {Sedan2, 218, "Ржавый седан"},         {Crashed, 219, "Разбитый внедорожник"},
    {Zil, 230, "Бортовой грузовик"},       {Bus, 235, "Старый автобус"},
    {Van, 248, "Сгнивший фургон"},         {Fiat, 249, "Сгнившая малолитражка"},
    {Burnt, 250, "Сгоревшая машина"},      {Police, 251, "Сгоревший патрульный седан"},
};

const CatalogueEntry& EntryOf(WreckModel model) {
    const auto* entry = std::ranges::find(Catalogue, model, &CatalogueEntry::Model);
    // The first entry must stay the plain car, since it answers for every model that the catalogue
    // lacks.
    return entry == std::end(Catalogue) ? Catalogue[0] : *entry;
}

template <class Compare>
std::vector<WreckModel> ModelsSized(const WreckSet& set, Compare compare, WreckSize size) {
    std::vector<WreckModel> models;
    // Models without a shape are skipped, because SizeOf would count them as cars. The order of
    // the set is kept, and Pick's choice depends on it.
    std::ranges::copy_if(set.Models, std::back_inserter(models),
                         [&](WreckModel model) { return WreckShapes::Get(model) && compare(SizeOf(model), size); });
    return models;
}

}  // namespace

// The header's extern declarations give these sets external linkage, which constexpr alone would
// not.
constexpr WreckSet Military{"military", "Военная техника", MilitaryModels};
constexpr WreckSet CivilRoad{"civil", "Гражданские машины у дороги", CivilModels};
constexpr WreckSet CityBurnt{"city", "Город: сгоревшие машины", BurntModels};
constexpr WreckSet BusStop{"busstop", "Остановка", BusModels};

const WreckSet& For(std::string_view location) {
    for (const auto& [key, set] : Locations) {
        if (key == location) return *set;
    }
    return CivilRoad;
}

// Both limits are inclusive: 5.6 metres is still a car, 6 is a lorry and anything over 7.5 is a
// bus.
WreckSize SizeOf(WreckModel model) {
    const WreckShape* shape = WreckShapes::Get(model);
    if (!shape || shape->Length() <= LongestCar) return WreckSize::Car;
    return shape->Length() <= LongestLorry ? WreckSize::Lorry : WreckSize::Bus;
}

WreckModel Pick(const WreckSet& set, WreckSize size, int32_t seed) {
    std::vector<WreckModel> candidates = ModelsSized(set, std::equal_to(), size);
    // Relies on WreckSize being declared from small to large. If the set has only larger models,
    // the result is Code.
    if (candidates.empty()) candidates = ModelsSized(set, std::less_equal(), size);
    // The unsigned cast keeps negative seeds usable: -1 becomes 4294967295 and picks index 3 of
    // four.
    return candidates.empty() ? Code : candidates[static_cast<uint32_t>(seed) % candidates.size()];
}

std::string_view Name(WreckModel model) {
    return EntryOf(model).Name;
}

int SourceNumber(WreckModel model) {
    return EntryOf(model).Number;
}

}  // namespace OstrelKethra::Shared::WreckSets
