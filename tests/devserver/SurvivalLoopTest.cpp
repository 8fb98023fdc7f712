// The game's loop, played through the real protocol by players without admin rights.
#include <gtest/gtest.h>

#include "shared/combat/animals/AnimalZones.h"
#include "shared/core/Smelting.h"
#include "shared/world/building/Build.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/StructureDefs.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

// Both players act through their clients, and nothing they send takes effect in a test until
// Game.Run or RunUntil moves time on. Where a test writes to PlayerOf(...).Pack, it hands over
// goods on the server directly, to skip work that is not being tested.
class SurvivalLoop : public testing::Test {
protected:
    // Count is the total in the pack, not an amount to add: asking for 2000 wood includes what is
    // left from an earlier call. The nearest living node is chosen afresh each time one is used
    // up, and each visit has to yield something, or the loop could run forever. ASSERT leaves only
    // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Gather(NodeKind kind, ItemId item, int count, ItemId tool) {
        while (Anna.Count(item) < count) {
            const NodeSpawn node = NearestNode(kind);
            const Vec3 point(node.X, node.Y + (kind == NodeKind::Tree ? 1.2f : 0.4f), node.Z);
            Game.Approach(Anna, point, kind == NodeKind::Tree ? 1.2f : 1.7f);
            const int before = Anna.Count(item);
            for (int blow = 0; blow < 60 && Anna.Client.IsNodeAlive(node.Id) && Anna.Count(item) < count; ++blow)
                Swing(tool);
            ASSERT_GT(Anna.Count(item), before) << NameOf(kind) << ": " << Anna.LastToast;
        }
    }

    // Distance is measured from Home, not from Anna, so gathering does not draw her ever farther
    // out. Dead nodes and other kinds rank at Infinity, so the result is only meaningful while
    // Anna's client knows a living node of that kind.
    NodeSpawn NearestNode(NodeKind kind) const {
        const auto distance = [&](const auto& entry) {
            const NodeSpawn& node = entry.second;
            return node.Kind == kind && Anna.Client.IsNodeAlive(node.Id) ? PlanDistance({node.X, 0.0f, node.Z}, Home)
                                                                         : Infinity;
        };
        return std::ranges::min_element(Anna.Client.Nodes, {}, distance)->second;
    }

    // A tool outside the hotbar is first moved to slot 5. The slot is looked up again after the
    // short run, since the move changes it, and the longer run spaces one blow from the next.
    void Swing(ItemId tool) {
        if (Anna.SlotOf(tool) >= Inventory::HotbarSlots) Anna.Client.SendMoveItem(0, Anna.SlotOf(tool), 0, 5);
        Game.Run(0.15f);
        Anna.Client.SendAction(Anna.SlotOf(tool));
        Game.Run(0.6f);
    }

    // Waits for the first item to appear, up to 60 seconds. With one already in the pack the wait
    // would end at once and prove nothing.
    void Craft(ItemId item) {
        Anna.Client.SendCraft(Items::RecipeFor(item)->Id);
        ASSERT_TRUE(Game.RunUntil([&] { return Anna.Count(item) > 0; }, 60.0f)) << Anna.LastToast;
    }

    // The server hands over what the piece costs beyond wood and stone, which the test really gathers.
    const Structure& Build(StructureKind kind, Vec3 point) {
        for (const auto& [item, count] : StructureDefs::Cost(kind)) {
            if (item != ItemId::Wood && item != ItemId::Stone) Game.PlayerOf(Anna).Pack.Add(item, count);
        }
        // Remembering the newest piece of this kind, which is null for the first, shows afterwards
        // whether a new one arrived. A refusal throws, because ASSERT cannot be used in a function
        // that returns a value.
        const Structure* before = Anna.Newest(kind);
        Anna.Client.SendBuild(kind, point, 0);
        Game.Run(0.2f);
        if (Anna.Newest(kind) == before) throw std::runtime_error(std::string(NameOf(kind)) + ": " + Anna.LastToast);
        return *Anna.Newest(kind);
    }

    void Use(Guest& guest, Vec3 point) {
        guest.LookAt(point);
        guest.Client.SendInteract();
        Game.Run(0.2f);
    }

    // The hold has to last HoldSeconds of game time between Start and Finish, and the code travels
    // with Finish.
    void TryCode(Guest& guest, const Structure& door, int code) {
        guest.Client.SendDoorHold(door.Id, DoorHoldPhase::Start);
        Game.Run(DoorLocks::HoldSeconds);
        guest.Client.SendDoorHold(door.Id, DoorHoldPhase::Finish, code);
        Game.Run(0.2f);
    }

    // Game has to stay the first member: members are initialised in order of declaration, and the
    // guests and Home are all made from it.
    LocalServer Game;
    Guest& Anna = Game.Join("Anna", false);
    Guest& Boris = Game.Join("Boris", false);
    const Vec3 Home = Game.State().Land.Spawn - Vec3::Right * 4.0f;
};

