// One long visit that touches every system, and so sends every message at least once.
#include <gtest/gtest.h>

#include <set>

#include "shared/core/TechTree.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleFuel.h"
#include "shared/world/building/StructureDefs.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// Plays one scripted visit by two guests on a single server, then checks that every kind of server
// message arrived and every kind of effect was seen. The stages share one world and lean on each
// other: Fortify builds the doorway and turret that Shoot fires at, and Boris must die to the
// turret before Shoot makes him a god. Client is Anna's, and the effects are gathered from her
// client alone. Requests are answered only as the game runs, so most steps end with a short run.
class GrandTour : public testing::Test {
protected:
    // Leaves the item in the first slot of an otherwise empty pack.
    void Hold(ItemId item, std::initializer_list<ItemCost> extras = {}) {
        // Clearing comes first and the item before its extras, so that it lands in slot 0, which
        // is then equipped and which later checks read as Slots[0]. Whatever the pack held before
        // is gone, so anything still needed must be among the extras or given afterwards.
        Client.SendAdmin(AdminOp::ClearInventory);
        Client.SendAdminGive(item, 1);
        for (const auto& [extra, count] : extras) Client.SendAdminGive(extra, count);
        Client.SendEquip(0);
        Game.Run(0.2f);
    }

    // The wait has to outlast what the action sets off: 0.2 s does for a shot, while a charge on a
    // wall is given 11 s.
    void Act(Vec3 target, float wait = 0.6f, std::uint8_t flags = ActionFlags::Aiming) {
        Anna.LookAt(target);
        Client.SendAction(0, flags);
        Game.Run(wait);
    }

    // Offsets count from the island's spawn and not from Anna, so the same numbers name the same
    // place in every stage.
    Vec3 Ground(float east, float north) { return Game.State().Land.OnTerrain(Spawn.X + east, Spawn.Z + north); }

    const Structure& Put(StructureKind kind, Vec3 point) {
        for (const auto& [item, count] : StructureDefs::Cost(kind)) Client.SendAdminGive(item, count);
        Client.SendBuild(kind, point, 0);
        Game.Run(0.2f);
        const Structure* built = Anna.Newest(kind);
        // Throws, since a function that returns a reference cannot use ASSERT. An earlier piece of
        // Anna's of the same kind would satisfy this check too; the tour puts up each kind once.
        if (!built || built->Owner != Client.MyId)
            throw std::runtime_error(std::string(NameOf(kind)) + ": " + Anna.LastToast);
        return *built;
    }

    // Whether a piece of that kind that Anna put up still stands; hers are the newest of their kind.
    bool Built(StructureKind kind) const {
        const Structure* newest = Anna.Newest(kind);
        return newest && newest->Owner == Client.MyId;
    }

    void Open(const Structure& container) {
        Game.Approach(Anna, container.Position() + Vec3::Up * 0.4f, 1.5f);
        Client.SendInteract();
        Game.Run(0.2f);
        EXPECT_EQ(Client.OpenContainerId, container.Id) << NameOf(container.Kind);
    }

    void Socialise() {
        Client.SendGroupOp(GroupOp::TeamInvite, Boris.Client.MyId);
        Client.SendCreateClan("Северяне", "СЕВ");
        Game.Run(0.2f);
        // The run above lets the invitation arrive; at(0) throws if there is none. Boris joins the
        // team before he marks the map and chats, because both are looked for on Anna's client.
        Boris.Client.SendGroupOp(GroupOp::TeamAccept, Boris.Client.Invites.at(0).Group);
        Game.Run(0.2f);
        Boris.Client.SendMapMark(10.0f, 20.0f);
        Boris.Client.SendChat(ChatChannel::Team, "привет");
        Boris.Client.SendVoice(VoiceChannel::Proximity, 1, std::array<std::uint8_t, 3>{});
        Game.Run(0.6f);
        EXPECT_TRUE(Client.MapMarks.contains(Boris.Client.MyId));
        EXPECT_EQ(Client.ChatLog.at(0).Text, "привет");
        Boris.Client.SendGroupOp(GroupOp::TeamLeave);
    }

