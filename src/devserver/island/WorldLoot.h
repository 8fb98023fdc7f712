// The loot that the island is stocked with: barrels, crates, pick-ups and car wrecks, and their return once taken.
#pragma once

#include <map>

#include "devserver/items/Drops.h"
#include "shared/world/wrecks/WreckShapes.h"

namespace OstrelKethra::DevServer {

class WorldLoot {
public:
    WorldLoot(Realm& realm, Estate& estate, Drops& drops);

    // Keeps a piece of world loot at this place for good.
    void AddSpot(StructureKind kind, Vec3 position, int facing);
    void AddWreck(WreckModel model, Vec3 position, int facing);
    // Swings a wreck's door or lid, which bares or hides the box behind it.
    void Toggle(Structure& part);
    void Tick();

private:
    struct Spot {
        StructureKind Kind = StructureKind::None;
        Vec3 Position;
        int Facing = 0;
        int Standing = 0;  // The structure's id, or 0 while it is gone.
        double ReturnsAt = 0.0;
    };

    void Stock(Spot& spot);
    void OnRemoved(const Structure& gone);
    int AddWreckPart(const Structure& car, StructureKind kind, int index = 0);
    void Fill(int id, const std::vector<ItemStack>& stacks);
    void RefillWrecks();

    Realm& _realm;
    Estate& _estate;
    Drops& _drops;
    std::vector<Spot> _spots;
    std::vector<int> _wreckHolders;
    std::map<int, int> _boxBehind;  // By the id of the part that hides it.
    Subscription _onRemoved;
};

}  // namespace OstrelKethra::DevServer