TEST_F(SurvivalLoop, FromARockToALockedHut) {
    ASSERT_NO_FATAL_FAILURE(Gather(NodeKind::Tree, ItemId::Wood, 300, ItemId::Rock));
    ASSERT_NO_FATAL_FAILURE(Gather(NodeKind::Stone, ItemId::Stone, 400, ItemId::Rock));
    ASSERT_NO_FATAL_FAILURE(Gather(NodeKind::Metal, ItemId::MetalOre, 10, ItemId::Rock));
    ASSERT_NO_FATAL_FAILURE(Craft(ItemId::StoneHatchet));
    ASSERT_NO_FATAL_FAILURE(Gather(NodeKind::Tree, ItemId::Wood, 2000, ItemId::StoneHatchet));

    Game.Approach(Anna, Home, 4.0f);
    // The other pieces are placed relative to the foundation's position. The references that Build
    // returns are kept, so later checks of Grade and Open read the state as Anna's client then has
    // it.
    const Vec3 deck = Build(StructureKind::Foundation, Game.State().Land.OnTerrain(Home.X, Home.Z)).Position();
    const Structure& cupboard = Build(StructureKind::Cupboard, deck + Vec3(0.7f, 0.0f, 0.7f));
    const Structure& doorway = Build(StructureKind::Doorway, deck - Vec3::Forward * 1.4f);
    const Structure& door = Build(StructureKind::Door, doorway.Position() + Vec3::Up * 1.1f);
    EXPECT_EQ(Anna.Client.CupboardPlacedCount, 1);

    // The hammer message carries no id, so Anna's position and aim have to single out the doorway.
    // The door code names its door.
    Game.Approach(Anna, doorway.Position() + Vec3(1.1f, 1.5f, 0.0f), 2.0f);
    Anna.Client.SendHammer(HammerOp::Upgrade, BuildGrade::Wood);
    Anna.Client.SendDoorCode(door.Id, 1234);
    Game.Run(1.2f);
    EXPECT_EQ(doorway.Grade, BuildGrade::Wood) << Anna.LastToast;
    EXPECT_EQ(Anna.Client.PrivilegeZone, Privilege::ZoneOwn);

    const Vec3 handle = door.Position() + Vec3::Up;
    Game.Approach(Boris, handle, 1.5f);
    // Without the code, neither a plain use nor a wrong code may open the door.
    Use(Boris, handle);
    TryCode(Boris, door, 1111);
    EXPECT_FALSE(door.Open);
    // Boris gets wood so that a shortage cannot be what stops his foundation. It would stand 3 m
    // off along both axes, about 4.2 m from the deck, and is refused even though the right code
    // then opens the door to him.
    Game.PlayerOf(Boris).Pack.Add(ItemId::Wood, 500);
    Boris.Client.SendBuild(StructureKind::Foundation, Game.State().Land.OnTerrain(deck.X - 3.0f, deck.Z - 3.0f));
    TryCode(Boris, door, 1234);
    EXPECT_EQ(Boris.Client.BuildBlockedCount, 1);
    EXPECT_TRUE(door.Open && Boris.Client.MayPassDoor(door));

    Game.Approach(Anna, cupboard.Position() + Vec3::Up * 0.6f, 1.2f);
    Use(Anna, cupboard.Position() + Vec3::Up * 0.6f);
    Anna.Client.SendMoveItem(0, Anna.SlotOf(ItemId::Wood), cupboard.Id, -1);
    Game.Run(0.3f);
    ASSERT_TRUE(Anna.Client.Cupboard);
    // Four structures stand by now, Boris's having been refused, and the cupboard is expected to
    // count three of them.
    EXPECT_EQ(Anna.Client.Cupboard->Pieces, 3);
    EXPECT_GT(Anna.Client.Cupboard->ProtectedSeconds, 0.0);

    // A stack of wood has just gone into the cupboard, so this makes sure there is fuel for the
    // furnace.
    Game.PlayerOf(Anna).Pack.Add(ItemId::Wood, 200);
    Game.Approach(Anna, deck + Vec3::Right * 5.0f, 2.5f);
    const Structure& furnace = Build(StructureKind::Furnace, Game.State().Land.OnTerrain(deck.X + 5.0f, deck.Z));
    Use(Anna, furnace.Position() + Vec3::Up * 0.5f);
    Anna.Client.SendMoveItem(0, Anna.SlotOf(ItemId::MetalOre), furnace.Id, -1);
    // Fuel goes to its own slot by number, while the ore above is sent with -1 instead of a slot.
    Anna.Client.SendMoveItem(0, Anna.SlotOf(ItemId::Wood), furnace.Id, Smelting::FuelSlot);
    Anna.Client.SendToggleOven();
    Game.Run(5.0f);
    ASSERT_TRUE(Anna.Client.OpenContainer);
    // The exact count ties this test to the smelting speed: change that, or the five seconds
    // above, and the number has to change too.
    EXPECT_EQ(Anna.Client.OpenContainer->CountOf(ItemId::MetalFragments), 2);
}

