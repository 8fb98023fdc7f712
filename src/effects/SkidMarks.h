// The tyre marks of a whole world: one mesh used as a ring of quads, where each new segment replaces the oldest.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class SkidMarks {
public:
    static constexpr int MaxQuads = 700;

    // The parent must sit at the world's origin.
    SkidMarks(Node* parent, const MaterialPtr& material);

    void Add(Vector3 from, Vector3 to, Vector3 normal, float halfWidth);
    // Once a frame, after the segments were added.
    void Flush();

private:
    MeshPtr _mesh;
    std::vector<Vector3> _positions;
    std::vector<Vector3> _normals;
    std::size_t _next = 0;
    bool _dirty = false;
};

}  // namespace OstrelKethra::Client
