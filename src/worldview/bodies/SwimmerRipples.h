// Collects the few swimmers nearest to the camera, round whom the water's shader draws ripples.
#pragma once

#include <array>

#include "platform/math/Vector4.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class SwimmerRipples {
public:
    explicit SwimmerRipples(Vector3 eye) : _eye(eye) {}

    void Add(Vector3 hips, float bodyHeight);
    void SendToWater() const;

private:
    static constexpr int Slots = 4;

    Vector3 _eye;
    std::array<Vector4, Slots> _swimmers{};  // The position and the ripples' radius.
    std::array<float, Slots> _distancesSq{};
    int _count = 0;
};

}  // namespace OstrelKethra::Client