TEST_F(SurvivalLoop, HuntsAndHarvestsAnAnimal) {
    const AnimalZone zone = Animals::GenerateZones(Game.State().Land.Field, Game.State().Land.Nodes).front();
    Game.Approach(Anna, {zone.X, 0.0f, zone.Z}, 0.0f);
    ASSERT_FALSE(Anna.Client.Animals.empty());
    const RemoteAnimalPtr prey = Anna.Client.Animals.begin()->second;
    Game.PlayerOf(Anna).Pack.Add(ItemId::Sword, 1);
    // One loop covers both the hunt and the harvest: blows go on after the kill until meat comes.
    // The approach is repeated because the prey moves, and the aim drops from 0.6 m to 0.25 m once
    // it is dead.
    for (int blow = 0; blow < 80 && Anna.Count(ItemId::RawMeat) == 0; ++blow) {
        Game.Approach(Anna, prey->Position() + Vec3::Up * (prey->Dead() ? 0.25f : 0.6f), 1.3f);
        Swing(ItemId::Sword);
    }
    EXPECT_TRUE(prey->Dead());
    EXPECT_GT(Anna.Count(ItemId::RawMeat), 0);
}

TEST_F(SurvivalLoop, TheDeadLeaveAGraveAndWakeAgain) {
    Game.PlayerOf(Boris).Pack.Add(ItemId::Scrap, 33);
    Game.Approach(Anna, Game.PlayerOf(Boris).Chest(), 1.2f);
    for (int blow = 0; blow < 30 && !Boris.Client.Dead; ++blow) Swing(ItemId::Rock);
    ASSERT_EQ(Boris.Client.DeathMessage, "Вас убил Anna");

    // The headstone stands beside the body, clear of the way it may fall.
    const Structure& headstone = *Anna.Newest(StructureKind::Grave);
    const Vec3 feet = Game.PlayerOf(Boris).Feet();
    EXPECT_NEAR(PlanDistance(headstone.Position(), feet), 1.4f, 0.01f);
    EXPECT_NEAR(headstone.Y, Game.State().Land.Below(headstone.Position() + Vec3::Up).Y, 0.01f);

    // The id is copied because emptying the grave removes it, after which the headstone reference
    // must not be used.
    const int grave = headstone.Id;
    Anna.Client.SendOpenBag(grave);
    Anna.Client.SendTakeAll(grave);
    Boris.Client.SendRespawn(false);
    Game.Run(0.5f);
    EXPECT_EQ(Anna.Count(ItemId::Scrap), 33);
    EXPECT_EQ(Anna.Client.FindStructure(grave), nullptr);
    EXPECT_FALSE(Boris.Client.Dead);
    // Respawning does not give back what went into the grave.
    EXPECT_EQ(Boris.Count(ItemId::Scrap), 0);
}

