// The particles that share one material. They are simulated here and drawn as one mesh, unsorted; nothing is allocated
// after construction.
#pragma once

#include <span>
#include <vector>

#include "effects/particles/Particle.h"
#include "platform/math/Pose.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Shared {
class HeightField;
}

namespace OstrelKethra::Client {

class ParticleBatch {
public:
    enum class Blend { Additive, Alpha };

    // `lit` is how much of the scene's light the colour takes on, 0..1.
    ParticleBatch(const TexturePtr& texture, Blend blend, float lit, int capacity);

    // A full batch overwrites its particles in turn.
    void Add(const Particle& particle);
    // A spinning cloud that soon slows down and never falls. It starts up to a fifth of `jitter` from `at`.
    void Puff(Vector3 at, Vector3 velocity, float size, float life, Color color, float grow, float jitter);

    // Moves the particles on and draws them for this frame. Without a `ground` nothing bounces.
    void Draw(float dt, const Pose& camera, const HeightField* ground);

    int Capacity() const { return static_cast<int>(_capacity); }
    std::span<const Particle> Live() const { return _live; }
    const MeshData& Quads() const;

private:
    std::size_t _capacity;
    MaterialPtr _material;
    MeshPtr _mesh;
    std::vector<Particle> _live;
    std::size_t _evict = 0;  // The slot that was overwritten last.
};

}  // namespace OstrelKethra::Client
