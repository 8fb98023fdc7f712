// Every move a player can make with a stack, between every two kinds of slot that one open window shows, with the
// stack whole, in part or alone, onto an empty slot, a stack of its kind with little or no room, or another item;
// each sent once or twice over a quick line and a slow one. After the answers no item may be lost or doubled, and
// what the client shows of the pack, the worn items and the container must be what the server holds.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <tuple>

#include "shared/core/Items.h"
#include "shared/core/Smelting.h"
#include "shared/vehicles/VehicleFuel.h"
#include "shared/world/building/StructureDefs.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr int SpareSlot = Inventory::PlayerSlots - 1;  // Where a stack waits on its way into a container.
constexpr int NoSlot = -1;                             // A drop on the panel: wherever it fits.

enum class Window { Box, Furnace, Cupboard, Truck };

struct Spot {
    std::string_view Name;
    int Container = 0;  // Resolved from the window for the container's own spots.
    int Slot = 0;
    bool InWindow = false;
};

// What lies in a slot before the move, against the stack that moves.
enum class Filling { Empty, KindWithLittleRoom, KindFull, Other };
constexpr std::array Fillings{Filling::Empty, Filling::KindWithLittleRoom, Filling::KindFull, Filling::Other};

std::string_view NameOf(Filling filling) {
    switch (filling) {
        case Filling::Empty: return "empty";
        case Filling::KindWithLittleRoom: return "its kind, room for 1";
        case Filling::KindFull: return "its kind, full";
        case Filling::Other: return "another item";
    }
    return "";
}

using Census = std::map<std::tuple<ItemId, int, ItemId, int>, int>;

void CountInto(Census& census, const Inventory& inventory) {
    for (const ItemStack& stack : inventory.Slots) {
        if (!stack.IsEmpty()) census[{stack.Item, stack.Ammo, stack.Mod, stack.Worn}] += stack.Count;
    }
}

struct Link {
    std::string_view Name;
    int LagMs = 0;
};

struct SweepCase {
    Window Opened;
    Link Line;
};

std::string NameOf(const SweepCase& sweep) {
    static constexpr std::array Windows{"Box", "Furnace", "Cupboard", "Truck"};
    return std::string(Windows[static_cast<std::size_t>(sweep.Opened)]) + std::string(sweep.Line.Name);
}

void PrintTo(const SweepCase& sweep, std::ostream* out) {
    *out << NameOf(sweep);
}

class ItemMoveSweep : public testing::TestWithParam<SweepCase> {
protected:
    ItemMoveSweep() : Game({.Peaceful = true, .Link = {.LagMs = GetParam().Line.LagMs}}) {}

    void SetUp() override {
        ASSERT_EQ(Anna.Client.State, ClientState::InWorld);
        Me().God = true;  // The sweep outlasts a meal.
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
    }

    Player& Me() { return Game.PlayerOf(Anna); }
    float Settle() const { return 0.3f + 2.0f * static_cast<float>(GetParam().Line.LagMs) / 1000.0f; }

    void OpenWindow() {
        const Vec3 ahead = Game.State().Land.Below(Anna.Client.RenderPos() + Vec3::Forward * 2.0f);
        if (GetParam().Opened == Window::Truck) {
            Anna.Client.SendAdminVehicle(VehicleKind::Truck);
            ASSERT_TRUE(Game.RunUntil([&] { return !Anna.Client.Vehicles.empty(); }));
            const auto& [id, truck] = *Anna.Client.Vehicles.rbegin();
            Game.Run(1.0f);  // Lets it settle on its wheels.
            Game.Approach(Anna, truck->State.Pos, 3.0f);
            _windowId = Protocol::VehicleContainer(id);
        } else {
            const StructureKind kind = KindOf(GetParam().Opened);
            for (const auto& [item, count] : StructureDefs::Cost(kind)) Me().Pack.Add(item, count);
            const Structure* before = Anna.Newest(kind);
            Anna.Client.SendBuild(kind, ahead, 0);
            ASSERT_TRUE(Game.RunUntil([&] { return Anna.Newest(kind) != before; })) << Anna.LastToast;
            _windowId = Anna.Newest(kind)->Id;
        }
        ASSERT_TRUE(Reopen()) << Anna.LastToast;
    }

