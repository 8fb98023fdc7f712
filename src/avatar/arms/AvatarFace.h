// Makes a character blink through the blend shapes of its meshes that close the eyes, now and then and sometimes twice,
// and keeps the eyes shut while it is dead. A character without such shapes is left alone.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class SkinnedMeshRenderer;
}

namespace OstrelKethra::Client {

class AvatarFace {
public:
    // Seconds.
    static constexpr float Closing = 0.06f;
    static constexpr float Closed = 0.1f;
    static constexpr float Opened = 0.2f;
    static constexpr float ShortestWait = 2.2f;
    static constexpr float LongestWait = 6.0f;
    static constexpr float DoubleChance = 0.18f;
    static constexpr float Shut = 100.0f;  // Blend-shape weight.

    // The seed spreads the first blink over the avatars, so that a crowd does not blink as one.
    AvatarFace(std::span<SkinnedMeshRenderer* const> renderers, int seed);

    void Update(float dt, bool dead);
    // Opens the eyes and waits for the first blink of another seed.
    void Reseed(int seed);

    static bool IsBlinkShape(std::string_view name);
    // 0 open, 1 shut, at this time into a blink.
    static float Closedness(float t);

    bool CanBlink() const { return !_shapes.empty(); }
    float NextBlink() const { return _next; }
    bool Blinking() const { return _t >= 0.0f; }

private:
    struct Shape {
        Handle<SkinnedMeshRenderer> Renderer;
        int Index = 0;
    };

    void Write(float weight) const;

    std::vector<Shape> _shapes;
    float _next = 0.0f;  // Seconds to the next blink.
    float _t = -1.0f;    // Seconds into the current blink; negative when not blinking.
    bool _double = false;
};

}  // namespace OstrelKethra::Client
