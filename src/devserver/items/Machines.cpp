/*
 * Switches the machine that a player has open on or off, and steps the running ones on every tick.
 * An entry in _running is what keeps a machine going: the toggle adds it through Start with a
 * fresh state for its kind, and Tick picks the Run overload that fits that state. Once Run returns
 * false or the structure is gone, the entry goes too, and a structure that still stands is closed.
 */
#include "devserver/items/Machines.h"

#include "shared/core/Crafting.h"
#include "shared/core/Recycling.h"
#include "shared/loot/LootTable.h"

namespace OstrelKethra::DevServer {

void Machines::Handle(Player& player, const ToServer::ToggleOven&) {
    Structure* machine = _estate.Find(player.OpenContainer);
    Inventory* contents = _estate.Contents(player.OpenContainer);
    if (!machine || !contents) return;
    if (_running.contains(machine->Id)) {
        if (machine->Kind == StructureKind::Smelter) return _realm.Out.Toast(player, "Плавильню уже не остановить");
        // Progress goes with the entry: a recycler stopped mid-cycle counts from zero when it is
        // started again.
        _running.erase(machine->Id);
        return _estate.SetOpen(*machine, false);
    }
    if (const auto refusal = Start(*machine, *contents)) return _realm.Out.Toast(player, *refusal);
    _estate.SetOpen(*machine, true);
}

std::optional<std::string> Machines::Start(const Structure& machine, Inventory& contents) {
    if (Crafting::IsOven(machine.Kind)) {
        if (!Smelting::HasFuel(contents, {})) return "Нужны дрова";
        _running[machine.Id] = OvenState{};
    } else if (machine.Kind == StructureKind::Recycler) {
        if (!Recycling::HasWork(contents)) return "Нечего перерабатывать";
        _running[machine.Id] = RecyclerState{};
    } else if (machine.Kind == StructureKind::Smelter) {
        SmelterState state;
        if (!SmelterRules::Start(contents, state, SmelterRules::Profile(0)))
            return SmelterRules::CannotStart(&contents, SmelterRules::Profile(0));
        // Kept only once SmelterRules has accepted the contents, so a refused start leaves nothing
        // running.
        _running[machine.Id] = state;
    } else {
        return "Это не включается";
    }
    return std::nullopt;
}

bool Machines::Run(Structure& oven, Inventory& contents, OvenState& state) {
    return Smelting::Step(oven.Kind, contents, state, Realm::Dt).Burning;
}

bool Machines::Run(Structure&, Inventory& contents, RecyclerState& state) {
    if ((state.Seconds += Realm::Dt) < Recycling::CycleSeconds) return true;
    state.Seconds = 0.0f;
    // Stops the machine when nothing could be recycled or no work is left.
    return Recycling::RecycleOne(contents) && Recycling::HasWork(contents);
}

bool Machines::Run(Structure& smelter, Inventory& contents, SmelterState& state) {
    const SmelterProfile& profile = SmelterRules::Profile(0);
    const SmelterStep step = SmelterRules::Step(contents, state, profile, Realm::Dt);
    const std::uint8_t heat = SmelterRules::HeatByte(state, profile);
    // Lock carries the heat here, and it is announced only when the byte changes, not on every
    // tick.
    if (std::exchange(smelter.Lock, heat) != heat) _estate.Announce(smelter);
    if (step == SmelterStep::Done) {
        const PlanVec tray = SmelterRules::LootPoint(smelter);
        _drops.Spill({tray.X, smelter.Y, tray.Z}, profile.Loot->Roll(_realm.Random));
    }
    // False after Done, so the loot spills once and Tick then drops the entry.
    return step == SmelterStep::Heating;
}

void Machines::Tick() {
    for (auto entry = _running.begin(); entry != _running.end();) {
        Structure* machine = _estate.Find(entry->first);
        const bool goesOn =
            machine && std::visit([&](auto& state) { return Run(*machine, *_estate.Contents(machine->Id), state); },
                                  entry->second);
        if (machine && !goesOn) _estate.SetOpen(*machine, false);
        // erase returns the following entry, which keeps the loop valid while it removes.
        entry = goesOn ? std::next(entry) : _running.erase(entry);
    }
}

}  // namespace OstrelKethra::DevServer
