// The loose things that gathering and demolition throw about: chips, dust, falling trees and the tokens that fly to
// the player. All are pooled.
#pragma once

#include <array>
#include <vector>

#include "base/Event.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "worldview/nodes/debris/DebrisPool.h"
#include "worldview/nodes/debris/Faller.h"
#include "worldview/nodes/debris/SplashBlobs.h"

namespace OstrelKethra::Client {

class WorldDebris {
public:
    explicit WorldDebris(ViewContext& context);

    const ChipLook& ChipOf(NodeKind kind) const { return _chipLooks.at(static_cast<std::size_t>(kind)); }
    // Sends a token from there to just below the middle of the view.
    void FlyToPlayer(const ChipLook& look, Vector3 from);
    // Null while all are falling.
    Faller* FreeFaller();

    // Once a frame: the first before the context's tweens, the second after them.
    void UpdateChipsAndBlobs(float dt);
    void UpdateFallers(float dt);

    DebrisPool Chips;
    SplashBlobs Blobs;
    Event<Vector3> TreeLanded;  // With the middle of the trunk.

private:
    void ShowLanding(const Faller& faller);

    ViewContext& _context;
    std::array<ChipLook, NodeKindCount> _chipLooks;
    std::vector<Faller> _fallers;
    std::vector<Handle<Renderer>> _tokens;
    std::size_t _tokenCursor = 0;
};

}  // namespace OstrelKethra::Client