    void Tinker() {
        Hold(ItemId::Rifle, {{ItemId::Scope, 1}, {ItemId::Scrap, 900}, {ItemId::Gear, 1}, {ItemId::Cloth, 50}});
        Put(StructureKind::Workbench1, Ground(0.0f, -2.5f));
        const Recipe& recipe = *Research::List().front();
        Client.SendResearch(recipe.Id, ResearchMode::Scheme);
        Client.SendCancelResearch();
        Client.SendCraft(Items::RecipeFor(ItemId::Bandage)->Id);
        Client.SendCancelCraft(0);
        Game.Run(0.2f);
        // Both jobs were cancelled, so the full 900 scrap and 50 cloth must be back. Put grants
        // the workbench's cost separately, so building it doesn't eat into them.
        EXPECT_EQ(Anna.Count(ItemId::Scrap), 900);
        EXPECT_EQ(Anna.Count(ItemId::Cloth), 50);

        const int node = TechTree::RootOf(1)->Children.front();
        Client.SendTechUnlock(node);
        Client.SendResearch(recipe.Id, ResearchMode::Scheme);
        Client.SendAttach(0, ItemId::Scope);
        Client.SendSalvage(Anna.SlotOf(ItemId::Gear));
        Client.SendDropItem(0, Anna.SlotOf(ItemId::Cloth));
        // The recipe is learnt only when the research ends, so the wait is its own length and half
        // a second more.
        Game.Run(Research::Seconds(recipe) + 0.5f);
        EXPECT_TRUE(Client.Blueprints.Unlocked(node) && Client.Blueprints.Knows(recipe));
        EXPECT_EQ(Client.Inv.Slots[0].Mod, ItemId::Scope);
        Client.SetInput(0.0f, 0.4f, Client.Yaw, 0.0f, false, false, false, false);
        Game.Run(1.0f);

        // Comes after the blueprint check, which would otherwise prove nothing about the research.
        Client.SendAdmin(AdminOp::LearnAll);
        for (const ItemId item : {ItemId::Berries, ItemId::WaterBottle, ItemId::Bandage}) {
            // Set back to 50 before each item, so the check after the loop judges the last one,
            // the bandage.
            Game.PlayerOf(Anna).Hp = 50.0f;
            Hold(item);
            Act(Ground(0.0f, 50.0f));
        }
        EXPECT_GT(Client.Hp, 50.0f);
    }

    void Mine() {
        // The island must have at least one stone node, as the result is used without a check.
        const auto rock = std::ranges::find(Game.State().Land.Nodes, NodeKind::Stone, &NodeSpawn::Kind);
        const Vec3 point(rock->X, rock->Y + 0.4f, rock->Z);
        Hold(ItemId::AssaultRifle);
        Game.Approach(Anna, point, 1.7f);
        Act(point);
        Hold(ItemId::MetalPickaxe);
        for (int blow = 0; blow < 8; ++blow) Act(point);
        EXPECT_FALSE(Client.IsNodeAlive(rock->Id));
    }

    void Fortify() {
        Hold(ItemId::Hammer, {{ItemId::Wood, 1000}, {ItemId::RifleAmmo, 20}});
        Game.Approach(Anna, Ground(-5.0f, 0.0f), 4.0f);
        const Vec3 deck = Put(StructureKind::Foundation, Ground(-5.0f, 0.0f)).Position();
        const Structure& cupboard = Put(StructureKind::Cupboard, deck);
        Open(cupboard);
        Client.SendCupboardOp(cupboard.Id, CupboardOp::ClearList);
        Game.Run(0.2f);
        EXPECT_EQ(Client.PrivilegeZone, Privilege::ZoneForeign);
        // Anna goes back on the list before the doorway and door are built on the same deck.
        Client.SendCupboardOp(cupboard.Id, CupboardOp::Authorize);
        Game.Approach(Anna, deck, 4.0f);
        const Vec3 doorway = Put(StructureKind::Doorway, deck - Vec3::Forward * 1.4f).Position();
        Put(StructureKind::Door, doorway + Vec3::Up);
        // Aims to one side of the doorway's middle, where the frame is and not the opening. Shoot
        // later uses the same point as its wall.
        Game.Approach(Anna, doorway + Vec3(1.1f, 1.5f, 0.0f), 1.5f);
        Client.SendHammer(HammerOp::Upgrade, BuildGrade::Wood);
        Act(doorway + Vec3(1.1f, 1.5f, 0.0f));

        Game.Approach(Anna, Ground(4.0f, -4.0f), 3.0f);
        const Structure& turret = Put(StructureKind::Turret, Ground(4.0f, -4.0f));
        Open(turret);
        // Slot -1 names no slot: the ammunition goes wherever it fits. It is loaded before the
        // power goes on.
        Client.SendMoveItem(0, Anna.SlotOf(ItemId::RifleAmmo), turret.Id, -1);
        Client.SendTurretOp(turret.Id, TurretOp::Power, true);
        Game.Approach(Boris, Ground(4.0f, 4.0f), 0.0f);
        EXPECT_TRUE(Game.RunUntil([&] { return Boris.Client.Dead; }));
        // Switched off before Boris respawns, so that the turret does not go on shooting at him.
        Client.SendTurretOp(turret.Id, TurretOp::Power, false);
        Client.SendCloseContainer();
        Boris.Client.SendRespawn(false);
        Shoot(doorway + Vec3(1.1f, 1.5f, 0.0f), turret.Position() + Vec3::Up * 0.3f);
    }

