// One shadow for a group of meshes that never move: the shadow passes draw the group in a single call, where they
// would draw each of its meshes, one per material. The same triangles cast the same shadow.
#pragma once

#include <span>
#include <string>

#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Whether a surface's shadow can come from a caster drawn with `caster`; null asks whether it can be the caster.
// Cut-outs and moving surfaces cast their own.
bool SharesShadow(const Material& surface, const Material* caster);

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

}  // namespace OstrelKethra::Client
