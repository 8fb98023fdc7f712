// A bare hand's keyed track over a fidget's share: where the hand is, which way the palm and fingers face, and how
// far the fingers close. The position follows a smooth spline; the orientation and the curls ease key to key.
#pragma once

#include <array>
#include <vector>

#include "firstperson/fidget/FidgetTrack.h"
#include "platform/math/Pose.h"

namespace OstrelKethra::Client {

class HandTrack {
public:
    struct K {
        float T = 0.0f;
        Quaternion R;
        float Curl = 0.0f;    // Of the fingers, from open (0) to closed (1).
        float Thumb = 0.0f;   // Of the thumb.
        float Spread = 0.0f;  // Fans the curls across the fingers, the little finger closing most.
    };

    explicit HandTrack(bool left) : Left(left) {}

    bool Left;

    HandTrack& Key(float t, Vector3 at, Vector3 palm, Vector3 fingers, float curl, float thumb, float spread);
    bool Empty() const { return _k.empty(); }

    // The hand's orientation for a palm normal and a way the fingers point.
    static Quaternion Palm(bool left, Vector3 palm, Vector3 fingers);

    // Fills `curls` (index, middle, ring, little, thumb) when it is given.
    Pose At(float t, std::array<float, 5>* curls = nullptr) const;

private:
    std::vector<K> _k;
    FidgetTrack _pos;
};

}  // namespace OstrelKethra::Client
