// The six faces of a box, each wound to be seen from outside.
#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct BoxFace {
    Vector3 Normal;
    std::array<Vector3, 4> Signs;  // Of the corners, along each of the box's axes.

    // `cornerAt` turns a corner's signs into its position.
    template <typename CornerAt>
    std::array<Vector3, 4> Corners(const CornerAt& cornerAt) const {
        return {cornerAt(Signs[0]), cornerAt(Signs[1]), cornerAt(Signs[2]), cornerAt(Signs[3])};
    }
};

inline constexpr BoxFace BoxFaceTable[] = {
    {Vector3::Back, {{{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}}},
    {Vector3::Forward, {{{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}}}},
    {Vector3::Left, {{{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}}},
    {Vector3::Right, {{{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}}},
    {Vector3::Up, {{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}}},
    {Vector3::Down, {{{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}}},
};

}  // namespace OstrelKethra::Client
