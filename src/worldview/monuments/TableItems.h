// The items on a showcase's tables never move once placed, so they are drawn joined: one mesh per material for the
// whole hall, and one shadow, where each item would cost a call per material in every pass.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class TableItems {
public:
    // `cullHeight` is the share of the screen's height below which an item is no longer drawn.
    explicit TableItems(float cullHeight);
    ~TableItems();

    // Takes over the drawing of those of the placed model's renderers that can be joined. Until they are joined, they
    // are drawn as they were.
    void Add(Node& model);
    // Whether anything added waits to be joined, or its join has begun and not ended.
    bool Waiting() const { return !_items.Pieces.empty() || _joining; }
    bool JoinBegun() const { return _joining != nullptr; }
    // From the point to the box round what waits to be joined, squared; infinite when nothing waits.
    float DistanceSq(Vector3 point) const;
    // Joins what was added into meshes under `parent`, a mesh in each call, and lets go of the renderers that they
    // draw once all are made, showing the meshes in their place: true then. Nothing may be added meanwhile.
    bool JoinSome(Node* parent);

    // Whether a renderer can be drawn as part of a joined mesh: plain opaque surfaces whose look depends on nothing
    // of where the object stands.
    static bool Joinable(const Renderer& renderer);

private:
    struct Group {
        std::vector<MeshRenderer*> Pieces;
        // Each piece's mesh as it was added, sharing its vertices: the piece's own may let go of them once it is drawn,
        // which can happen before the join reads it.
        std::vector<MeshPtr> Shapes;
        float LargestItem = 0.0f;      // The longest side of the largest item in it.
        std::optional<Bounds> Extent;  // Round every item in it.
    };

    struct Joining;
    static void Send(Mesh& mesh);
    void MakeOne(Joining& joining) const;
    void MakeCaster(Joining& joining) const;
    void Show(Joining& joining) const;

    const float _cullHeight;
    Group _items;
    std::unique_ptr<Joining> _joining;  // While it goes on.
};

}  // namespace OstrelKethra::Client