TEST_F(SurvivalLoop, StacksDroppedInOnePlaceLieApart) {
    Player& anna = Game.PlayerOf(Anna);
    anna.Pack.Clear();
    for (const ItemId item : {ItemId::Wood, ItemId::Stone, ItemId::Cloth, ItemId::Scrap}) anna.Pack.Add(item, 10);
    Game.Run(0.2f);
    // All four drops are sent with no game time between them, so Anna has not moved from one to
    // the next.
    for (int slot = 0; slot < 4; ++slot) Anna.Client.SendDropItem(0, slot);
    Game.Run(0.5f);

    const auto expectApart = [&] {
        std::vector<Vec3> sacks;
        for (const auto& [id, structure] : Anna.Client.Structures->All) {
            if (structure->Kind == StructureKind::ItemSack) sacks.push_back(structure->Position());
        }
        // Four sacks also means that no two stacks were merged into one.
        ASSERT_EQ(sacks.size(), 4u);
        for (std::size_t a = 0; a < sacks.size(); ++a) {
            EXPECT_LT(PlanDistance(sacks[a], anna.Feet()), 2.5f);
            for (std::size_t b = a + 1; b < sacks.size(); ++b) EXPECT_GE(PlanDistance(sacks[a], sacks[b]), 0.49f);
        }
    };
    expectApart();

    // Walking through them kicks them about, but never onto one another.
    Anna.Client.SetInput(0.0f, 0.5f, Anna.Client.Yaw, 0.0f, false, false, false, false);
    Game.Run(1.0f);
    // The input is set back to zero so that the sacks can settle before they are measured again.
    Anna.Client.SetInput(0.0f, 0.0f, Anna.Client.Yaw, 0.0f, false, false, false, false);
    Game.Run(0.3f);
    expectApart();
}

// A craft that finds the pack full says so when it is queued, and its sack lies by the boulder ahead, not inside it.
TEST_F(SurvivalLoop, ACraftThatDoesNotFitLeavesASackInReach) {
    const NodeSpawn boulder = NearestNode(NodeKind::Metal);
    Game.Approach(Anna, {boulder.X, boulder.Y + 0.4f, boulder.Z}, 2.1f);
    Player& anna = Game.PlayerOf(Anna);
    const Recipe& spear = *Items::RecipeFor(ItemId::Spear);
    anna.Pack.Clear();
    // One more of each ingredient than the recipe takes, so a cost of 3 leaves 1 behind. No slot
    // is freed by the craft, and the finished spear finds no room.
    for (const ItemCost& cost : spear.Costs) anna.Pack.Add(cost.Item, cost.Count + 1);
    // Add gives back what did not fit, so full stacks of scrap go in until one is left over.
    while (anna.Pack.Add(ItemId::Scrap, Items::Get(ItemId::Scrap).Stack) == 0) {
    }
    Game.Run(0.2f);

    Anna.Client.SendCraft(spear.Id);
    Game.Run(0.2f);
    EXPECT_EQ(Anna.LastToast, "Нет места в инвентаре: готовое выпадет рядом в мешочке");
    ASSERT_TRUE(Game.RunUntil([&] { return Anna.Newest(StructureKind::ItemSack) != nullptr; }, 60.0f));

    const Vec3 sack = Anna.Newest(StructureKind::ItemSack)->Position();
    const CollisionWorld& solids = Game.State().Land.Collision;
    EXPECT_FALSE(solids.BandBlocked(sack.X, sack.Z, sack.Y + 0.1f, sack.Y + 0.3f)) << "the sack lies inside a solid";
    // Checked from chest height to just above the sack, so the boulder may not stand between it
    // and Anna.
    EXPECT_FALSE(solids.SegmentBlocked(anna.Chest(), sack + Vec3::Up * 0.15f, 0.0f)) << "the sack is out of sight";
    EXPECT_LT((sack - anna.Chest()).Length(), GameConfig::InteractRange);
    EXPECT_GE(PlanDistance(sack, anna.Feet()), 0.5f) << "the sack lies underfoot";
}

}  // namespace
}  // namespace OstrelKethra::DevServer
