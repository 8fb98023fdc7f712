// The bob of walking: half a cycle for each stride, as strong as the walker is fast.
#pragma once

namespace OstrelKethra::Shared {

struct Gait {
    float Phase = 0.0f;   // Radians.
    float Amount = 0.0f;  // 1 at walking speed.

    void Step(float speed, bool grounded, float dt);

    float X() const;
    // Dips at every step.
    float Y() const;
    float Roll() const { return X(); }
};

}  // namespace OstrelKethra::Shared