    // Every spot, and a drop on each panel.
    std::vector<Spot> Targets(std::vector<Spot> spots) const {
        spots.push_back({"pack", Protocol::SelfContainer, NoSlot});
        spots.push_back({"worn", Protocol::WearContainer, NoSlot});
        spots.push_back({"container", _windowId, NoSlot, true});
        return spots;
    }

    static StructureKind KindOf(Window window) {
        switch (window) {
            case Window::Furnace: return StructureKind::Furnace;
            case Window::Cupboard: return StructureKind::Cupboard;
            default: return StructureKind::Box;
        }
    }

    // Closes the window and asks for it again, so that the server sends its contents afresh.
    bool Reopen() {
        if (Anna.Client.OpenContainer) Anna.Client.SendCloseContainer();
        Game.Run(Settle());
        if (Protocol::IsVehicleContainer(_windowId)) {
            Anna.Client.SendOpenVehicleStorage(Protocol::VehicleOfContainer(_windowId));
        } else {
            Anna.LookAt(Game.State().Land.Structures.Get(_windowId)->Position() + Vec3::Up * 0.3f);
            Game.Run(0.3f);
            Anna.Client.SendInteract();
        }
        return Game.RunUntil([&] { return Anna.Client.OpenContainerId == _windowId && Anna.Client.OpenContainer; });
    }

    // The spots of one window: the hotbar, the backpack, the worn items and the container's own slots.
    std::vector<Spot> Spots() const {
        std::vector<Spot> spots{{"hotbar", Protocol::SelfContainer, 2},
                                {"backpack", Protocol::SelfContainer, 14},
                                {"head", Protocol::WearContainer, static_cast<int>(ArmorSlot::Head)}};
        const auto add = [&](std::string_view name, int slot) { spots.push_back({name, _windowId, slot, true}); };
        switch (GetParam().Opened) {
            case Window::Box: add("box", 3); break;
            case Window::Cupboard: add("cupboard", 0); break;
            case Window::Furnace:
                add("furnace input", 0);
                add("furnace fuel", Smelting::FuelSlot);
                add("furnace output", Smelting::FirstOutput);
                break;
            case Window::Truck:
                add("truck bed", 0);
                add("truck tank", VehicleFuel::TankSlot(VehicleKind::Truck));
                break;
        }
        return spots;
    }

    // The items that each spot may hold, so that every slot's rule is met by one of them and broken by others.
    static std::vector<ItemStack> Stacks() {
        const auto whole = [](ItemId item) { return ItemStack{item, Items::Get(item).Stack}; };
        return {{ItemId::Wood, 1},
                {ItemId::Wood, Items::Get(ItemId::Wood).Stack / 2},
                whole(ItemId::Wood),
                {ItemId::MetalOre, 7},
                whole(ItemId::LowGradeFuel),
                {ItemId::MetalHelmet, 1},
                {ItemId::Rifle, 1, 4, ItemId::HoloSight, 11}};
    }

    static std::optional<ItemStack> FillingFor(const ItemStack& moving, const Spot& to, Filling filling) {
        const int stack = Items::Get(moving.Item).Stack;
        switch (filling) {
            case Filling::Empty: return ItemStack{};
            case Filling::KindWithLittleRoom:
                if (stack < 2) return std::nullopt;
                return ItemStack{moving.Item, stack - 1};
            case Filling::KindFull:
                if (stack < 2) return std::nullopt;
                return ItemStack{moving.Item, stack};
            case Filling::Other:
                if (moving.Item == ItemId::WoodHelmet) return std::nullopt;
                return to.Container == Protocol::WearContainer ? ItemStack{ItemId::WoodHelmet, 1}
                                                               : ItemStack{ItemId::Stone, 5};
        }
        return std::nullopt;
    }

