/*
 * Builds the on-foot phrases from wording per vehicle kind and the name of the bound use key.
 * WordingOf supplies nouns already inflected for their sentences, and WithUseKey puts the key in
 * front. Reach is not checked here: the caller has already picked the vehicle and cleared the
 * string.
 */
#include "screens/vehicle/VehicleHints.h"

#include <algorithm>

#include "settings/KeyBinds.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::VehicleHints {
namespace {

constexpr float BoardingSpeed = 3.0f;

// A vehicle's name in the forms that the sentences need.
struct Wording {
    std::string_view Object;
    std::string_view DriverSeat;
    std::string_view Storage;
};

Wording WordingOf(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Minicopter: return {"«Стрекозу»", "сесть за штурвал «Стрекозы»", "открыть ящик «Стрекозы»"};
        case VehicleKind::Truck: return {"пикап", "сесть за руль пикапа", "открыть кузов и бак пикапа"};
        default: return {"багги", "сесть за руль багги", "открыть ящик багги"};
    }
}

// Returns the string it was given, so callers can go on appending. In touch mode it adds nothing.
std::string& WithUseKey(std::string& hint) {
    return Settings::TouchMode() ? hint : hint.append(KeyBinds::Name(KeyBinds::Act::Use)).append(" — ");
}

}  // namespace

void EnterHint(std::string& hint, const ClientVehicle& vehicle, int playerId) {
    const std::vector<int>& seats = vehicle.Seats;
    // Zero marks a free seat and the first entry is the driver's, so the list must not be empty.
    // For a working, standing vehicle with Seats {0, 0}, Owner 5 and playerId 9 this is false, and
    // the search from the second entry offers the passenger seat.
    const bool mayDrive = seats.front() == 0 && (vehicle.Owner == 0 || vehicle.Owner == playerId);
    if (vehicle.Broken()) {
        WithUseKey(hint) += "осмотреть ржавый пикап: ремонт";
    } else if (vehicle.State.Speed() > BoardingSpeed) {
        hint += "Транспорт движется";
    } else if (mayDrive || (vehicle.Owner == 0 && seats.size() == 1)) {
        WithUseKey(hint) += WordingOf(vehicle.Kind).DriverSeat;
    } else if (std::find(seats.begin() + 1, seats.end(), 0) != seats.end()) {
        WithUseKey(hint).append("сесть в ").append(WordingOf(vehicle.Kind).Object).append(" пассажиром");
    } else {
        hint += "Мест нет";
    }
}

void CrateHint(std::string& hint, VehicleKind kind) {
    WithUseKey(hint) += WordingOf(kind).Storage;
}

void Pushing(std::string& hint, VehicleKind kind) {
    hint.append("Толкаете ").append(WordingOf(kind).Object);
}

void HoldToPush(std::string& hint) {
    hint.append("   ·   держать ").append(KeyBinds::Name(KeyBinds::Act::Use)).append(" — толкать");
}

}  // namespace OstrelKethra::Client::VehicleHints
