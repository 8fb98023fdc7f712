// The hand's own fingers among a grip target's capsules, at their whole girth or with the give of their flesh under a
// thumb that presses on them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

#include "base/Math.h"
#include "hands/solver/OwnSegments.h"
#include "hands/solver/ThumbShape.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client::HandContact {

class FingerFlesh {
public:
    explicit FingerFlesh(std::span<GripCapsule> fingers) : _fingers(fingers) {
        if (fingers.size() > _whole.size()) throw std::invalid_argument("more finger segments than a hand has");
        for (std::size_t i = 0; i < fingers.size(); ++i) _whole[i] = fingers[i].Radius;
    }

    void Lay(Girth girth) {
        for (std::size_t i = 0; i < _fingers.size(); ++i)
            _fingers[i].Radius = girth == Girth::Given ? Max(0.0f, _whole[i] - FingerGive) : _whole[i];
    }

private:
    static constexpr std::size_t Segments = RootJoint;  // The four fingers', which come before the thumb's.

    std::span<GripCapsule> _fingers;
    std::array<float, Segments> _whole{};
};

}  // namespace OstrelKethra::Client::HandContact
