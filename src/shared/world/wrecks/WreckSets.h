// Which wrecks belong to which kind of place, and what they are called.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "shared/world/wrecks/WreckShapes.h"

namespace OstrelKethra::Shared {

enum class WreckSize : uint8_t { Car, Lorry, Bus };

struct WreckSet {
    std::string_view Id;
    std::string_view Name;
    std::span<const WreckModel> Models;
};

namespace WreckSets {

extern const WreckSet Military;
extern const WreckSet CivilRoad;
extern const WreckSet CityBurnt;
extern const WreckSet BusStop;

inline constexpr std::array All{&Military, &CivilRoad, &CityBurnt, &BusStop};

inline constexpr std::array<std::pair<std::string_view, const WreckSet*>, 5> Locations{{
    {"warehouse", &Military},
    {"warehouse-road", &CivilRoad},
    {"roadside", &CivilRoad},
    {"roadside-city", &CityBurnt},
    {"busstop", &BusStop},
}};

// CivilRoad for an unknown location.
const WreckSet& For(std::string_view location);
WreckSize SizeOf(WreckModel model);
// A model of that size, or else a smaller one, or else the plain car.
WreckModel Pick(const WreckSet& set, WreckSize size, int32_t seed);
std::string_view Name(WreckModel model);
// The catalogue number that the showcase prints; 0 for the plain car.
int SourceNumber(WreckModel model);

}  // namespace WreckSets
}  // namespace OstrelKethra::Shared
