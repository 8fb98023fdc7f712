// Every recipe crafted at a workbench with just enough, with one short, with no room for what it makes, cancelled
// halfway and asked for once more than the queue holds: what the client shows of the pack and the queue is what the
// server holds, nothing is lost or doubled, and a refused craft is never shown in the queue.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "shared/core/Items.h"
#include "shared/core/Survival.h"
#include "shared/world/building/StructureDefs.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

using Census = std::map<ItemId, int>;

Census CountOf(const Inventory& inventory) {
    Census census;
    for (const ItemStack& stack : inventory.Slots) {
        if (!stack.IsEmpty()) census[stack.Item] += stack.Count;
    }
    return census;
}

// Fills the empty slots with something that neither the recipe takes nor makes.
ItemId FillerFor(const Recipe& recipe) {
    for (const ItemId item : {ItemId::Wood, ItemId::Stone, ItemId::Cloth}) {
        const bool used = item == recipe.Result ||
                          std::ranges::any_of(recipe.Costs, [&](const ItemCost& cost) { return cost.Item == item; });
        if (!used) return item;
    }
    return ItemId::Rope;
}

struct Tally {
    int Cases = 0;
    std::vector<std::string> Faults;
};

struct CraftSweep : testing::Test {
    void SetUp() override {
        Me().Known.LearnAll();
        for (const auto& [item, count] : StructureDefs::Cost(StructureKind::Workbench1)) Me().Pack.Add(item, count);
        const Vec3 spawn = Me().Feet();
        Anna.Client.SendBuild(StructureKind::Workbench1, Game.State().Land.OnTerrain(spawn.X, spawn.Z - 2.0f), 0);
        Game.Run(0.5f);
        ASSERT_NE(Anna.Newest(StructureKind::Workbench1), nullptr) << Anna.LastToast;
    }

    Player& Me() { return Game.PlayerOf(Anna); }

    // Puts these in an emptied pack, and waits until the client shows it.
    void Pack(const Census& items, ItemId filler = ItemId::None) {
        Me().CraftQueue.clear();
        Me().Hunger = Survival::MaxHunger;  // The sweep takes long enough in the game to die of thirst.
        Me().Thirst = Survival::MaxThirst;
        Me().Pack = Inventory(Inventory::PlayerSlots);
        for (const auto& [item, count] : items) Me().Pack.Add(item, count);
        if (filler != ItemId::None) {
            for (ItemStack& slot : Me().Pack.Slots) {
                if (slot.IsEmpty()) slot = {filler, Items::Get(filler).Stack};
            }
        }
        Game.RunUntil([&] { return Anna.Client.Inv.Slots == Me().Pack.Slots; }, 2.0f);
        Anna.LastToast.clear();
    }

    static Census CostsOf(const Recipe& recipe, int times = 1, int extra = 0) {
        Census census;
        for (const ItemCost& cost : recipe.Costs) census[cost.Item] += cost.Count * times + extra;
        return census;
    }

    // What the client shows against what the server holds.
    std::string Mismatch() {
        Game.Run(0.3f);
        if (Anna.Client.Inv.Slots != Me().Pack.Slots) return "pack shown is not the server's";
        const std::vector<int> queue(Me().CraftQueue.begin(), Me().CraftQueue.end());
        if (Anna.Client.CraftQueue != queue) return "queue shown is not the server's";
        return {};
    }

    std::string Enough(const Recipe& recipe) {
        Pack(CostsOf(recipe));
        Anna.Client.SendCraft(recipe.Id);
        const bool done = Game.RunUntil(
            [&] { return Anna.Client.Inv.CountOf(recipe.Result) >= recipe.ResultCount && Me().CraftQueue.empty(); },
            recipe.Seconds + 2.0f);
        if (!done) return "not made: " + Anna.LastToast;
        if (CountOf(Me().Pack) != Census{{recipe.Result, recipe.ResultCount}})
            return "the pack holds other than the made";
        return Mismatch();
    }

    // Whether the costs name an item twice: the pack is asked for each line alone, so two lines of wood would be
    // granted with the wood for one.
    static std::string TwiceNamed(const Recipe& recipe) {
        std::set<ItemId> named;
        for (const ItemCost& cost : recipe.Costs) {
            if (!named.insert(cost.Item).second) return "a cost named twice";
        }
        return {};
    }

    std::string OneShort(const Recipe& recipe) {
        if (std::string twice = TwiceNamed(recipe); !twice.empty()) return twice;
        Census short_ = CostsOf(recipe);
        if (--short_.begin()->second == 0) short_.erase(short_.begin());
        Pack(short_);
        Anna.Client.SendCraft(recipe.Id);
        Game.Run(0.2f);
        if (!Anna.Client.CraftQueue.empty() || Anna.Client.CraftQueued != 0) return "a refused craft is shown queued";
        if (Anna.LastToast.empty()) return "refused without a word";
        if (CountOf(Me().Pack) != short_) return "the pack changed";
        return Mismatch();
    }

