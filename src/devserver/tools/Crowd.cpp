/*
 * Fills the realm with scripted players and walks them about in a ring around the spawn. The
 * constructor makes, arms and dresses them through the lobby; Tick then gives each one a command
 * per tick and feeds it to Movement. Rethink picks the goal and gait that those commands keep
 * until the next choice.
 */
#include "devserver/tools/Crowd.h"

#include <fmt/format.h>

namespace OstrelKethra::DevServer {
namespace {

constexpr float NearestPlace = 6.0f, FarthestPlace = 45.0f;

using enum ItemId;
constexpr ItemId Arms[] = {AssaultRifle, Pistol, Bow, MetalHatchet, Smg, Spear, Rifle, Machete, MachineGun};
constexpr std::array<ItemId, Items::WearSlots> Outfits[] = {
    {WoodHelmet, WoodChest, FiberPants, FootWraps, HandWraps},
    {BoneHelmet, BoneChest, HidePants, LeatherBoots, LeatherGloves},
    {MetalHelmet, MetalChest, HidePants, MilitaryBoots, TacticalGloves},
    {WoodHelmet, HideVest, FiberPants, LeatherBoots, HandWraps},
};

}  // namespace

Crowd::Crowd(Realm& realm, Lobby& lobby, Movement& movement) : _realm(realm), _movement(movement) {
    for (int index = 0; index < realm.Options.Crowd; ++index) {
        Player& player = lobby.AddScripted(fmt::format("Житель {}", index + 1));
        player.God = true;
        // Nine arms and four outfits share no factor, so a pairing repeats only after 36 walkers:
        // index 10 gets the Pistol and the metal outfit.
        player.Hand() = {Arms[index % std::size(Arms)], 1};
        for (int slot = 0; slot < Items::WearSlots; ++slot)
            player.Wear.Slots[slot] = {Outfits[index % std::size(Outfits)][slot], 1};
        player.PlaceAt(realm.Land.FreeSpotNear(RandomPlace()));
        // The walker keeps a bare pointer, so the player must stay at this address while the crowd
        // ticks.
        _walkers.push_back({&player});
    }
}

Vec3 Crowd::RandomPlace() {
    const float bearing = _realm.Between(0.0f, 360.0f);
    return _realm.Land.Spawn + Aim::Direction(bearing, 0.0f) * _realm.Between(NearestPlace, FarthestPlace);
}

void Crowd::Rethink(Walker& walker) {
    walker.Goal = RandomPlace();
    walker.RethinkAt = _realm.Now + _realm.Between(3.0f, 8.0f);
    walker.Command.MoveZ = _realm.Chance(0.8f) ? 1.0f : 0.0f;
    walker.Command.Sprint = _realm.Chance(0.2f);
    walker.Command.Crouch = _realm.Chance(0.15f);
    // Never aims while sprinting, so about one choice in five (0.8 * 0.25) ends up aiming.
    walker.Command.Aim = !walker.Command.Sprint && _realm.Chance(0.25f);
}

void Crowd::Tick() {
    for (Walker& walker : _walkers) {
        // RethinkAt starts at zero, so the first tick already chooses a goal. Walkers also choose
        // anew on arrival rather than circle the goal.
        if (_realm.Now >= walker.RethinkAt || PlanDistance(walker.Body->Feet(), walker.Goal) < 1.0f) Rethink(walker);
        walker.Command.Yaw = YawTowards(walker.Body->Feet(), walker.Goal);
        _movement.Apply(*walker.Body, walker.Command);
    }
}

}  // namespace OstrelKethra::DevServer
