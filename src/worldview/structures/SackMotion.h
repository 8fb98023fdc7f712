// Turns the jumps in which the server moves a sack into a glide, with a squash when it bumps into something.
#pragma once

#include <cstdint>
#include <map>

#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class SackMotion {
public:
    static constexpr std::uint8_t Bump = 1, Rest = 2;  // The flags of a move.

    void OnMoved(int id, Node* sack, Vector3 target, std::uint8_t flags);
    void Update(float dt);

private:
    struct Body {
        Handle<Node> Sack;
        Vector3 Target;
        float Squash = 0.0f;  // The vertical stretch, less one.
        float SquashVel = 0.0f;
        bool Rest = false;

        // False once there is nothing left to do.
        bool Step(float dt);
    };

    std::map<int, Body> _bodies;
};

}  // namespace OstrelKethra::Client
