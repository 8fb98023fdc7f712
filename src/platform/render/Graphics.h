// Meshes drawn for this frame only, without a node. Everything passed is copied or kept alive until the frame ends.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Platform {

struct DrawOptions {
    int SubMesh = 0;
    int Layer = 0;
    const Camera* OnlyFor = nullptr;  // Null for every camera.
    const PropertyBlock* Properties = nullptr;
    bool CastShadows = false;
    bool ReceiveShadows = true;
    std::optional<Bounds> WorldBounds;  // Saves working them out from the mesh and every matrix.
};

namespace Graphics {

void DrawMesh(const MeshPtr& mesh, const Matrix4& toWorld, const MaterialPtr& material,
              const DrawOptions& options = {});

// Any number of copies, culled and lit as one. They must all be mirrored, or none.
void DrawMeshInstanced(const MeshPtr& mesh, std::span<const Matrix4> toWorld, const MaterialPtr& material,
                       const DrawOptions& options = {});
// The same, for places that the caller keeps from frame to frame: they are kept alive, not copied.
void DrawMeshInstanced(const MeshPtr& mesh, std::shared_ptr<const std::vector<Matrix4>> toWorld,
                       const MaterialPtr& material, const DrawOptions& options = {});

}  // namespace Graphics

}  // namespace OstrelKethra::Platform
