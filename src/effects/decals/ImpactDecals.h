// Bullet holes, scuffs and blood pools: a fixed number of quads that lie on what was struck, drawn as one mesh.
#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"
#include "shared/combat/ImpactLooks.h"
#include "shared/core/RingSlots.h"

namespace OstrelKethra::Client {

class ImpactDecals {
public:
    ImpactDecals();

    // Replaces a like mark on the same spot, or else the oldest when all are in use. `size` is the edge, in metres.
    void Add(DecalLook look, Vector3 at, Vector3 normal, float size, Color tint);
    // Ages the marks and draws them for this frame.
    void Update(float dt, Vector3 eye);

    int Count() const { return _slots.Count(); }
    const MeshData& Quads() const;  // One for each slot.

private:
    struct Decal {
        Vector3 Centre;
        Vector3 Normal;
        Vector3 Tangent;
        float Size = 0.0f;
        float Age = 0.0f;
        int Tile = 0;
        Color Tint;

        void Write(MeshData& mesh, int firstVertex, float opacity) const;
    };

    void ReleaseCovered(int tile, Vector3 at, float size);

    std::array<Decal, ImpactLooks::MaxDecals> _decals;
    RingSlots _slots{ImpactLooks::MaxDecals};
    MeshPtr _mesh;
    MaterialPtr _material;
};

}  // namespace OstrelKethra::Client
