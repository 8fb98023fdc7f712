/*
 * Carries each animal through its life: Spawn registers it, Bear brings it to its home, the mind
 * moves it while players are near, and Kill leaves a corpse that can be harvested. Once the
 * corpse's time is up it is Gone, and then either returns under the same id or is erased. Its
 * solids must be in the collision world only while it lives, which SolidsIn records. Wounds arrive
 * through Hurt, which passes the attacker of a surviving animal on to the mind.
 */
#include "devserver/creatures/Wildlife.h"

#include "net/protocol/NetQuant.h"
#include "shared/combat/animals/AnimalSolids.h"
#include "shared/combat/animals/Senses.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/vehicles/VehicleImpacts.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr int MaxId = 0xFFFF;
constexpr float HurtSeconds = 0.4f;
constexpr float BodyReach = 2.5f;  // From the middle of the largest animal.

}  // namespace

Wildlife::Wildlife(Realm& realm, Vitals& vitals, Drops& drops) : _realm(realm), _drops(drops), _mind(realm, vitals) {
    _onGunshot = realm.Gunshot.Subscribe([this](Vec3 point, const Player& shooter) {
        for (auto& [id, animal] : _animals) {
            // The false marks a shot that was only heard; Hurt passes true for a wound.
            if (!animal.Dead() && !_realm.Options.Peaceful && Within(animal.Position, point, Animals::GunshotRange))
                _mind.Provoke(animal, shooter, false);
        }
    });
}

Animal* Wildlife::Spawn(Animal draft) {
    // Ids only count up and are not handed out again after an animal is erased, so 65535 is the
    // last one.
    if (_nextId > MaxId) return nullptr;
    draft.Id = _nextId++;
    draft.Solids = Animals::MakeSolids(draft.Kind, draft.Id);
    // A std::map does not move its entries, so the returned pointer holds until this animal is
    // erased.
    Animal& animal = _animals[draft.Id] = std::move(draft);
    Bear(animal);
    return &animal;
}

// Used for births and returns alike. The solids go in last because they are placed at the position
// set here.
void Wildlife::Bear(Animal& animal) {
    animal.Position = animal.Home;
    animal.Hp = animal.Def().Hp;
    animal.Target = 0;
    animal.WorkDone = 0.0f;
    animal.Gone = false;
    animal.Enter(AnimalState::Idle, _realm.Now, _realm.Between(4.0f, 9.0f));
    PlaceSolids(animal);
}

void Wildlife::PlaceSolids(Animal& animal) {
    // Where clients will place them, so that walking into a standing animal is predicted exactly.
    const Vec3 seen(NetQuant::Round(animal.Position.X), NetQuant::Round(animal.Position.Y),
                    NetQuant::Round(animal.Position.Z));
    // Tells the callee whether the solids are already in the collision world, and marks them as in
    // for the next call.
    Animals::PlaceSolids(_realm.Land.Collision, animal.Solids, std::exchange(animal.SolidsIn, true), animal.Kind, seen,
                         animal.Yaw);
}

void Wildlife::Kill(int id) {
    Animal& animal = _animals.at(id);
    // A second call must stop here, or it would remove the solids twice and restart the corpse's
    // time.
    if (animal.Dead()) return;
    animal.Target = 0;
    // The corpse stays for this long unless Harvest ends it sooner.
    animal.Enter(AnimalState::Dead, _realm.Now, Animals::CorpseLifetime);
    Animals::RemoveSolids(_realm.Land.Collision, animal.Solids);
    animal.SolidsIn = false;
}

void Wildlife::RemoveCalledUp() {
    std::erase_if(_animals, [this](const auto& entry) {
        const Animal& animal = entry.second;
        if (animal.Returns) return false;
        // The living are removed as well, and without this their solids would stay behind with no
        // animal to own them. A corpse has already lost its own.
        if (animal.SolidsIn) Animals::RemoveSolids(_realm.Land.Collision, animal.Solids);
        return true;
    });
}

