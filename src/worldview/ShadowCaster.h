// One shadow for a group of meshes that never move: the shadow passes draw the group in a single call, where they
// would draw each of its meshes, one per material. The same triangles cast the same shadow.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/Matrix4.h"
#include "platform/render/Fwd.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshData.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Whether a surface's shadow can come from a caster drawn with `caster`; null asks whether it can be the caster.
// Cut-outs and moving surfaces cast their own.
bool SharesShadow(const Material& surface, const Material* caster);

// Each point once, bit for bit as it was, in the order in which the points first come.
class PointWeld {
public:
    // Where each of `positions` is kept among the points, which gain those not seen before.
    std::vector<int> Add(std::span<const Vector3> positions);

    std::vector<Vector3> Points;

private:
    using Bits = std::array<std::uint32_t, 3>;
    struct Hash {
        std::size_t operator()(const Bits& bits) const;
    };
    std::unordered_map<Bits, int, Hash> _places;
};

// What a shadow needs of a mesh: its points, each once, and its triangles. Normals, colours and texture coordinates
// only colour a pixel, which the shadow passes never do.
MeshData ShadowShape(MeshData shape);

// A renderer under `parent` that draws only the shadow of `shape`, which ShadowShape has made, with the shadow pass of
// `surface`.
MeshRenderer* NewShadowCaster(std::string name, Node* parent, MeshData shape, MaterialPtr surface);

// Takes the shadows of those of `renderers` that cast one, and returns the new caster under `parent`; null when none
// cast a shadow, or when the world's shadows are not drawn at all: then the renderers keep their own shadows, which
// cost nothing until something switches shadows on, where a joined caster would hold its copy on the GPU in vain.
MeshRenderer* AddShadowCaster(std::string name, Node* parent, std::span<MeshRenderer* const> renderers);

// The points, each once, and the triangles of the shadows given to one caster, in the order given. It reads nothing
// but the parts' points and triangles, so that it may weld on another thread what the main thread chose.
class ShadowWelding {
public:
    // The parts of one renderer, combined as one before their points are welded.
    void Add(std::span<const CombinePart> parts);
    // The caster's shape, as ShadowShape makes it, and starts afresh.
    MeshData Take();

private:
    PointWeld _points;
    std::vector<int> _triangles;
};

// The same caster gathered a renderer at a time, so that each renderer's mesh may let go of its vertices once its
// shadow is taken, where AddShadowCaster needs every mesh's at once.
class ShadowGathering {
public:
    explicit ShadowGathering(Node* parent);

    // Takes the renderer's shadow where all of it can be taken, as AddShadowCaster would at this place in its list.
    void Take(MeshRenderer& renderer);
    // The parts of the renderer's mesh that Take would weld, placed in the parent's space, or none where Take would
    // leave the renderer its own shadow; the renderer keeps it meanwhile. For welding elsewhere, in the same order.
    std::vector<CombinePart> Choose(const MeshRenderer& renderer);
    // The caster of all that was taken, under the parent; null where AddShadowCaster's would be.
    MeshRenderer* Finish(std::string name);
    // The same, of a shape welded elsewhere from what was chosen.
    MeshRenderer* Finish(std::string name, MeshData shape);

private:
    Node* _parent;
    Matrix4 _toParent;
    bool _shadowsDrawn;
    MaterialPtr _surface;  // The first chosen, whose shadow pass draws the caster.
    ShadowWelding _welding;
};

}  // namespace OstrelKethra::Client
