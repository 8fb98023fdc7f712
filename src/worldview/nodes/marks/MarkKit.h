// What all marks on nodes are made of: small textured quads, whose -z side faces out, and their two kinds of material.
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class MarkKit {
public:
    explicit MarkKit(Node* parent);

    // Lit, and drawn `bias` metres nearer than it is, so that it wins against a curved surface.
    static MaterialPtr MakeMaterial(TexturePtr texture, float bias, Color tint = Color::White);
    // Shining, and drawn over the decals.
    static MaterialPtr MakeGlint(TexturePtr texture);
    static void SetAlpha(Renderer& quad, float alpha);

    // Hidden, under the pool.
    Renderer* NewQuad(std::string name, const MaterialPtr& material) const;
    // Hides the quad and takes it back under the pool.
    void PutAway(Renderer& quad) const;

private:
    Handle<Node> _pool;
    MeshPtr _quad;
};

}  // namespace OstrelKethra::Client
