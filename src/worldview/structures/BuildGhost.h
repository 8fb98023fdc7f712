// The translucent preview of the piece that the player is about to build.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"
#include "shared/world/building/Placement.h"

namespace OstrelKethra::Client {

struct ViewContext;

class BuildGhost {
public:
    explicit BuildGhost(const ViewContext& context);

    void Show(StructureKind kind, const Placement& placement, bool valid);
    void Hide();

private:
    // Of the ghost's colour, by how near the eye is to it.
    float ShareSeen(Vector3 position, Quaternion turn) const;

    // What the mesh depends on.
    struct Spot {
        StructureKind Kind = StructureKind::None;
        Vector3 Position;
        std::uint8_t Edge = 0;

        bool operator==(const Spot&) const = default;
    };

    const ViewContext& _context;
    Handle<MeshRenderer> _ghost;
    MaterialPtr _depthMaterial;
    Handle<MeshRenderer> _depth;  // Beneath the ghost, with the same mesh.
    Spot _spot;
};

}  // namespace OstrelKethra::Client