    void Empty() {
        Me().Pack.Clear();
        Me().Wear.Clear();
        Anna.Client.SendTakeAll(_windowId);
        Game.Run(Settle());
        Me().Pack.Clear();
    }

    // False where the server's own rules keep that stack out of that spot.
    bool Put(const Spot& spot, const ItemStack& stack) {
        if (stack.IsEmpty()) return true;
        if (spot.Container == Protocol::WearContainer) {
            if (!Items::FitsWear(stack.Item, spot.Slot)) return false;
            Me().Wear.Slots[spot.Slot] = stack;
            return true;
        }
        if (!spot.InWindow) {
            Me().Pack.Slots[spot.Slot] = stack;
            return true;
        }
        Me().Pack.Slots[SpareSlot] = stack;
        Game.Run(Settle());
        Anna.Client.SendMoveItem(Protocol::SelfContainer, SpareSlot, spot.Container, spot.Slot);
        Game.Run(Settle());
        return Me().Pack.Slots[SpareSlot].IsEmpty();
    }

    Census Count() const {
        Census census;
        CountInto(census, Anna.Client.Inv);
        CountInto(census, Anna.Client.Wear);
        if (Anna.Client.OpenContainer) CountInto(census, *Anna.Client.OpenContainer);
        return census;
    }

    // The first thing wrong after a move, or nothing.
    std::string Fault(const Census& before) {
        if (Anna.Client.Inv.Slots != Me().Pack.Slots) return "pack shown is not the server's";
        if (Anna.Client.Wear.Slots != Me().Wear.Slots) return "worn items shown are not the server's";
        if (Count() != before) return "items lost or doubled";
        const std::optional<Inventory> shown = Anna.Client.OpenContainer;
        if (!Reopen()) return "window did not open again: " + Anna.LastToast;
        if (!shown || shown->Slots != Anna.Client.OpenContainer->Slots) return "container shown is not the server's";
        return {};
    }

    using Shown = std::tuple<std::vector<ItemStack>, std::vector<ItemStack>, std::vector<ItemStack>>;
    Shown Snapshot() const {
        return {Anna.Client.Inv.Slots, Anna.Client.Wear.Slots, Anna.Client.OpenContainer.value_or(Inventory()).Slots};
    }

    struct Move {
        Spot From;
        ItemStack Moving;
        Spot To;
        Filling Lying;
        int Times = 1;  // A second send, as a double click makes.

        bool OnPanel() const { return To.Slot == NoSlot; }
        bool InPlace() const { return To.Container == From.Container && To.Slot == From.Slot; }
        std::string Name() const {
            return fmt::format("{} {}×{} → {}{} onto {} ×{}", From.Name, Items::Get(Moving.Item).Name, Moving.Count,
                               To.Name, OnPanel() ? " panel" : "", NameOf(Lying), Times);
        }
    };

    // Skips a move whose stacks cannot be laid out so.
    void Try(const Move& move) {
        const std::optional<ItemStack> lying = FillingFor(move.Moving, move.To, move.Lying);
        const bool slotFilled = !move.OnPanel() && !move.InPlace();
        if (!lying || (!slotFilled && move.Lying != Filling::Empty)) return;
        Empty();
        if (!Put(move.From, move.Moving) || (slotFilled && !Put(move.To, *lying))) return;
        Game.Run(Settle());
        _tally.Reached.insert(move.From.Name);
        if (!move.OnPanel()) _tally.Reached.insert(move.To.Name);

        const Census before = Count();
        const Shown shownBefore = Snapshot();
        Anna.LastToast.clear();
        for (int time = 0; time < move.Times; ++time)
            Anna.Client.SendMoveItem(move.From.Container, move.From.Slot, move.To.Container, move.To.Slot);
        Game.Run(Settle());
        Judge(move, before, Snapshot() != shownBefore);
    }

