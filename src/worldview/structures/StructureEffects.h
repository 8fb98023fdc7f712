// How structures come and go: the pop and dust of building, the pulse of a hit, the flash of a repair, and rubble.
#pragma once

#include <functional>

#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Client {

class WorldDebris;
struct ViewContext;

class StructureEffects {
public:
    StructureEffects(ViewContext& context, WorldDebris& debris) : _context(context), _debris(debris) {}

    void Appeared(const StructVis& vis);
    void HealthChanged(const StructVis& vis, float change);
    // Destroys the piece's node, now or when its animation is over, unless `KeepTakenDown` takes it over.
    void Gone(const StructVis& vis);

    // Given the piece's node and id; true when the caller will lift it away and destroy it itself.
    std::function<bool(Node&, int)> KeepTakenDown;

private:
    void Flash(const StructVis& vis);
    void Crumble(const StructVis& vis);

    ViewContext& _context;
    WorldDebris& _debris;
};

}  // namespace OstrelKethra::Client