    // Each cost is left one over, so that no slot comes free for what is made.
    std::string NoRoom(const Recipe& recipe) {
        const ItemId filler = FillerFor(recipe);
        Pack(CostsOf(recipe, 1, 1), filler);
        Census left = CountOf(Me().Pack);
        for (const ItemCost& cost : recipe.Costs) left[cost.Item] -= cost.Count;
        const Structure* sackBefore = Anna.Newest(StructureKind::ItemSack);
        Anna.Client.SendCraft(recipe.Id);
        Game.Run(0.2f);
        if (!Game.RunUntil([&] { return Me().CraftQueue.empty(); }, recipe.Seconds + 2.0f)) return "never made";
        if (std::string mismatch = Mismatch(); !mismatch.empty()) return mismatch;
        Census packed = CountOf(Me().Pack);
        // What stacks onto a part-filled slot stays in the pack; the rest goes into a sack at the player's feet.
        const int inPack = packed[recipe.Result] - left[recipe.Result];
        packed[recipe.Result] = left[recipe.Result];
        std::erase_if(packed, [](const auto& entry) { return entry.second == 0; });
        std::erase_if(left, [](const auto& entry) { return entry.second == 0; });
        if (packed != left) return "the pack holds other than what was left";
        if (inPack == recipe.ResultCount) return {};
        const Structure* sack = Anna.Newest(StructureKind::ItemSack);
        if (sack == sackBefore) return "made into nowhere: no sack";
        const int sacked = SackedCount(*sack, recipe.Result);
        ++Sacked;
        if (inPack + sacked != recipe.ResultCount)
            return fmt::format("{} in the pack and {} in the sack", inPack, sacked);
        return {};
    }

    // Opens the sack as the player would, and empties it away afterwards.
    int SackedCount(const Structure& sack, ItemId item) {
        Anna.LookAt(sack.Position() + Vec3::Up * 0.2f);
        Game.Run(0.2f);
        Anna.Client.SendInteract();
        Game.RunUntil([&] { return Anna.Client.OpenContainer.has_value(); }, 1.0f);
        const int count = Anna.Client.OpenContainer ? Anna.Client.OpenContainer->CountOf(item) : 0;
        Anna.Client.SendCloseContainer();
        Game.Run(0.2f);
        return count;
    }

    std::string CancelledHalfway(const Recipe& recipe) {
        const Census given = CostsOf(recipe);
        Pack(given);
        Anna.Client.SendCraft(recipe.Id);
        Game.Run(recipe.Seconds * 0.5f);
        if (Anna.Client.CraftQueue.size() != 1) return "not shown queued";
        Anna.Client.SendCancelCraft(0);
        Game.Run(0.2f);
        if (!Anna.Client.CraftQueue.empty()) return "still shown queued";
        if (CountOf(Me().Pack) != given) return "not all given back";
        return Mismatch();
    }

    std::string QueueFull(const Recipe& recipe) {
        const int limit = GameConfig::MaxCraftQueue;
        const Census given = CostsOf(recipe, limit + 1);
        Pack(given);
        for (int i = 0; i <= limit; ++i) Anna.Client.SendCraft(recipe.Id);
        Game.Run(0.2f);
        if (std::ssize(Anna.Client.CraftQueue) != limit)
            return fmt::format("{} shown queued", Anna.Client.CraftQueue.size());
        if (CountOf(Me().Pack) != CostsOf(recipe)) return "charged other than the crafts queued";
        if (std::string mismatch = Mismatch(); !mismatch.empty()) return mismatch;
        for (int i = 0; i < limit; ++i) Anna.Client.SendCancelCraft(0);
        Game.Run(0.2f);
        if (!Anna.Client.CraftQueue.empty()) return "still shown queued after cancelling";
        if (CountOf(Me().Pack) != given) return "not all given back";
        return Mismatch();
    }

    LocalServer Game;
    Guest& Anna = Game.Join("Anna", false);
    int Sacked = 0;  // Crafts that found no room and were dropped at the player's feet.
};

TEST_F(CraftSweep, EveryRecipeInEveryPlightShowsWhatTheServerHolds) {
    using Plight = std::string (CraftSweep::*)(const Recipe&);
    const std::pair<std::string_view, Plight> plights[] = {
        {"enough", &CraftSweep::Enough},         {"one short", &CraftSweep::OneShort},
        {"no room for it", &CraftSweep::NoRoom}, {"cancelled halfway", &CraftSweep::CancelledHalfway},
        {"queue full", &CraftSweep::QueueFull},
    };
    std::map<std::string_view, Tally> byPlight;
    for (const Recipe& recipe : Items::Recipes()) {
        if (recipe.Hidden) continue;
        for (const auto& [name, plight] : plights) {
            Tally& tally = byPlight[name];
            ++tally.Cases;
            const std::string fault = (this->*plight)(recipe);
            if (!fault.empty()) tally.Faults.push_back(fmt::format("{}: {}", Items::Get(recipe.Result).Name, fault));
        }
    }
    int faults = 0;
    for (const auto& [name, tally] : byPlight) {
        fmt::print("{:<18} cases {:>3}  faults {:>3}\n", name, tally.Cases, tally.Faults.size());
        for (const std::string& fault : tally.Faults) fmt::print("    {}\n", fault);
        faults += static_cast<int>(tally.Faults.size());
    }
    fmt::print("{} of the crafts that found no room went into a sack\n", Sacked);
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