void Wildlife::KnockDown(int id, Vec3 direction, float closingSpeed) {
    using namespace VehicleImpacts;
    Animal& animal = _animals.at(id);
    const ToClient::Knockdown knock{.Animal = true,
                                    .Id = id,
                                    .DirX = direction.X,
                                    .DirZ = direction.Z,
                                    .Seconds = AnimalKnockdownSeconds(closingSpeed),
                                    .GetUpSeconds = AnimalGetUpSeconds(closingSpeed),
                                    .LimpSeconds = AnimalLimpSeconds(closingSpeed)};
    // Getting up counts as knocked, and the limp follows it. With 2 seconds down, 1 to get up and
    // 3 of limping from time 100, these become 103 and 106.
    animal.KnockedUntil = _realm.Now + knock.Seconds + knock.GetUpSeconds;
    animal.LimpsUntil = animal.KnockedUntil + knock.LimpSeconds;
    // Thrown by its own length along the direction, then set on the ground there. The solids
    // follow when Tick next places them.
    animal.Position = _realm.Land.Below(animal.Position + direction * animal.Def().Length);
    _realm.Out.SendNear(animal.Position, knock);
}

void Wildlife::Harvest(Player& player, int id) {
    Animal& corpse = _animals.at(id);
    const AnimalDef& def = corpse.Def();
    const float before = corpse.WorkDone / def.CorpseWork;
    corpse.WorkDone = Min(def.CorpseWork, corpse.WorkDone + Animals::HarvestPower(player.Held()));
    const float after = corpse.WorkDone / def.CorpseWork;
    for (const auto& [item, full] : {ItemCost{ItemId::RawMeat, def.Meat}, ItemCost{ItemId::AnimalFat, def.Fat},
                                     ItemCost{ItemId::Bone, def.Bone}, ItemCost{ItemId::Hide, def.Hide}}) {
        const auto total = static_cast<float>(Animals::Yield(full, Animals::HarvestEfficiency(player.Held())));
        // Pays the difference between two rounded-up totals, so that rounding neither loses nor
        // adds anything over many strikes. With a total of 5 and the work at 0.3, 0.5 and 1, the
        // strikes give 2, 1 and 2.
        _drops.Gain(player, {item, CeilToInt(total * after) - CeilToInt(total * before)});
    }
    // Ends the corpse's time at once, so the next Decompose hides it.
    if (after >= 1.0f) corpse.StateUntil = _realm.Now;
}

std::optional<Victim> Wildlife::Raycast(HitRay ray, const Viewpoint& view) const {
    std::optional<Victim> nearest;
    for (const auto& [id, animal] : _animals) {
        // A cheap distance test before the exact one. It tightens as hits shorten the ray, and the
        // margin covers a body whose middle lies just out of reach.
        if (animal.Gone || !Within(animal.Position, ray.Origin, ray.Max + BodyReach)) continue;
        const AnimalPose pose = AnimalHits::PoseOf(animal.Dead(), _realm.Now < animal.KnockedUntil, animal.State);
        // The place comes from the trail at the viewer's time, the yaw from now.
        const AnimalBody body{animal.Kind, id, animal.Male, pose, animal.Path.At(view.Animals, animal.Position),
                              animal.Yaw};
        if (const auto hit = AnimalHits::RayOnGround(&_realm.Land.Field, body, ray)) {
            nearest = {id, *hit};
            ray.Max = hit->Distance;
        }
    }
    return nearest;
}

void Wildlife::HurtAround(const std::function<float(Vec3)>& damageAt, Blow blow) {
    for (const auto& [id, animal] : _animals) {
        blow.Damage = damageAt(animal.Middle());
        // Hurt may kill but does not erase, so the loop over the map stays valid.
        Hurt(id, blow);
    }
}

