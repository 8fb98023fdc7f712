// A smooth keyed track of an offset and a turn over a fidget's share from 0 to 1: how a held item moves, how a tossed
// item flies, how a free hand drifts. Keys go in by ascending share; turns are kept unwrapped, so a key of -360 is a
// whole spin. Sampling allocates nothing.
#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class FidgetTrack {
public:
    // Metres and Euler degrees.
    FidgetTrack& Key(float t, Vector3 move, Vector3 turn);
    bool Empty() const { return _t.empty(); }
    void At(float t, Vector3& move, Vector3& turn) const;

    // Each angle into -180..180, before it is made a rotation.
    static Vector3 Wrap(Vector3 euler);

private:
    // Between key i and i + 1, with Catmull-Rom tangents over the uneven spacing of the keys.
    Vector3 Hermite(const std::vector<Vector3>& values, int i, float t) const;
    Vector3 Tangent(const std::vector<Vector3>& values, int k) const;

    std::vector<float> _t;
    std::vector<Vector3> _p;
    std::vector<Vector3> _e;
};

}  // namespace OstrelKethra::Client
