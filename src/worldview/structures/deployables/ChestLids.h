// Swings the lids of chests that are open.
#pragma once

#include <map>

#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Client {

class ChestLids {
public:
    // Call it after every build of a piece.
    void Fit(const StructVis& vis);
    void Forget(int id) { _lids.erase(id); }
    void Update(float dt);

private:
    struct Lid {
        std::shared_ptr<const Structure> Chest;
        Handle<Node> Hinge;
        float Openness = 0.0f;  // Before easing.
    };

    std::map<int, Lid> _lids;
};

}  // namespace OstrelKethra::Client
