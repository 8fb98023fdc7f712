// Chips of wood, stone and leaf that fly, bounce and shrink away. A fixed pool, in which the oldest gives way.
#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct ChipLook {
    MeshPtr Shape;
    MaterialPtr Surface{};  // Null leaves a piece the material that it had.
};

struct ChipThrow {
    Vector3 Start;
    Vector3 Velocity;
    float Scale;
    float Life;    // Seconds.
    float Ground;  // The height at which it bounces.
};

class DebrisPool {
public:
    using Factory = std::function<Renderer*(const MeshPtr&)>;

    DebrisPool(const Factory& makePiece, const MeshPtr& placeholder, int size);

    void Spawn(const ChipLook& look, const ChipThrow& chip);
    // `gravity` is negative.
    void Update(float dt, float gravity);

private:
    struct Piece {
        Handle<Renderer> Body;
        Vector3 Vel{};
        Vector3 Spin{};  // Degrees a second, about its own axes.
        float Life = 0;  // Seconds left.
        float FullLife = 0;
        float Scale = 0;
        float Ground = 0;
        bool Active = false;

        void Fly(float dt, float gravity);
    };

    std::vector<Piece> _pieces;
    std::size_t _cursor = 0;
};

}  // namespace OstrelKethra::Client
