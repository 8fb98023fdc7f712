/*
 * Predicts the own car's collisions with people and animals. TryHit tests one body against the car
 * and logs the recoil under the car's tick; ApplyLoggedImpacts then feeds it into later steps,
 * giving a replay of the same ticks the same pushes while the hit stays logged.
 */
#include "net/client/vehicles/BodyHits.h"

#include "net/client/remote/RemoteAnimals.h"
#include "net/client/remote/RemotePlayer.h"
#include "shared/combat/animals/Animals.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleImpacts.h"

namespace OstrelKethra::Shared {
namespace {

constexpr std::size_t MaxLoggedImpacts = 32;
constexpr std::uint32_t FeedTicks = VehicleImpacts::FeedTicks;
constexpr std::uint32_t CooldownTicks = 10;

// How far beyond the car's reach a body is worth testing.
constexpr float PersonMargin = 1.0f, AnimalMargin = 3.0f;

std::optional<VehicleImpacts::BodyContact> Touch(const BodyHits::Car& car, const VehicleImpacts::Bystander& body,
                                                 float margin) {
    const Vec3 offset = body.Feet - car.State.Pos;
    // A cheap test on the ground plane, in squares to avoid a root, spares distant bodies the full
    // contact test.
    if (Square(offset.X) + Square(offset.Z) > Square(VehicleDefs::Reach(car.Def) + margin)) return std::nullopt;
    return VehicleImpacts::PersonContact(car.State, car.Def, body, VehicleImpacts::MinClosing);
}

}  // namespace

bool BodyHits::TryHit(const Car& car, const RemotePlayer& player) {
    const float height = player.Crouched ? GameConfig::CrouchHeight : GameConfig::PlayerHeight;
    const auto contact = Touch(car, {player.Position(), GameConfig::PlayerRadius, height, Vec3::Zero}, PersonMargin);
    return contact && LogHit(_playerReady[player.Id], car.Tick,
                             VehicleImpacts::PersonRecoilDv(car.Def.Mass, contact->Closing, contact->Normal));
}

bool BodyHits::TryHit(const Car& car, const RemoteAnimal& animal) {
    const AnimalDef& def = Animals::Get(animal.Kind);
    const auto contact =
        Touch(car, {animal.Position(), VehicleImpacts::AnimalReach(def), def.Height, Vec3::Zero}, AnimalMargin);
    return contact &&
           LogHit(_animalReady[animal.Id], car.Tick,
                  VehicleImpacts::RecoilDv(car.Def.Mass, Animals::Mass(def), contact->Closing, contact->Normal));
}

void BodyHits::ApplyLoggedImpacts(VehicleState& state, std::uint32_t tick) const {
    for (const LoggedImpact& impact : _impactLog) {
        // A hit at tick 100 acts from 101 to 100 + `FeedTicks`. Its own tick is left out because
        // that step was over when the hit was found.
        if (tick <= impact.Seq || tick > impact.Seq + FeedTicks) continue;
        const Vec3 share = impact.Dv / static_cast<float>(FeedTicks);
        state.Vel += share;
        VehicleImpacts::Bump(state, share);
    }
}

void BodyHits::DropFed(std::uint32_t ack) {
    // Once `ack` reaches a hit's last feeding tick, later steps have no use for it.
    std::erase_if(_impactLog, [ack](const LoggedImpact& impact) { return impact.Seq + FeedTicks <= ack; });
}

void BodyHits::Clear() {
    _impactLog.clear();
    _playerReady.clear();
    _animalReady.clear();
}

bool BodyHits::LogHit(std::uint32_t& readyTick, std::uint32_t tick, Vec3 recoil) {
    // A body not hit before has a ready tick of 0 and passes. After a hit at tick 100, the next
    // counts from 110.
    if (readyTick > tick) return false;
    readyTick = tick + CooldownTicks;
    if (_impactLog.size() >= MaxLoggedImpacts) _impactLog.erase(_impactLog.begin());
    _impactLog.push_back({tick, recoil});
    return true;
}

}  // namespace OstrelKethra::Shared
