// A fixed pool of soft spheres of smoke and dust, for where a few large, slow volumes look better than many particles.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class Puffs {
public:
    // Each puff gets a copy of `material`, and tints it through "_Color".
    Puffs(Node* parent, const MaterialPtr& material, int count);

    // Takes the next puff in turn, alive or not. The colour's alpha is the peak opacity, `size` the first diameter.
    void Spawn(Vector3 at, Vector3 velocity, Color color, float size, float life);
    // Once a frame, after the spawns.
    void Update(float dt);
    // Shows every puff invisibly for one frame, so that the first real one does not stall the renderer.
    void Warm(Vector3 at);

private:
    struct Puff {
        Handle<Node> Body;
        MaterialPtr Look;
        Vector3 Velocity;
        Color Tint;
        float Life = 0.0f;  // Seconds left; idle at 0 or less.
        float FullLife = 0.0f;
        float Size = 0.0f;

        void Start(Vector3 at, Vector3 velocity, Color color, float size, float life);
        void Show();
    };

    std::vector<Puff> _pool;
    std::size_t _cursor = 0;
};

}  // namespace OstrelKethra::Client