    void Shoot(Vec3 wall, Vec3 metal) {
        // This is a toggle, sent once and only after the turret has killed him; sooner, the wait
        // for his death would run out. From here on he outlives the bullets, arrows and truck.
        Boris.Client.SendAdmin(AdminOp::ToggleGod);
        Hold(ItemId::AssaultRifle, {{ItemId::RifleAmmo, 3}});
        // Boris's chest and eye are read once, before the first shot, so he has to stay where he
        // is.
        for (const Vec3 target :
             {wall, metal, Ground(0.0f, 3.0f), Game.PlayerOf(Boris).Chest(), Game.PlayerOf(Boris).Eye()}) {
            Game.Approach(Anna, target, 2.0f);
            Act(target, 0.2f);
        }
        Client.SendReload(0);
        Game.Run(3.0f);
        // Five targets take a round each and three spare rounds are loaded: 30 - 5 + 3 = 28, for a
        // rifle that is given with 30.
        EXPECT_EQ(Client.Inv.Slots[0].Ammo, 28);

        Hold(ItemId::Bow, {{ItemId::Arrow, 2}});
        Act(Game.PlayerOf(Boris).Chest());
        // The second arrow goes into the ground close by. Two are shot and one is picked up, so
        // one is left; at least one must have stuck, since the first entry is used unchecked.
        Act(Client.RenderPos() - Vec3::Forward);
        Client.SendPickupStuck(Client.Stuck.begin()->first);
        Game.Run(0.2f);
        EXPECT_EQ(Anna.Count(ItemId::Arrow), 1);

        Game.Approach(Anna, wall, 1.5f);
        for (const ItemId charge : {ItemId::Satchel, ItemId::BlastCharge}) {
            Hold(charge);
            Act(wall, 11.0f);
        }
        EXPECT_FALSE(Built(StructureKind::Doorway));
        EXPECT_FALSE(Built(StructureKind::Door)) << "a door falls with its frame";
    }

    void Hunt() {
        Boris.Client.SendAdminTeleport(AdminPlace::Showcase);
        Game.Approach(Anna, Ground(0.0f, -6.0f), 0.0f);
        Hold(ItemId::Sword);
        Client.SendAdminAnimal(AnimalKind::Wolf);
        Game.Run(0.5f);
        // The highest id is taken to be the wolf just called.
        const RemoteAnimalPtr wolf = Client.Animals.rbegin()->second;
        Game.Approach(Anna, wolf->Position(), 4.0f);  // Close enough to be noticed, whatever the wolf's senses roll.
        EXPECT_TRUE(Game.RunUntil([&] { return Effects.contains(FxKind::AnimalAttack); }, 60.0f));
        // The same loop kills the wolf and then cuts it up, until meat turns up or 20 blows are
        // spent. Its position is read afresh for each blow, and the aim drops from 0.55 to 0.2
        // once it lies dead.
        for (int blow = 0; blow < 20 && Anna.Count(ItemId::RawMeat) == 0; ++blow) {
            Game.Approach(Anna, wolf->Position() + Vec3::Up * (wolf->Dead() ? 0.2f : 0.55f), 1.2f);
            Act(wolf->Position() + Vec3::Up * (wolf->Dead() ? 0.2f : 0.55f));
        }
    }

