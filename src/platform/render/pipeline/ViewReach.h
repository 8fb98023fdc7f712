// How much of the world round its eye a view can take in, for tests that would rather not know the whole view.
#pragma once

#include "base/Math.h"

namespace OstrelKethra::Platform {

// What a view takes in round its eye: the bearings (angles about the vertical from +x towards +z, `From` no greater
// than `To`) between which it sees anything, how far off it draws, and how near the eye its near plane reaches.
struct ViewReach {
    float From = -Pi;
    float To = Pi;
    float Farthest = Infinity;
    float Nearest = 0.0f;
};

}  // namespace OstrelKethra::Platform
