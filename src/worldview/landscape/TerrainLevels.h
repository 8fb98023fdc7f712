// The low tier's coarser ground far from the eye: each chunk shows its full mesh near, and coarser ones further off.
// A level is shown by enabling its renderer, which leaves ForceRenderingOff free for whoever hides the ground.
#pragma once

#include <array>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Renderer;
}

namespace OstrelKethra::Client {

class TerrainLevels {
public:
    // Grid points from one vertex to the next inside the coarser meshes, and the distance from which each is shown.
    static constexpr std::array<int, 2> Steps{2, 5};
    static constexpr std::array<float, 2> Reaches{90.0f, 180.0f};

    struct Chunk {
        Rect Area;  // On the ground, in world x and z.
        Handle<Renderer> Full;
        std::array<Handle<Renderer>, Steps.size()> Coarse;
    };

    void Add(const Chunk& chunk) { _chunks.push_back(chunk); }

    // `zoom` is how much narrower the view is than the usual one, below 1 while aiming through a sight.
    void ShowFrom(Vector3 eye, float zoom);

    // 0 for the full mesh, else one more than the coarse level.
    static int LevelAt(float distance);

private:
    std::vector<Chunk> _chunks;
};

}  // namespace OstrelKethra::Client
