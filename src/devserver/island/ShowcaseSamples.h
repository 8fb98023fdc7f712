// Puts up the showcase's building samples: each piece on a foundation of its own, in the grade of its row, with what
// it needs to stand on.
#pragma once

#include "devserver/building/Estate.h"
#include "shared/world/monuments/showcase/Exhibit.h"

namespace OstrelKethra::DevServer {

class ShowcaseSamples {
public:
    ShowcaseSamples(const Island& land, Estate& estate) : _land(land), _estate(estate) {}

    // Nothing for an exhibit that is no building sample. `ground` is the terrain under the exhibit.
    void PutUp(const Exhibit& exhibit, Vec3 ground);

private:
    // Asked as a player would aim at `aim`, with the same rules; null where they refuse.
    const Structure* Put(StructureKind kind, Vec3 aim);
    // The walls of every side but the one that faces the visitors, and a deck or roof on top.
    void Room(const Structure& foundation, StructureKind top);
    Vec3 SideMiddle(const Structure& foundation, int facing, float height) const;

    const Island& _land;
    Estate& _estate;
    BuildGrade _grade = BuildGrade::Straw;
    int _facing = 0;
};

}  // namespace OstrelKethra::DevServer
