// The words that spawn animals, show their clips and hit capsules, turn the view to one of their parts, and count the
// carcasses around the player.
#pragma once

#include "runner/script/CommandTable.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Client {

class AnimalCommands final : public CommandFamily {
public:
    AnimalCommands(Stage& stage, CommandTable& table);

private:
    // `kind` "any" takes the nearest animal of every kind; `part` "head" or "leg" aims there, anything else at the
    // body.
    void AimAt(const std::string& kind, const std::string& part) const;
    // Turns the view back onto that part of the animal while it lives and is in view.
    void KeepOn(int id, AnimalHitPart part) const;
    void CountCarcasses(const std::string& kind) const;
};

}  // namespace OstrelKethra::Client
