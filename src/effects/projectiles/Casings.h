// Spent shell casings: a small pool of scene objects that tumble, bounce on the terrain and shrink away.
#pragma once

#include <vector>

#include "platform/scene/Node.h"
#include "shared/combat/GunLooks.h"
#include "weapons/SlottedMesh.h"

namespace OstrelKethra::Shared {
class HeightField;
}

namespace OstrelKethra::Client {

class Casings {
public:
    Casings(Node* parent, const MaterialTable& materials);

    // Once the pool is full, the casings are reused in turn, landed or not.
    void Eject(Vector3 at, Vector3 velocity, Quaternion rotation, float length, float radius, float scale);
    // Guesses the port of a gun that is known only by its muzzle.
    void EjectRemote(MuzzleClass muzzleClass, Vector3 muzzle, Vector3 forward, const Pose& camera);
    void Update(float dt, const HeightField* ground);

private:
    struct Casing {
        Handle<Node> Body;
        Vector3 Velocity{};
        Vector3 Spin{};  // Degrees a second about its own axes.
        float Life = 0.0f;
        float Scale = 1.0f;
        bool Landed = false;

        void Fall(float dt, const HeightField* ground);
        void HitGround();
    };

    Casing& Take();

    Handle<Node> _parent;
    const MaterialTable& _materials;
    SlottedMesh _mesh;
    std::vector<Casing> _casings;
    std::size_t _next = 0;
};

}  // namespace OstrelKethra::Client