    void Judge(const Move& move, const Census& before, bool changed) {
        ++_tally.Cases;
        _tally.Moved += changed;
        _tally.Refused += !changed && !Anna.LastToast.empty();
        // Twice undoes a swap, and a full stack swapped for its like looks the same.
        const bool silent =
            !changed && Anna.LastToast.empty() && !move.InPlace() && move.Times == 1 && move.Lying != Filling::KindFull;
        _tally.Silent += silent;
        if (silent) _tally.Faults.push_back(move.Name() + ": refused without a word");
        if (const std::string fault = Fault(before); !fault.empty())
            _tally.Faults.push_back(move.Name() + ": " + fault);
    }

    // Takes everything out of the window into a pack with that many slots already taken.
    void TryTakeAll(int packed, const ItemStack& stack, int times) {
        Empty();
        const std::vector<Spot> spots = Spots();
        const auto spot = std::ranges::find_if(spots, [&](const Spot& at) { return at.InWindow && Put(at, stack); });
        if (spot == spots.end()) return;
        _tally.Reached.insert(spot->Name);
        for (int slot = 0; slot < packed; ++slot) Me().Pack.Slots[slot] = {ItemId::Stone, 5};
        Game.Run(Settle());

        const Census before = Count();
        Anna.LastToast.clear();
        for (int time = 0; time < times; ++time) Anna.Client.SendTakeAll(_windowId);
        Game.Run(Settle());
        ++_tally.Cases;
        const bool kept = Anna.Client.OpenContainer && !Anna.Client.OpenContainer->IsEmpty();
        _tally.Moved += !kept;
        _tally.Refused += kept && !Anna.LastToast.empty();
        const std::string name = fmt::format("take all of {} {}×{} into a pack with {} slots taken ×{}", spot->Name,
                                             Items::Get(stack.Item).Name, stack.Count, packed, times);
        if (kept && Anna.LastToast.empty()) _tally.Faults.push_back(name + ": kept without a word");
        if (const std::string fault = Fault(before); !fault.empty()) _tally.Faults.push_back(name + ": " + fault);
    }

    // Drops the stack from that spot and picks its sack up again.
    void TryDropAndPickUp(const Spot& spot, const ItemStack& stack) {
        Empty();
        if (!Put(spot, stack)) return;
        Game.Run(Settle());
        DropAndPickUp(spot, stack);
    }

    // Only the fire lays anything in the furnace's output: ore is smelted there, and the fire put out again.
    void TryDropSmelted() {
        Empty();
        const std::vector<Spot> spots = Spots();
        const auto named = [&](std::string_view name) { return *std::ranges::find(spots, name, &Spot::Name); };
        const Spot output = named("furnace output");
        if (!Put(named("furnace input"), {ItemId::MetalOre, 2}) || !Put(named("furnace fuel"), {ItemId::Wood, 20}))
            return _tally.Faults.push_back("the furnace took no ore or no fuel");
        Anna.Client.SendToggleOven();
        const bool smelted = Game.RunUntil(
            [&] { return Anna.Client.OpenContainer && !Anna.Client.OpenContainer->Slots[output.Slot].IsEmpty(); },
            20.0f);
        Anna.Client.SendToggleOven();
        Game.Run(Settle());
        if (!smelted || !Anna.Client.OpenContainer) return _tally.Faults.push_back("the furnace smelted nothing");
        DropAndPickUp(output, Anna.Client.OpenContainer->Slots[output.Slot]);
    }