    void CallSupplies() {
        Game.Approach(Anna, Ground(0.0f, 0.0f), 0.0f);
        Hold(ItemId::FlareGun);
        Act(Client.RenderEye() + Vec3(0.0f, 10.0f, 1.0f));
        // A failed ASSERT leaves only this stage; Drive still runs after it.
        ASSERT_TRUE(
            Game.RunUntil([&] { return !Client.Crates.empty() && Client.Crates.begin()->second.Landed; }, 90.0f));
        Open(*Anna.Newest(StructureKind::SupplyCrate));
        Client.SendTakeAll(Client.OpenContainerId);
        Game.Run(0.2f);
        // Hold emptied the pack, so this scrap came out of the crate.
        EXPECT_GE(Anna.Count(ItemId::Scrap), 30);
    }

    void Drive() {
        Hold(ItemId::Rock, {{ItemId::LowGradeFuel, 20}});
        // Given after Hold, which would have cleared the parts away.
        for (const auto& [part, count] : TruckSim::Repair) Client.SendAdminGive(part, count);
        Client.SendAdminTeleport(AdminPlace::Warehouse);
        Game.Run(0.5f);
        Anna.LookAt(Client.RenderEye() + Vec3::Forward);
        Game.Run(0.2f);
        Client.SendAdminVehicle(VehicleKind::Truck);
        Game.Run(1.0f);
        const int truck = Client.Vehicles.rbegin()->first;
        Client.SendPushVehicle(truck);
        Client.SendRepairVehicle(truck);
        Client.SendOpenVehicleStorage(truck);
        Client.SendMoveItem(0, Anna.SlotOf(ItemId::LowGradeFuel), Protocol::VehicleContainer(truck),
                            VehicleFuel::TankSlot(VehicleKind::Truck));
        Client.SendEnterVehicle(truck);
        // Boris stands 18 ahead, in the way of the truck.
        Game.Approach(Boris, Client.RenderPos() + Vec3::Forward * 18.0f, 0.0f);
        EXPECT_EQ(Client.MyVehicle()->Status, 0);
        Client.SetVehicleInput(1.0f, 0.0f, 0.0f, 0.0f, false, false, false);
        Game.Run(15.0f);
        Client.SendExitVehicle();
        Game.Run(0.2f);
        EXPECT_FALSE(Client.InVehicle());

        Hold(ItemId::RocketLauncher, {{ItemId::Rocket, 40}});
        // Looks for the truck before every shot, because at() throws once it has been destroyed
        // and is gone from the client.
        for (int shot = 0; shot < 40 && Client.Vehicles.contains(truck); ++shot) {
            Act(Client.Vehicles.at(truck)->State.Pos);
            Client.SendReload(0);
            Game.Run(5.0f);
        }
    }

    LocalServer Game{ServerOptions{}};
    Guest& Anna = Game.Join("Anna");
    Guest& Boris = Game.Join("Boris");
    GameClient& Client = Anna.Client;
    const Vec3 Spawn = Game.State().Land.Spawn;
    std::set<FxKind> Effects;
    // Declared after Effects, so the set exists before the first effect can arrive and is
    // destroyed only after the subscription.
    Subscription OnFx = Client.Fx.Subscribe([this](FxKind kind, Vec3, int) { Effects.insert(kind); });
};

TEST_F(GrandTour, MeetsEveryMessageAndEveryEffect) {
    // Toggled once for the whole tour, so that Anna lives through the wolf and her own explosions.
    Client.SendAdmin(AdminOp::ToggleGod);
    Socialise();
    Tinker();
    Mine();
    Fortify();
    Hunt();
    CallSupplies();
    Drive();
    Game.Join("Boris");

    for (const S2C type : EnumValues<S2C>()) {
        const auto index = static_cast<std::size_t>(type);
        // A message counts if either guest received it: 0 bytes at Anna and 12 at Boris is enough.
        EXPECT_GT(Client.BytesInByType[index] + Boris.Client.BytesInByType[index], 0) << NameOf(type);
    }
    for (const FxKind kind : EnumValues<FxKind>()) EXPECT_TRUE(Effects.contains(kind)) << NameOf(kind);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
