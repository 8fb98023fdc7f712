// Light that arrives from all round, as second-order spherical harmonics in linear colour.
#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace OstrelKethra::Platform {

struct AmbientProbe {
    // The colour that a surface with normal n receives is the sum of these terms, times in turn:
    // 1, x, y, z, xy, yz, xz, xx - yy and 3zz - 1.
    std::array<Vector3, 9> Terms{};

    void AddAmbientLight(Color color);
    // A surface that faces `direction` gains color x intensity.
    void AddDirectionalLight(Vector3 direction, Color color, float intensity);
    Color Evaluate(Vector3 normal) const;
};

}  // namespace OstrelKethra::Platform
