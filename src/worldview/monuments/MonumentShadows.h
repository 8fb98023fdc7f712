// The monuments' joined shadows, one caster for each square of a site, welded on the worker pool while the world goes
// on loading. Until a square's caster is placed, each of its meshes casts its own shadow, from the same triangles, so
// that no frame draws one twice or misses one; the world's first frame in a window draws none anyway.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/JoinedTask.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"
#include "worldview/ShadowCaster.h"

namespace OstrelKethra::Client {

class MonumentShadows {
public:
    MonumentShadows() = default;
    explicit MonumentShadows(Node* parent) : _parent(parent) {}
    MonumentShadows(MonumentShadows&&) noexcept = default;
    MonumentShadows& operator=(MonumentShadows&&) noexcept = default;

    // What a shadow reads of a mesh's data: its points and triangles, shared with the data until either lets go.
    static MeshData Outline(MeshData& data);

    // One square's renderers, whose meshes still hold their vertices, with each one's outline.
    void AddSquare(std::span<MeshRenderer* const> renderers, std::vector<MeshData> outlines);
    // Welds on the pool what the squares chose, behind what is queued there. Once; later calls do nothing.
    void BeginWelding();
    // Places the casters once they are welded, each taking the shadows of its square's meshes. True once nothing is
    // left to place.
    bool PlaceIfWelded();
    // The same, waiting for the welding.
    void Place();

private:
    struct Square {
        ShadowGathering Gathering;
        std::vector<MeshRenderer*> Giving;  // Cast their own shadows until the caster is placed.
    };
    // The pool's part: the outlines, and each square's parts of them, a renderer at a time.
    struct Welds {
        std::deque<MeshData> Outlines;
        std::vector<std::vector<std::vector<CombinePart>>> Parts;
    };

    Node* _parent = nullptr;
    std::vector<Square> _squares;
    std::shared_ptr<Welds> _welds = std::make_shared<Welds>();
    JoinedTask<std::vector<MeshData>> _welding;
};

}  // namespace OstrelKethra::Client
