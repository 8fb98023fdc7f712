// The "airdrop" words: they call a drop, wait for its stages, film it and loot the crate.
#pragma once

#include "runner/script/CommandTable.h"
#include "runner/stage/ScriptCamera.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class AirdropCommands final : public CommandFamily {
public:
    AirdropCommands(Stage& stage, CommandTable& table);

    void Update() override;

private:
    void Call(const ScriptLine& line);
    void Film(const ScriptLine& line);
    void StopFilming();
    void Keep(Vector3 target, float angle) const;
    Routine AirWait(const ScriptLine& line);
    Routine AirOpen(const ScriptLine& line);
    Routine AirTruck(const ScriptLine& line);
    void Stow(ItemId item, int container, int slot) const;
    bool Reached(std::string_view stage) const;
    std::string AirLine() const;

    std::string _subject;  // "crate", "plane" or "flare"; empty while not filming.
    Framing _framing;      // Its height counts from the subject.
};

}  // namespace OstrelKethra::Client