    // The stack is taken as it was before the drop.
    void DropAndPickUp(const Spot& spot, ItemStack stack) {
        _tally.Reached.insert(spot.Name);
        const Census before = Count();
        const Structure* newest = Anna.Newest(StructureKind::ItemSack);
        Anna.Client.SendDropItem(spot.Container, spot.Slot);
        Game.Run(Settle());
        ++_tally.Cases;
        const std::string name =
            fmt::format("drop {} {}×{} and pick it up", spot.Name, Items::Get(stack.Item).Name, stack.Count);
        const Structure* sack = Anna.Newest(StructureKind::ItemSack);
        if (sack == newest) return _tally.Faults.push_back(name + ": no sack");
        Anna.LookAt(sack->Position() + Vec3::Up * 0.2f);
        Game.Run(0.3f);
        Anna.Client.SendInteract();
        Game.Run(Settle());
        if (!Reopen()) return _tally.Faults.push_back(name + ": window did not open again");  // The sack had it.
        if (const std::string fault = Fault(before); !fault.empty()) _tally.Faults.push_back(name + ": " + fault);
    }

    // A spot that no stack could be laid in would pass unseen: fails for each of `spots` that took no part.
    void ExpectReached(const std::vector<Spot>& spots) const {
        for (const Spot& spot : spots) {
            if (spot.Slot != NoSlot && !_tally.Reached.contains(spot.Name))
                ADD_FAILURE() << spot.Name << " took part in no case";
        }
    }

    void Report() const {
        std::printf("%-15s cases %4d  moved %4d  refused with a toast %4d  refused without a word %3d  faults %zu\n",
                    NameOf(GetParam()).c_str(), _tally.Cases, _tally.Moved, _tally.Refused, _tally.Silent,
                    _tally.Faults.size());
        for (const std::string& fault : _tally.Faults) ADD_FAILURE() << fault;
    }

    struct Tally {
        int Cases = 0, Moved = 0, Refused = 0, Silent = 0;
        std::vector<std::string> Faults;
        std::set<std::string_view> Reached;  // The spots of the cases that ran.
    };

    LocalServer Game;
    Guest& Anna = Game.Join("Anna");
    int _windowId = 0;
    Tally _tally;
};

TEST_P(ItemMoveSweep, NoMoveLosesOrDoublesAnItemOrShowsOtherThanTheServerHolds) {
    const std::vector<Spot> spots = Spots();
    for (const Spot& from : spots) {
        for (const ItemStack& moving : Stacks()) {
            for (const Spot& to : Targets(spots)) {
                if (to.Slot == NoSlot && to.Container == from.Container) continue;  // The client sends nothing.
                for (const Filling filling : Fillings) {
                    for (const int times : {1, 2}) Try({from, moving, to, filling, times});
                }
            }
        }
    }
    ExpectReached(spots);
    Report();
}

TEST_P(ItemMoveSweep, AStackDroppedFromAnySlotComesBackWhole) {
    for (const Spot& spot : Spots()) {
        for (const ItemStack& stack : Stacks()) TryDropAndPickUp(spot, stack);
    }
    if (GetParam().Opened == Window::Furnace) TryDropSmelted();
    ExpectReached(Spots());
    Report();
}

TEST_P(ItemMoveSweep, TakingEverythingLeavesWhatDoesNotFitAndLosesNothing) {
    for (const int packed : {0, Inventory::PlayerSlots / 2, Inventory::PlayerSlots}) {
        for (const ItemStack& stack : Stacks()) {
            for (const int times : {1, 2}) TryTakeAll(packed, stack, times);
        }
    }
    Report();
}

std::string CaseName(const testing::TestParamInfo<SweepCase>& info) {
    return NameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ItemMoveSweep,
                         testing::ValuesIn(std::vector<SweepCase>{
                             {Window::Box, {"Quick"}},
                             {Window::Furnace, {"Quick"}},
                             {Window::Cupboard, {"Quick"}},
                             {Window::Truck, {"Quick"}},
                             {Window::Box, {"Slow", 300}},
                             {Window::Truck, {"Slow", 300}},
                         }),
                         CaseName);

}  // namespace
}  // namespace OstrelKethra::DevServer
