// The weighted mean of several rotations, gathered one at a time.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"

namespace OstrelKethra::Platform {

class RotationSum {
public:
    void Add(Quaternion rotation, float weight) {
        const Vector4 components(rotation.XYZ(), rotation.W);
        _sum += components * (weight * SignOrOne(Vector4::Dot(_sum, components)));
    }

    // The identity when nothing was added.
    Quaternion Mean() const { return Quaternion(_sum.X, _sum.Y, _sum.Z, _sum.W).Normalized(); }

private:
    Vector4 _sum;
};

}  // namespace OstrelKethra::Platform
