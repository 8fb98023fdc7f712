// Takes every item through a player's hands in turn, against the server: given, its card opened, its icon pictured,
// held in first and third person, dropped and picked up again, and used once: medicine by a hurt player, and an item
// that is itself a piece to put down (the turret, the garage door) placed where a player would place it. A line for
// each item says what went wrong with it, and a last line sums them up.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"
#include "runner/checks/HoldWatch.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

class Stage;

class ItemSweep {
public:
    static Routine Run(Stage& stage, std::string name);

private:
    explicit ItemSweep(Stage& stage) : _stage(stage) {}

    // Until `done` holds, or for at most that many seconds of real time: a loaded machine lengthens the frames.
    static Routine PollFor(std::function<bool()> done, float seconds);

    Routine Take(ItemId item);
    Routine Give(ItemId item, int count);
    Routine CheckCard(ItemId item);
    void CheckIcon(ItemId item);
    Routine CheckHold(ItemId item);
    Routine CheckThirdPerson(ItemId item);
    void JudgeHold(const HoldWatch::Worsts& worst);
    Routine DropAndPickUp(ItemId item);
    Routine CheckHandsEmpty();
    Routine Use(ItemId item);
    Routine Wear(ItemId item);
    Routine Hurt();
    Routine Place(ItemId item, StructureKind kind);
    Routine Build(StructureKind kind, Vector3 aim, std::optional<Structure>& built);
    Routine Demolish(const Structure& piece);

    template <typename... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        _faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    Stage& _stage;
    std::vector<std::string> _faults;  // Of the item in turn.
    // Its hold measured past the limits that the rig checks keep for the hands: told apart, as theirs to judge.
    std::vector<std::string> _holdFaults;
    std::string _note;  // What a use did that a reader will want to see, such as the health a heal gave back.
};

}  // namespace OstrelKethra::Client
