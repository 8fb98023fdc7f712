// The items on a showcase's tables never move once placed, so they are drawn joined: one mesh per material for each
// square of the hall, and one shadow for each square, where each item would cost a call per material in every pass.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class TableItems {
public:
    static constexpr float Square = 128.0f;  // Metres of the hall whose items are joined.

    // `cullHeight` is the share of the screen's height below which an item is no longer drawn.
    explicit TableItems(float cullHeight) : _cullHeight(cullHeight) {}

    // Takes over the drawing of those of the placed model's renderers that can be joined.
    void Add(Node& model);
    // Joins what was added into meshes under `parent`, and lets go of the renderers that they draw.
    void Join(Node* parent);

    // Whether a renderer can be drawn as part of a joined mesh: plain opaque surfaces whose look depends on nothing
    // of where the object stands.
    static bool Joinable(const Renderer& renderer);

private:
    struct Group {
        std::vector<MeshRenderer*> Pieces;
        float LargestItem = 0.0f;  // The longest side of the largest item in it.
    };

    void JoinSquare(Node* parent, const Group& group);

    const float _cullHeight;
    std::map<std::int64_t, Group> _squares;
};

}  // namespace OstrelKethra::Client