void Wildlife::Hurt(int id, const Blow& blow) {
    Animal& animal = _animals.at(id);
    // Display animals cannot be hurt, and the negated test also rejects NaN.
    if (animal.Dead() || animal.Display || !(blow.Damage > 0.0f)) return;
    animal.Hp -= blow.Damage * (blow.Part == AnimalHitPart::Leg ? AnimalHits::LegMultiplier : 1.0f);
    animal.HurtUntil = _realm.Now + HurtSeconds;
    // A killing blow ends here and provokes nothing.
    if (animal.Hp <= 0.0f) return Kill(id);
    if (const Player* attacker = _realm.Players.Find(blow.Attacker)) _mind.Provoke(animal, *attacker, true);
}

void Wildlife::Decompose(Animal& animal) {
    if (_realm.Now < animal.StateUntil) return;
    // Runs in two stages. The first expiry hides the corpse and starts the respawn time; after the
    // second the animal is born again, unless a player is near its home, in which case it tries
    // again every tick. With 300 seconds as a corpse and 600 to respawn, it is back after 900 at
    // the earliest.
    if (!std::exchange(animal.Gone, true)) {
        animal.StateUntil = _realm.Now + animal.Def().RespawnSeconds;
    } else if (!NearAnyPlayer(animal.Home, Senses::SpawnHiddenDistance)) {
        Bear(animal);
    }
}

bool Wildlife::NearAnyPlayer(Vec3 point, float distance) const {
    return std::ranges::any_of(_realm.Players.Online(),
                               [&](const Player* player) { return Within(player->Feet(), point, distance); });
}

void Wildlife::Tick() {
    for (auto& [id, animal] : _animals) {
        if (animal.Dead()) {
            Decompose(animal);
        } else if (NearAnyPlayer(animal.Position, Animals::InterestRadius)) {
            _mind.Think(animal);
            PlaceSolids(animal);
        }
        // Recorded after the move, for corpses too.
        animal.Path.Record(_realm.Now, animal.Position);
    }
    // Erasing waits until the loop is over, since it would invalidate the loop's own iterator.
    std::erase_if(_animals, [](const auto& entry) { return entry.second.Gone && !entry.second.Returns; });
    if (_realm.SnapshotDue()) Send();
}

ToClient::AnimalEntry Wildlife::EntryOf(const Animal& animal, const Player& viewer) const {
    using namespace AnimalFlags;
    const double now = _realm.Now;
    const bool hunting = animal.State == AnimalState::Chase || animal.State == AnimalState::Attack;
    const bool knocked = now < animal.KnockedUntil, watchesViewer = animal.Target == viewer.Id;
    // OnYou and Noticed depend on the viewer, so an entry is built for each player. Limping waits
    // for the knockdown to end, as its time already runs during it.
    const std::uint8_t flags = PackBits({{animal.Male, Male},
                                         {animal.Dead(), Dead},
                                         {now < animal.HurtUntil, AnimalFlags::Hurt},
                                         {watchesViewer && hunting, OnYou},
                                         {knocked, Knocked},
                                         {!knocked && now < animal.LimpsUntil, Limping},
                                         {watchesViewer, Noticed}});
    // For a corpse the same field carries the work still left: 25 done of 100 gives 0.75.
    const float health = animal.Dead() ? 1.0f - animal.WorkDone / animal.Def().CorpseWork : animal.Hp / animal.Def().Hp;
    return {animal.Id, animal.Kind, animal.Position, animal.Yaw, animal.State, flags, health};
}

void Wildlife::Send() {
    ToClient::Animals message{.ServerTime = _realm.Now};
    for (const Player* player : _realm.Players.Online()) {
        if (player->Peer == 0) continue;
        message.Entries.clear();
        for (const auto& [id, animal] : _animals) {
            if (!animal.Gone && Within(animal.Position, player->Feet(), Animals::InterestRadius))
                message.Entries.push_back(EntryOf(animal, *player));
        }
        // Goes out even when empty, which tells the client that no animal is in range.
        _realm.Out.Send(*player, message, Delivery::Unreliable);
    }
}

}  // namespace OstrelKethra::DevServer
