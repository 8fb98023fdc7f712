// Soft balls of dust, smoke or flame that swell and fade where they were put.
#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Handle.h"
#include "worldview/ViewContext.h"

namespace OstrelKethra::Client {

class SplashBlobs {
public:
    static constexpr std::size_t MaxBlobs = 40;

    explicit SplashBlobs(const ViewContext& context) : _context(context) {}

    // With all blobs alive, the one nearest to its end gives way. A fiery colour glows.
    void SpawnBlob(Color color, Vector3 at, float size, float life);
    void Dust(Vector3 at, int count, float size);
    void UpdateBlobs(float dt);

private:
    struct Blob {
        Handle<Node> Body;
        MaterialPtr Mat;
        float Life = 0;  // Seconds left; free at 0 or less.
        float FullLife = 0;
        float Size = 0;
    };

    Blob& Take();

    const ViewContext& _context;
    std::vector<Blob> _blobs;
};

}  // namespace OstrelKethra::Client
